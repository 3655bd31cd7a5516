/*
 * Checks how pages open and close, how Back works by key, system callback and gesture, and how the
 * app behaves after an error. The tests start on the table and move simulated time in small steps,
 * since several rules depend on how soon one event follows another. Restarts on the same device
 * show which settings and registrations carry over.
 */
#include "App/AppTest.h"
#include "Locale/TableRuleChoices.h"
#include "Platform/FrameLoop.h"
#include "Platform/Resources.h"
#include "Support/Device/Await.h"
#include "Support/Main/LogCapture.h"

namespace burraco {
namespace {

using Navigation = AppTest;

TEST_F(Navigation, SettingsTakeEffectAtOnceAndSurviveARestart) {
    app.StartOnTable();
    screen.Tap("Options");
    screen.Tap("XL");
    screen.Tap("Italiano");
    EXPECT_TRUE(screen.Shows("Il tuo tavolo"));
    EXPECT_EQ(app.device.preferences.saved.at("card-size-v1"), "2");
    app.StartOnTable();
    EXPECT_TRUE(screen.Shows("Mazzo"));
    // Extra large cards leave room for three in the fan, where the standard size shows five.
    EXPECT_EQ(Table().Fan().cards.size(), 3);
}

TEST_F(Navigation, TheBareTableIsLeftOnlyByASecondBackInTime) {
    app.StartOnTable();
    screen.Key(Qt::Key_Escape);
    // One press can reach the panel both as a key and as a cancel event; the pair must count as a
    // single Back.
    screen.Panel().Dispatch({ui::EventType::NavigationCancel});
    EXPECT_TRUE(screen.Shows("Press Back again to leave"));
    // By now the first press has lapsed, so the next Escape starts a new wait. The last one
    // follows it after 0.5 + 1.6 = 2.1 seconds and still counts, which puts the limit between
    // about 2.1 and 2.3 seconds.
    screen.Advance(2.3);
    screen.Key(Qt::Key_Escape);
    screen.Advance(0.5);
    // A held key repeats, and a repeat must not pass for the second press.
    screen.Panel().Dispatch({.type = ui::EventType::KeyDown, .key = Qt::Key_Escape, .repeat = true});
    EXPECT_EQ(app.timesLeft, 0);
    screen.Advance(1.6);
    screen.Key(Qt::Key_Escape);
    EXPECT_EQ(app.timesLeft, 1);
}

TEST_F(Navigation, APageTakesNoPressWhileItSlidesAway) {
    app.StartOnTable();
    screen.Tap("Options");
    screen.Key(Qt::Key_Escape);
    // The page is still on screen while it slides away, so the tap finds its button, but the card
    // size must not change.
    screen.Tap("XL");
    screen.Advance(0.3);
    EXPECT_FALSE(Table().pages.IsOpen());
    EXPECT_EQ(Table().settings.CardSize(), ReadabilityMode::Standard);
}

TEST_F(Navigation, TheSystemsBackIsHeardFromApiLevel33) {
    auto& phone = app.device.android;
    for (const int level : {32, 33, 34}) {
        phone.apiLevel = level;
        app.StartOnTable();
        // Level 32 registers nothing, 33 a plain callback and 34 an animated one.
        ASSERT_EQ(phone.backCallback != nullptr, level >= 33);
        if (level < 33) continue;
        EXPECT_EQ(phone.backCallback->Animated(), level == 34);
        screen.Tap("Options");
        phone.backCallback->OnBackInvoked();
        PassTime(0.3);
        EXPECT_FALSE(Table().pages.IsOpen());
    }
    app.Stop();
    EXPECT_FALSE(phone.backCallback);

    const LogCapture log;
    phone.refusesRegistration = true;
    app.StartOnTable();
    EXPECT_TRUE(log.Contains("back-callback failed"));
    // A refused registration is logged and the table goes on without it.
    EXPECT_FALSE(Table().activity.recovering);
}

TEST_F(Navigation, ThePredictiveGestureDragsThePageAndSpringsBackWhenCancelled) {
    app.device.android.apiLevel = 34;
    app.StartOnTable();
    screen.Tap("Options");
    const auto page = Table().pages.Overlay();
    BackCallback& back = *app.device.android.backCallback;
    back.OnBackStarted(FakeBackEvent(1, 0));
    back.OnBackProgressed(FakeBackEvent(std::nullopt, 1));
    PassTime(0.1);
    // The root is 1080 wide, so a page at rest has its centre at 540.
    EXPECT_LT(page->WorldBounds().center().x(), 540) << "from the right edge the page moves left";
    EXPECT_TRUE(Table().scene.TableVisible());

    back.OnBackCancelled();
    PassTime(0.4);
    EXPECT_EQ(page->WorldBounds(), screen.Root()->WorldBounds());
    EXPECT_FALSE(Table().scene.TableVisible());
}

TEST_F(Navigation, AnErrorInMidPlaybackLeadsToRecoveryAndOnlyANewGameLeadsOut) {
    screen.ExpectErrors();
    app.StartOnTable();
    Draw();
    app.View().Play(Table().round.Moves(ActionKind::Discard).at(0));
    // Thrown from a scheduled callback, so that the error strikes while the discard is being
    // played back.
    screen.Root()->After(0.5, [] { throw std::runtime_error("broken on purpose"); });
    screen.Advance(0.6);
    const int version = Table().round.DecisionVersion();
    app.Back();
    screen.Advance(5);
    EXPECT_EQ(Table().round.DecisionVersion(), version) << "the computer seats must have stopped";
    EXPECT_TRUE(screen.Shows("The table needs a check"));

    // The button is taken by position, as the last one on the page, and looked up anew at each
    // call because the page is replaced in between.
    const auto restart = [this] { screen.Tap(Table().pages.Overlay()->FindAll<ui::Button>().back()); };
    restart();
    // Back from the choice of rules returns to the recovery page, not to the broken table.
    app.Back();
    EXPECT_TRUE(screen.Shows("The table needs a check"));
    restart();
    screen.Tap(TableRuleChoices::All().front().Name());
    app.Settle();
    EXPECT_FALSE(Table().activity.recovering);
    EXPECT_TRUE(Table().GameplayAllowed());
}

TEST_F(Navigation, MissingArtworkAtStartUpEndsOnTheRecoveryPage) {
    screen.ExpectErrors();
    const TempFolder resources;
    const QString shipped = Resources::Folder();
    // The fonts stay reachable so that the recovery page can still draw its text while the artwork
    // is missing.
    std::filesystem::create_directory_symlink((shipped + "/Fonts").toStdString(), resources.Root() / "Fonts");
    Resources::SetFolder(QString::fromStdString(resources.Root()));
    app.Start();
    EXPECT_TRUE(screen.Shows("The table needs a check"));
    // The folder is a global setting, so it must be put back for the tests that follow.
    Resources::SetFolder(shipped);
}

} // namespace
} // namespace burraco
