/*
 * Drives the table through simulated pointers, wheel, keys and clock, and checks what each gesture
 * leaves behind in the round, the selection and the scene. The fixture opens the table, and a test
 * then either lets everything come to rest with Settle or moves the clock by hand with Advance
 * where the moment matters. The observation of the round shows whether a move was played, while
 * the table's own state shows drags, pages and zoom.
 */
#include "App/AppTest.h"
#include "App/TablePlayback.h"
#include "Locale/CardLabel.h"
#include "Platform/FrameLoop.h"

namespace burraco {
namespace {

struct TableInput : AppTest {
    TableInput() { app.StartOnTable(); }

    /// Leaves the card held over the table.
    QPointF Lift(int card, int pointer = 1) {
        // Y grows downwards, so the card ends 600 above the grab. No Up is sent: the caller has to
        // end the drag.
        const QPointF grab = app.Reach(card), above = grab - QPointF(0, 600);
        screen.Down(grab, pointer);
        screen.Slide(grab, above, 0.1, pointer);
        return above;
    }
};

TEST_F(TableInput, ADropThatMeansNothingSaysWhyAndChangesNothing) {
    const ObservationDto before = app.Observation();
    Lift(FirstCard());
    // The hint is read while the card is still held, because it belongs to the drag and not to the
    // drop.
    EXPECT_TRUE(screen.Shows("First draw or pick up the discard pile"));
    screen.Up(app.PileCenter(Pile::Discard));
    app.Settle();
    // Dragging from the stock into the open table must not count as drawing either.
    screen.Drag(app.PileCenter(Pile::Stock), app.PileCenter(Pile::Stock) - QPointF(0, 200));
    app.Settle();
    EXPECT_EQ(app.Observation(), before);
    EXPECT_TRUE(Table().scene.drawn.CardView(FirstCard())->Shown());
}

TEST_F(TableInput, ASecondFingerEndsADragAndRestoresTheSelection) {
    const auto cards = Table().Fan().cards;
    app.Select({cards[1].id, cards[2].id});
    // The lifted card is not one of the two selected, so the drag replaces the selection and the
    // count falls from 2 to 1.
    Lift(cards[0].id);
    EXPECT_EQ(Table().selected.Count(), 1);
    screen.Down({200, 900}, 2);
    EXPECT_FALSE(Table().activity.Dragging());
    EXPECT_EQ(Table().selected.Ids(), std::set({cards[1].id, cards[2].id}));
}

TEST_F(TableInput, TheWheelIsIgnoredUnderADrag) {
    Draw();
    const int card = FirstCard();
    const QPointF held = Lift(card, ui::MousePointer);
    screen.Wheel(held, 12);
    // A second passes, so that a zoom begun by the wheel would show in the scale below.
    screen.Advance(1);
    screen.Up(app.PileCenter(Pile::Discard), ui::MousePointer);
    EXPECT_EQ(app.Observation().discard.back(), card);
    EXPECT_EQ(Table().scene.view.Scale(), 1);
}

TEST_F(TableInput, UndoDoesNotRedrawTheTableUnderAFlyingCard) {
    Draw();
    app.Select({FirstCard()});
    // The root from before the move is kept, to prove that this very tree stays attached and not
    // merely that some tree is.
    const auto scene = Table().scene.drawn.sceneRoot;
    app.View().Play(Table().SelectedMoves().back());
    // Tapped without a Settle after the move, so the card is still in flight.
    screen.Tap("Undo");
    EXPECT_TRUE(scene->Attached());
}

TEST_F(TableInput, PauseSendsAHeldCardBackAndAResizeWaitsForIt) {
    Lift(FirstCard());
    screen.Resize(UiHarness::SmallPhone);
    // The old height still holds, since a new layout would move the table under the held card. The
    // pause ends the drag, and only then does the height become 1920.
    EXPECT_GT(Table().Height(), 2000);
    FrameLoop::Current().SetPaused(true);
    FrameLoop::Current().SetPaused(false);
    app.Settle();
    EXPECT_EQ(Table().Height(), 1920);
}

TEST_F(TableInput, ASwipeTurnsThePageWhenItIsLongOrFast) {
    struct Case {
        double travel, seconds;
        bool turns;
    };
    app.StartRound("RERIV_2026", 11);
    // 150 units in a second go back and 190 in a second turn the page by length. The last case
    // covers only 120, but in 0.06 s, which is 2000 units a second, so it turns by speed. It also
    // runs the other way.
    for (const Case& c : {Case{150, 1, false}, {190, 1, true}, {-120, 0.06, true}}) {
        const int page = Table().Fan().page;
        const QPointF from = app.Reach(FirstCard());
        screen.Drag(from, from + QPointF(c.travel, 0), c.seconds);
        app.Settle();
        EXPECT_EQ(Table().Fan().page != page, c.turns) << c.travel;
        EXPECT_EQ(Table().scene.drawn.CardView(FirstCard())->GetStyle().translation, QPointF());
        // Each swipe starts on a card, which must not become selected by it.
        EXPECT_EQ(Table().selected.Count(), 0);
    }
}

TEST_F(TableInput, WithReducedMotionMovesLandAtOnceAndTheOthersPlayATenthOfASecondApart) {
    app.device.preferences.SetInt("reduced-motion-v1", 1);
    // The fixture has already opened a table, so the round is started again once the preference is
    // set.
    app.StartRound("RERIV_2026", 11);
    ASSERT_TRUE(Table().round.HumanTurn());
    const std::size_t held = app.Observation().ownHand.size();
    screen.Tap(app.PileCenter(Pile::Stock));
    // One Advance instead of Settle: Settle would wait for an animation to end and so hide that
    // there was one.
    screen.Advance();
    EXPECT_FALSE(Table().activity.busy);
    EXPECT_EQ(app.Observation().ownHand.size(), held + 1);

    const int page = Table().Fan().page;
    screen.Tap("Next cards");
    screen.Advance();
    EXPECT_NE(Table().Fan().page, page) << "an arrow turns the page at once";
    const QPointF from = app.Reach(FirstCard());
    screen.Drag(from, from + QPointF(100, 0), 1);
    screen.Advance();
    EXPECT_FALSE(Table().activity.Dragging()) << "a short swipe snaps back at once";
    EXPECT_EQ(Table().scene.drawn.CardView(FirstCard())->GetStyle().translation, QPointF());

    const int card = FirstCard();
    screen.Drag(app.Reach(card), app.PileCenter(Pile::Discard));
    screen.Advance();
    EXPECT_EQ(app.Observation().discard.back(), card);
    EXPECT_FALSE(screen.Find("Release"));
    ASSERT_TRUE(Table().round.ComputerTurn());
    const int version = Table().round.DecisionVersion();
    // Right after the discard no computer move has been made. Each wait of 0.12 s is longer than
    // one gap of a tenth of a second and shorter than two, so the version grows by exactly one a
    // pass.
    for (const int moves : {0, 1, 2}) {
        EXPECT_EQ(Table().round.DecisionVersion(), version + moves);
        screen.Advance(0.12);
    }
}

TEST_F(TableInput, LettingTheComputerSeatsPlayOnThePersonsTurnOnlyRedrawsOnce) {
    struct CountingHost final : TableHost {
        void Render() override { ++redraws; }
        // Left empty so that only direct calls of Render are counted.
        void QueueRender() override {}
        void StartNewGame(std::string_view) override {}
        void ShowRecovery() override { ++recoveries; }
        int redraws = 0, recoveries = 0;
    } host;
    TableContext table(host, app.Services(), screen.Root());
    table.round.DealDemonstration(table.settings.Rules(), LocalTableSession::DefaultDemonstrationTurn);
    ASSERT_TRUE(table.round.HumanTurn());
    const ObservationDto before = table.round.Observation();
    TablePlayback playback(table);
    // It is the person's turn, so there is nothing to play; the call must still finish and clear
    // the busy state.
    playback.PlayComputerSeats();
    screen.Advance();
    EXPECT_FALSE(table.activity.busy);
    EXPECT_EQ(table.round.Observation(), before);
    EXPECT_EQ(host.redraws, 1);
    EXPECT_EQ(host.recoveries, 0);
}

TEST_F(TableInput, ZoomingOutShowsTheSeatsAndTheCentreButtonComesBack) {
    // The spread shrinks from 300 to about 153, the root of 150² + 30², so the table is zoomed out
    // to roughly half, with a slight turn of the fingers.
    screen.Pinch(Table().scene.view.Center(), {300, 0}, {150, 30});
    app.Settle();
    ASSERT_TRUE(Table().scene.drawn.nearSeat);
    screen.Tap("Center");
    EXPECT_FALSE(Table().scene.layout.overview);
    EXPECT_FALSE(screen.Find("Center"));
}

TEST_F(TableInput, TheInspectorReadsThePileAndTurnsTheTableToTheMeldItShows) {
    app.StartOnTable(12);
    const ObservationDto o = app.Observation();
    // With a single page of melds the table could not turn, and the check of the page at the end
    // would mean nothing.
    ASSERT_GT(MeldPages(o), 1);
    screen.Tap(app.PileCenter(Pile::Discard));
    EXPECT_TRUE(screen.Shows(CardLabel::Spoken(o.discard.back())));
    EXPECT_TRUE(screen.Shows("On top"));

    screen.Tap("Melds");
    const QRectF map = screen.Find("inspector-viewport")->WorldBounds();
    screen.Tap(map.topLeft() + QPointF(200, 130));
    screen.Tap("Previous meld");
    const auto viewport = screen.Find("inspector-viewport")->WorldBounds();
    screen.Drag(viewport.center(), viewport.center() - QPointF(450, 0), 0.5);
    screen.Key(Qt::Key_Right);
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("3 / "));
    // The number of melds bounds the loop, so a table that never turns fails the check below
    // instead of hanging the test.
    for (int shown = 0; Table().scene.tablePage == 0 && shown < std::ssize(o.melds); ++shown) screen.Tap("Next meld");
    screen.Tap("Back to table");
    EXPECT_GT(Table().scene.tablePage, 0);
    EXPECT_EQ(app.Observation(), o);
}

TEST_F(TableInput, HelpIsOfferedOnceAfterHalfAMinuteWhenItIsSwitchedOn) {
    app.device.preferences.SetInt("coach-idle-help-v1", 1);
    app.StartOnTable();
    screen.Advance(28);
    EXPECT_FALSE(screen.Shows("Want help"));
    screen.Advance(2);
    EXPECT_TRUE(screen.Shows("Want help"));
    // Selecting a card withdraws the offer, and twice the first waiting time does not bring it
    // back.
    app.Select({FirstCard()});
    screen.Advance(60);
    EXPECT_FALSE(screen.Shows("Want help"));
}

} // namespace
} // namespace burraco
