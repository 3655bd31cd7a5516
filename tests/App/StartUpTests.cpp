/*
 * Checks what the app makes of its stored files, preferences and screen size when it starts or is
 * resized. Several tests loop over cases on one device, writing the stored values anew before each
 * start. The rest follow a finished demonstration round through its pages and measure how the
 * layout answers to changed or implausible sizes.
 */
#include "App/AppTest.h"

#include <QGuiApplication>
#include <QScreen>

namespace burraco {
namespace {

struct StartUp : AppTest {
    void Mark(std::optional<QByteArrayView> demonstrationTurn) {
        const Path file = app.device.folder.Root() / "table-demo-turn";
        // No value means no file: it is removed so that the one from an earlier case cannot affect
        // the next start.
        demonstrationTurn ? app.device.files.Write(file, *demonstrationTurn) : app.device.files.Remove(file);
    }
};

TEST_F(StartUp, AReviewerCanSkipTheCoverAndPlayTheDemonstrationAhead) {
    struct Case {
        std::optional<QByteArrayView> file;
        bool cover;
        int playedTo;
    };
    app.device.preferences.SetInt("coach-welcome-v1", 1);
    // The demonstration round is over before its 200th turn.
    for (const Case& c : {Case{" 5 \n", false, 8}, {"abc", true, 8}, {std::nullopt, true, 8}, {"500", false, 200}}) {
        Mark(c.file);
        app.Start();
        app.Settle();
        EXPECT_EQ(Table().coverPending, c.cover) << c.file.value_or("none").data();
        EXPECT_EQ(screen.Shows("Play"), c.cover);
        const ObservationDto& o = app.Observation();
        // A round that ends early never reaches the requested turn, so a terminal one may stop
        // short of it.
        EXPECT_TRUE(o.turn == c.playedTo || (o.turn < c.playedTo && Table().round.Session().IsTerminal()));
    }
}

TEST_F(StartUp, ReadsAStoredSettingThatMakesNoSenseAsItsDefault) {
    struct Case {
        int cardSize, reducedMotion, idleHelp;
        ReadabilityMode mode;
        bool reduced, idle;
    };
    // Card sizes are held to the nearest valid one, so 7 gives XL and -1 Standard. The two
    // switches are on only for exactly 1; 2 and -1 read as off.
    for (const Case& c : {Case{7, 2, 2, ReadabilityMode::XL, false, false},
                          {-1, 1, 1, ReadabilityMode::Standard, true, true},
                          {1, 0, -1, ReadabilityMode::Comfort, false, false}}) {
        app.device.preferences.SetInt("card-size-v1", c.cardSize);
        app.device.preferences.SetInt("reduced-motion-v1", c.reducedMotion);
        app.device.preferences.SetInt("coach-idle-help-v1", c.idleHelp);
        app.StartOnTable();
        EXPECT_EQ(Table().settings.CardSize(), c.mode) << c.cardSize;
        EXPECT_EQ(Table().settings.ReducedMotion(), c.reduced) << c.reducedMotion;
        EXPECT_EQ(Table().proactive.Enabled(), c.idle) << c.idleHelp;
    }
}

TEST_F(StartUp, AnEndedDemonstrationShowsItsResultOnceAndUnrecordedBeforeTheCoachWelcome) {
    // The highest turn allowed, enough to bring the demonstration to its end.
    Mark("200");
    app.Start();
    app.Settle();
    ASSERT_TRUE(Table().round.Session().IsTerminal());
    EXPECT_TRUE(screen.Shows("Round over"));
    EXPECT_EQ(app.Services().profile.Games(), 0);
    // The pages come one after the other: closing the result lets the coach's welcome appear, and
    // closing that leaves the bare table.
    app.Back();
    app.Settle();
    EXPECT_TRUE(screen.Shows("Start playing"));
    app.Back();
    app.Settle();
    EXPECT_FALSE(Table().pages.IsOpen());
    // A redraw sees the same ended round again and must not reopen its result.
    app.View().Render();
    EXPECT_FALSE(Table().pages.IsOpen());
    EXPECT_EQ(app.Services().profile.Games(), 0);
}

TEST_F(StartUp, AResizeUnderAPageResizesThePageAndLeavesTheTable) {
    app.StartOnTable();
    screen.Tap("Options");
    // Both objects are held across the resize, to show that the table and the page are kept and
    // not rebuilt.
    const auto table = Table().scene.drawn.sceneRoot;
    const auto page = Table().pages.Overlay();
    screen.Resize(UiHarness::SmallPhone);
    screen.Advance();
    EXPECT_TRUE(table->Attached());
    EXPECT_EQ(Table().pages.Overlay(), page);
    EXPECT_EQ(page->Layout().height(), Table().Height());
    EXPECT_EQ(Table().Height(), 1920);
}

TEST_F(StartUp, ARootTooSmallToBeRealIsLaidOutForTheScreen) {
    app.StartOnTable();
    // A width of 60 is taken as unreal: the layout uses 1080 instead and keeps the height of 3000.
    screen.Panel().Resize({60, 3000});
    screen.Advance();
    app.View().Render();
    const QSize pixels = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(Table().Width(), 1080);
    EXPECT_EQ(Table().Height(), 3000);

    screen.Panel().Resize({1080, 80});
    screen.Advance();
    app.View().Render();
    EXPECT_EQ(Table().Width(), 1080);
    // A height of 80 is replaced by one in the screen's own proportions: a screen of 1000 by 2000
    // pixels would give 1080 * 2000 / 1000 = 2160.
    EXPECT_DOUBLE_EQ(Table().Height(), 1080.0 * pixels.height() / pixels.width());
}

} // namespace
} // namespace burraco
