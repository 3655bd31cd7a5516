/*
 * Feeds simulated fingers and wheel steps to the card and table manipulators, then checks the
 * rules for drops and card flights on plain data. The gesture callbacks append words to a trace,
 * so one string comparison covers both which gesture was chosen and the order of its steps. The
 * CardGestures and TableMotionPlan tests send no input and compare returned values.
 */
#include "Support/Ui/UiHarness.h"
#include "Table/CardDragManipulator.h"
#include "Table/CardGestures.h"
#include "Table/TableMotionPlan.h"
#include "Table/TableViewManipulator.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::ElementsAre;

TEST(CardDragManipulator, APressBecomesExactlyOneGesture) {
    struct Case {
        QPointF travel;
        bool dragAllowed, swipeAllowed, cancel;
        const char* expected;
    };
    // The travels sit on both sides of the limits: 35 is still a tap and 36 starts a gesture; 40
    // across with 30 down is a swipe, with 33 down a drag. Where swiping is refused, 80 across
    // becomes a drag. A vertical pull with dragging refused yields nothing, not even a tap.
    const Case cases[] = {{{35, 0}, true, true, false, "tap"},
                          {{0, 36}, true, true, false, "begin move drop"},
                          {{40, 30}, true, true, false, "swipe slide end"},
                          {{40, 33}, true, true, false, "begin move drop"},
                          {{80, 0}, true, false, false, "begin move drop"},
                          {{0, 80}, true, true, true, "begin move return"},
                          {{80, 0}, false, true, true, "swipe slide cancel"},
                          {{0, 300}, false, true, false, ""}};
    for (const Case& c : cases) {
        UiHarness screen;
        QStringList trace;
        const auto note = [&trace](const char* word) { return [&trace, word](auto...) { trace << word; }; };
        const auto card = screen.Root()->Add<ui::Button>(note("tap"), "", ui::Style().Size(300));
        ui::Manipulator::Attach<CardDragManipulator>(
            card,
            CardDragCallbacks{[&] { return c.dragAllowed; }, note("begin"), note("move"),
                              [&](QPointF, bool cancelled) { trace << (cancelled ? "return" : "drop"); }},
            HandSwipe{[&] { return c.swipeAllowed; }, note("swipe"), note("slide"), note("end"), note("cancel")});
        const QPointF start(100, 100);
        screen.Down(start);
        screen.Move(start + c.travel);
        c.cancel ? screen.Cancel() : screen.Up(start + c.travel);
        EXPECT_EQ(trace.join(' '), c.expected);
    }
}

// The button filling the screen reports the taps that get past the manipulator on the root. The
// manipulator asks for held through a callback, so a test can change the answer between two
// inputs.
struct TableView : testing::Test {
    TableView() {
        screen.Root()->Add<ui::Button>([this] { trace += "tap "; }, "", ui::Style().Fill());
        input = ui::Manipulator::Attach<TableViewManipulator>(
            screen.Root(), view,
            TableViewManipulator::Callbacks{[] { return true; }, [this] { return held; },
                                            [this] { trace += "interrupt "; }, [] {}, [this] { trace += "settled "; }});
    }

    UiHarness screen;
    TableViewport view{{screen.Width(), screen.Height()}};
    std::shared_ptr<TableViewManipulator> input;
    std::string trace;
    bool held = false;
};

TEST_F(TableView, TwoFingersZoomAndTurnAndSwallowTheTapsAroundThem) {
    screen.Pinch(view.Center(), {100, 0}, {0, 200});
    EXPECT_NEAR(view.Scale(), 2, 1e-6);
    EXPECT_NEAR(view.Angle(), 90, 1e-6);
    // This tap comes right after the pinch and is swallowed; the one 0.3 seconds later reaches the
    // button, hence a single tap in the trace.
    screen.Tap(view.Center());
    screen.Advance(0.3);
    screen.Tap(view.Center());
    EXPECT_EQ(trace, "interrupt settled tap ");
}

