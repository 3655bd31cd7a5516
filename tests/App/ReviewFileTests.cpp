/*
 * Puts small marker files into the app's data folder and checks the special modes they switch on:
 * a card art review, a table without ambient motion and a forced video clip. The first two are
 * written before a start, while the clip request is picked up as the app runs. The tests also
 * check that the normal table returns unharmed once such a mode ends.
 */
#include "App/AppTest.h"
#include "CardArt/PaperCardRenderer.h"
#include "Platform/FrameLoop.h"
#include "Support/Main/LogCapture.h"

namespace burraco {
namespace {

struct ReviewFiles : AppTest {
    void Mark(const char* name, QByteArrayView text = {}) {
        app.device.files.Write(app.device.folder.Root() / name, text);
    }

    LogCapture log;
};

TEST_F(ReviewFiles, TheCardArtReviewOpensOverTheCoverAndPagesRound) {
    Mark("card-art-review", " full\n");
    app.Start();
    screen.Advance(1.1);
    EXPECT_TRUE(screen.Shows("1 / 57 · fixture grafica"));
    // Going back from the first of 57 fixtures wraps round to the last, index 56; the later step
    // forward wraps to the first again.
    screen.Tap("Precedente");
    EXPECT_TRUE(log.Contains("[CardArtReview] fixture=back@2x index=56 count=57"));

    const int renders = Table().paper->RenderCount();
    screen.Tap("Dorso/luce");
    screen.Advance();
    EXPECT_GT(Table().paper->RenderCount(), renders);
    screen.Tap("Successiva");
    EXPECT_TRUE(screen.Shows("ace_of_clubs"));
    screen.Tap("Torna al gioco");
    screen.Advance(5);
    EXPECT_FALSE(screen.Shows("Prova locale del catalogo"));
    screen.Tap("Play");
    app.View().StartNewGame("RERIV_2026");
    app.Settle();
    EXPECT_FALSE(Table().pages.IsOpen()) << "no welcome after a review";
}

TEST_F(ReviewFiles, ARedrawThatDropsTheReviewGivesThePaperCardItsFaceBack) {
    app.StartOnTable();
    app.Settle();
    const QImage plain = screen.Picture();

    // The word is read without its surrounding blanks but with its case: \"full\" opened 57
    // fixtures, while \"FULL\" opens the short set of 7.
    Mark("card-art-review", "FULL");
    app.StartOnTable();
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("1 / 7 · fixture grafica"));
    screen.Tap("Dorso/luce");
    // This redraw drops the review while the card is still altered, and the picture must then
    // equal the one taken before.
    app.View().Render();
    app.Settle();
    EXPECT_EQ(screen.Picture(), plain);
}

TEST_F(ReviewFiles, WithoutAmbientMotionThePostersStayAndTheTablePlays) {
    Mark("ambient-unavailable-review");
    app.StartOnTable();
    Draw();
    screen.Advance(20);
    EXPECT_EQ(app.video.Clip(), "");
    EXPECT_EQ(
        QString::fromStdString(log.Text())
            .count("[AmbientUnavailable] Using the actor home poses: Actor-only startup failure injected for review."),
        1);
    EXPECT_EQ(Table().round.Observation().phase, Phase::Play);
    screen.Tap("Options");
    EXPECT_FALSE(screen.Find("Reduced motion")->Enabled());
}

TEST_F(ReviewFiles, AForcedTakeSurvivesRedrawsButNotAPageOrAPause) {
    const auto force = [&](const char* take) {
        // The file is written while the table runs; 0.6 seconds is long enough for it to be
        // noticed. \"hand 2\" then becomes the clip hand-02.
        Mark("ambient-probe.txt", take);
        screen.Advance(0.6);
        app.video.FinishPreparing();
    };
    app.StartOnTable();
    force("hand 2\n");
    Draw();
    EXPECT_EQ(app.video.Clip(), "hand-02");
    screen.Tap("Options");
    EXPECT_EQ(app.video.Clip(), "");

    app.Back();
    force("opponent 6");
    EXPECT_EQ(app.video.Clip(), "opponent-06");
    FrameLoop::Current().SetPaused(true);
    EXPECT_EQ(app.video.Clip(), "");
}

} // namespace
} // namespace burraco