TEST_F(TableView, AThirdFingerFreezesTheViewUntilAllHaveLifted) {
    for (const int finger : {1, 2, 3}) screen.Down({200.0 * finger, 1000}, finger);
    screen.Up({600, 1000}, 3);
    // Two fingers are down again, yet their movement must not count as a new pinch.
    screen.Move({900, 1000}, 2);
    EXPECT_FALSE(view.OffRest());
    EXPECT_TRUE(input->SuppressGameplay());
}

TEST_F(TableView, TheWheelZoomsOnlyInTheBandAndNotUnderADrag) {
    // This wheel turns outside the band, the next one inside it but with held set, so the single
    // check of the scale covers both refusals.
    screen.Wheel({500, 2000}, 3);
    held = true;
    screen.Wheel(view.Center(), 3);
    EXPECT_EQ(view.Scale(), 1);
    held = false;
    screen.Wheel(view.Center(), 3);
    EXPECT_NEAR(view.Scale(), std::exp(-0.105), 1e-9);
}

GameAction Move(ActionKind kind, std::vector<int> cards, int meld = -1) {
    return GameAction({.kind = kind, .cards = std::move(cards), .meldIndex = meld});
}

TEST(CardGestures, ADropMeansTheDraggedCardOrTheWholeSelection) {
    using enum ActionKind;
    const std::vector legal{Move(ExtendMeld, {1}, 2), Move(ExtendMeld, {2}, 2), Move(ExtendMeld, {2, 1}, 2),
                            Move(CreateMeld, {1, 2}), Move(Discard, {1}),       Move(Discard, {3})};
    HandSelection selection;
    selection.Toggle(1);
    selection.Toggle(2);
    // Card 1 is selected, so its drop offers the move for it alone and the one for both selected
    // cards, listed as 2, 1. The move for card 2 alone is left out because that card was not
    // dragged.
    EXPECT_THAT(CardGestures::Resolve(1, {CardDropZone::Meld, 2}, selection, legal), ElementsAre(legal[0], legal[2]));
    EXPECT_THAT(CardGestures::Resolve(3, {CardDropZone::Discard}, selection, legal), ElementsAre(legal[5]));
    EXPECT_THAT(CardGestures::Resolve(3, {CardDropZone::NewMeld}, selection, legal), ElementsAre());

    // All of this lies above the band of the view gestures, as the first row of melds does.
    const TableViewport view({1080, 2400});
    const CardDropTarget targets[] = {{{0, 400, 100, 100}, {CardDropZone::Meld, 0}},
                                      {{100, 400, 100, 100}, {CardDropZone::Meld, 2}},
                                      {{0, 400, 300, 100}, {CardDropZone::NewMeld}}};
    const auto zoneAt = [&](double x) {
        return CardGestures::DestinationAt(view, {x, 450}, 1, selection, legal, targets).zone;
    };
    EXPECT_EQ(zoneAt(50), CardDropZone::NewMeld) << "a meld that takes nothing lets the point through";
    // A left edge belongs to its rectangle and a right edge does not: 100 is already in meld 2,
    // while 300 is just outside the new-meld area.
    EXPECT_EQ(zoneAt(100), CardDropZone::Meld);
    EXPECT_EQ(zoneAt(300), CardDropZone::None);
}

TEST(TableMotionPlan, APickUpGoesToTheHandUnlessItsTopCardIsMelded) {
    ObservationDto before, after;
    before.discard = {10, 11, 12};
    before.melds = after.melds = {{.cards = {1, 2, 3}}};
    const GameAction pickUp = Move(ActionKind::CollectDiscard, {});
    const auto toHand = TableMotionPlan::Create(pickUp, before, after);
    EXPECT_EQ(toHand.to, TableZone::Hand);
    EXPECT_EQ(toHand.faces, before.discard);

    // The meld gains 4 and 12, and only these travel. 12 lay on the old discard pile; 4 did not,
    // so it comes from the hand.
    after.melds[0].cards = {1, 2, 3, 4, 12};
    const auto toMeld = TableMotionPlan::Create(pickUp, before, after);
    EXPECT_THAT(toMeld.faces, ElementsAre(4, 12));
    EXPECT_EQ(toMeld.OriginFor(4), TableZone::Hand);
    EXPECT_EQ(toMeld.OriginFor(12), TableZone::Discard);
}

} // namespace
} // namespace burraco
