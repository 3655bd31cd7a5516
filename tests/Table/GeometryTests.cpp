/*
 * Pins down the arithmetic that places cards, melds and views on the table, mostly without
 * building any interface. Expected values are written as shares of a 1080 by 2400 screen where the
 * layout works in shares, and as plain numbers at limits. Tests go from the movable table through
 * the hand, the melds and the overview to the gestures for looking closer. Tolerances of 1e-6
 * allow for rounding only.
 */
#include "CardArt/CardMetrics.h"
#include "Contracts/Errors.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Ui/UiHarness.h"
#include "Table/Geometry.h"
#include "Table/HandFan.h"
#include "Table/InspectionNavigation.h"
#include "Table/TableLayout.h"
#include "Table/TableOverview.h"
#include "Table/TableViewport.h"

#include <gtest/gtest.h>

#include <numeric>

namespace burraco {
namespace {

constexpr QSizeF Screen(1080, 2400);

// Angles are kept from -180 up to but not including 180: -190 becomes 170, and 540 becomes -180.
TEST(TableViewport, AnchorsAPointUnderTheFingersAndMapsBothWays) {
    TableViewport view(Screen);
    view.Anchor(1.5, -190, {400, 1000}, {500, 1100});
    EXPECT_DOUBLE_EQ(view.Angle(), 170);
    EXPECT_LT(Distance(view.ToScreen({400, 1000}), {500, 1100}), 1e-6);
    EXPECT_LT(Distance(view.ToTable(view.ToScreen({12, 34})), {12, 34}), 1e-6);

    // Scale 5 is held to 3. The two calls after it, with a scale of zero and an angle that is no
    // number, are ignored and leave the pose as it was.
    view.Anchor(5, 540, {400, 1000}, {500, 1100});
    view.Anchor(0, 0, {}, {});
    view.SetPose(1, NAN, {});
    EXPECT_EQ(view.Scale(), 3);
    EXPECT_EQ(view.Angle(), -180);
    EXPECT_THROW(view.Resize({0, 100}), OutOfRangeError);
    // Turns the short way, 20 degrees across the seam, and not 340 back through zero. The result
    // is not wrapped, hence 180 and not -180.
    EXPECT_DOUBLE_EQ(TableCardPose::Lerp({.angle = 170}, {.angle = -170}, 0.5).angle, 180);
}

// Without an extent the pan stops at 270 across and 232.8 up. With one, the far corner of the
// seats decides.
TEST(TableViewport, CannotBePushedOutOfSight) {
    TableViewport view(Screen);
    view.SetPose(1, 0, {5000, -5000});
    EXPECT_LT(Distance(view.Pan(), {0.25 * 1080, -0.25 * 0.388 * 2400}), 1e-6);

    const QRectF seats(-300, 300, 1680, 1400);
    view.SetExtent(seats);
    // At scale 0.4 the seats are 672 by 560 and fit the screen, so a push to the lower right stops
    // when their corner reaches (1080, 1531.2).
    view.SetPose(0.4, 0, {5000, 5000});
    EXPECT_NEAR(view.ToScreen(seats.bottomRight()).x(), 1080, 1e-6);
    EXPECT_NEAR(view.ToScreen(seats.bottomRight()).y(), 0.638 * 2400, 1e-6);
}

// Builds each fan twice, with and without card 1 selected, so a difference can only come from the
// selection.
TEST(HandFan, FitsEveryPageAndLiftsOnlyTheSelectedCard) {
    std::vector<int> hand(15);
    std::iota(hand.begin(), hand.end(), 0);
    for (const auto& [mode, pages] :
         {std::pair(ReadabilityMode::Standard, 3), {ReadabilityMode::Comfort, 3}, {ReadabilityMode::XL, 5}}) {
        HandSelection selection;
        const HandFan plain(hand, selection, mode, Screen, 0);
        selection.Toggle(1);
        const HandFan lifted(hand, selection, mode, Screen, 0);
        EXPECT_EQ(plain.pageCount, pages);
        EXPECT_EQ(lifted.cards[0].rect, plain.cards[0].rect);
        // Smaller y is higher. The lifted card rises but stays below the top of the fan's area.
        EXPECT_LT(lifted.cards[1].rect.y(), plain.cards[1].rect.y());
        EXPECT_GE(lifted.cards[1].rect.y(), HandFan::FanTop * 2400);
        const HandCardPose& first = plain.cards.front();
        EXPECT_GE(first.Corner({0, 0}).x(), 0.04 * 1080 - 1e-6);
        // Corner takes the card's tilt into account, so this is the drawn lower left corner, at
        // 2145.6.
        EXPECT_NEAR(first.Corner({0, first.rect.height()}).y(), (0.912 - 0.018) * 2400, 1e-6);
    }

    HandSelection selection;
    // Page 9 does not exist, and the fan falls back to the last, page 2. Fifteen cards at seven a
    // page leave one card there, which sits in the middle.
    selection.ChangePage(9);
    const HandFan last(hand, selection, ReadabilityMode::Standard, Screen, 0);
    ASSERT_EQ(last.cards.size(), 1);
    EXPECT_EQ(last.page, 2);
    EXPECT_NEAR(last.cards[0].rect.center().x(), 540, 1e-6);
    EXPECT_TRUE(HandFan({}, selection, ReadabilityMode::XL, Screen, 0).cards.empty());
    // XL shows three cards a page, so card 6 is on page 6 / 3 = 2.
    selection.Toggle(6);
    selection.ChangeSize(hand, ReadabilityMode::XL);
    EXPECT_EQ(selection.Page(), 2);
}

// The first, third and fourth melds share a column. With two places a page, the fourth is the
// third of its column and takes the first one's place on page 2.
TEST(TableLayout, FoldsABurracoAroundItsWildCardAndKeepsMeldsInTheirColumn) {
    const int hearts = 2;
    ObservationDto o;
    o.melds = {{0, MeldKind::Run, CardsNamed("8H 9H 2C JH QH KH AH"), 8, hearts},
               {1, MeldKind::Set, CardsNamed("JK KH KS"), 13, -1},
               {0, MeldKind::Run, CardsNamed("AS 2S 3S 4S 5S 6S 7S 8S"), 1, 3},
               {0, MeldKind::Run, CardsNamed("3D 4D 5D 6D 7D 8D"), 3, 1}};
    // The Two of clubs stands in for the ten at index 2, and the fold keeps it in sight. The run
    // of eight below has no wild card and keeps its middle, 8 / 2 = 4.
    EXPECT_EQ(MeldFold::FoldedMiddle(o.melds[0]), 2);
    EXPECT_EQ(MeldFold::FoldedMiddle(o.melds[2]), 4) << "a Two in its own place is not wild";
    EXPECT_EQ(TableOverview::Notation(o.melds[0]), "♥ 8–A");
    EXPECT_EQ(TableOverview::Notation(o.melds[1]), "K ×3");
    EXPECT_EQ(MeldPages(o), 2);

    TableLayout layout;
    EXPECT_NEAR(layout.MeldCard().width(), 173.42, 0.01);
    // Folded, seven cards take the room of three: the last one starts two steps of 0.42 card
    // widths in, at about 183.5.
    EXPECT_NEAR(layout.MeldCardRect(o, 0, o.melds[0].cards.back()).x(), 0.035 * 1080 + 2 * 0.42 * 173.42, 0.01);
    EXPECT_NEAR(layout.MeldCardRect(o, 3, o.melds[3].cards.back()).right(), layout.MeldRect(o, 3).right(), 1e-6);
    EXPECT_EQ(layout.MeldRect(o, 3), layout.MeldRect(o, 0));
    layout.overview = true;
    // The overview has no pages; the later meld is stacked above instead.
    EXPECT_LT(layout.MeldRect(o, 3).bottom(), layout.MeldRect(o, 0).top());
}

TEST(PublicMeldFan, CentresAGentleFanInItsBoxAndNeverEnlargesIt) {
    const QRectF box(30, 42, 420, 200);
    EXPECT_TRUE(PublicMeldFan({}, box).empty());
    struct Case {
        int cards;
        double width;
    };
    for (const Case& c : {Case{1, 420}, {3, 420}, {13, 420}, {13, 150}}) {
        std::vector<int> ids(c.cards);
        std::iota(ids.begin(), ids.end(), 0);
        const QRectF room(box.topLeft(), QSizeF(c.width, box.height()));
        const auto fan = PublicMeldFan(ids, room);
        ASSERT_EQ(std::ssize(fan), c.cards);
        QRectF outline;
        for (const HandCardPose& card : fan) {
            const double w = card.rect.width(), h = card.rect.height();
            // The tiny size matters: QRectF leaves a null rectangle out of a union, so bare points
            // would be lost.
            for (const QPointF corner : {QPointF(0, 0), {w, 0}, {0, h}, {w, h}})
                outline |= QRectF(card.Corner(corner), QSizeF(1e-9, 1e-9));
            // For the widest box the first limit is 0.44 * 420 = 184.8, for the narrow one 66.
            // Whichever of width and height is tighter decides.
            EXPECT_LE(w, std::min(0.44 * c.width, 0.9 * box.height() / CardAspect) + 1e-9);
        }
        EXPECT_LT(Distance(outline.center(), room.center()), 1e-6) << c.cards << " cards";
        EXPECT_LE(outline.width(), 0.94 * c.width + 1e-6) << c.cards << " cards";
        EXPECT_LE(outline.height(), 0.94 * box.height() + 1e-6) << c.cards << " cards";
        // The fan spreads evenly from -3 to 3 degrees; a single card stands upright.
        EXPECT_DOUBLE_EQ(fan.front().angle, c.cards == 1 ? 0 : -3);
        EXPECT_DOUBLE_EQ(fan.back().angle, c.cards == 1 ? 0 : 3);
        if (c.cards == 3) {
            EXPECT_DOUBLE_EQ(fan[1].angle, 0);
        }
        if (c.cards > 1) {
            const double step = fan[1].rect.x() - fan[0].rect.x();
            EXPECT_LE(step, 0.48 * fan[0].rect.width() + 1e-9) << "at most 48 % of a card shows";
        }
    }
}

// In the overview positions 0 and 1 keep their rows and later ones go up, to row 1 - position: 5
// gives -4. Otherwise rows repeat every two positions.
TEST(TableOverview, StacksMeldsUpwardAndNamesThemShortly) {
    for (const auto& [position, overview, row] :
         {std::tuple(0, true, 0), {1, true, 1}, {2, true, -1}, {5, true, -4}, {5, false, 1}, {4, false, 0}}) {
        EXPECT_EQ(TableOverview::Row(position, overview), row) << position << (overview ? " in the overview" : "");
    }
    // TopRow takes a count, Row a position: five melds end at position 4, which is row -3.
    EXPECT_EQ(TableOverview::TopRow(5, true), -3);
    EXPECT_EQ(TableOverview::TopRow(1, true), 0);
    EXPECT_EQ(TableOverview::TopRow(5, false), 0);
    // Seat 7 does not exist and gets no turn.
    for (const auto& [seat, angle] : {std::pair(0, 0.0), {1, 90.0}, {2, 180.0}, {3, -90.0}, {7, 0.0}}) {
        EXPECT_EQ(TableOverview::SeatAngle(seat), angle) << "seat " << seat;
    }

    struct Case {
        MeldDto meld;
        QString notation;
        bool red;
    };
    // A wild card inside a run counts towards its length, so 4, 5, Two, 7 reads 4–7. A suit out of
    // range drops the symbol and is not red, and a set of Twos and jokers shows only its count.
    const std::vector<Case> cases = {
        {{0, MeldKind::Run, CardsNamed("AC 2C 3C"), 1, 0}, "♣ A–3", false},
        {{0, MeldKind::Run, CardsNamed("4H 5H 2S 7H"), 4, 2}, "♥ 4–7", true},
        {{0, MeldKind::Run, CardsNamed("JS QS KS AS"), 11, 3}, "♠ J–A", false},
        {{0, MeldKind::Run, CardsNamed("4D 5D 6D"), 4, -1}, "4–6", false},
        {{0, MeldKind::Run, CardsNamed("4D 5D 6D"), 4, 7}, "4–6", false},
        {{1, MeldKind::Set, CardsNamed("2C KH KS JK"), 13, -1}, "K ×4", false},
        {{1, MeldKind::Set, CardsNamed("JK 2D 2H"), 2, -1}, "×3", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TableOverview::Notation(c.meld), c.notation);
        EXPECT_EQ(TableOverview::RedSuit(c.meld), c.red) << c.notation.toStdString();
    }
}

// Two thresholds: the overview starts below 0.97 and ends only by 0.995. A scale resting between
// them keeps whichever state it had.
TEST(TableOverview, DoesNotFlickerAtItsThreshold) {
    EXPECT_FALSE(TableOverview::Active(false, 0.97));
    EXPECT_TRUE(TableOverview::Active(false, 0.969));
    EXPECT_TRUE(TableOverview::Active(true, 0.99));
    EXPECT_FALSE(TableOverview::Active(true, 0.995));
}

// Starts at item 1 of 4. A travel of -0.4 followed by a rest springs back, but lifted at once it
// is a fling of 20 items a second and moves on; -0.5 is enough without speed. A cancel goes back
// to where it began, and a tap follows its own step.
TEST(SwipeFocus, SettlesByDistanceFlingAndTap) {
    struct Case {
        double travel, restBeforeLift;
        bool cancel;
        int tapStep, index;
    };
    for (const Case& c : {Case{-0.4, 0.2, false, 0, 1},
                          {-0.4, 0, false, 0, 2},
                          {-0.5, 0.2, false, 0, 2},
                          {-9, 0, false, 0, 3},
                          {-2, 0, true, 0, 1},
                          {0.02, 0, false, -1, 0}}) {
        SwipeFocus focus(4, 1);
        ASSERT_TRUE(focus.Begin(7, 0, 0));
        focus.Move(7, c.travel, 0.02);
        // The last index is 3, so even a travel of -9 can pull just 0.24 past it.
        EXPECT_LE(focus.Position(), 3.24);
        // Pointer 8 never began, so its lift is refused and the swipe goes on for pointer 7.
        EXPECT_FALSE(focus.End(8, 0, false, 0));
        focus.End(7, 0.02 + c.restBeforeLift, c.cancel, c.tapStep);
        // Step returns true until the focus has settled; only then is the position a whole index.
        while (focus.Step(1.0 / 60, false)) {
        }
        EXPECT_EQ(focus.Position(), c.index) << c.travel;
    }
}

// Zooming keeps the content under the anchor in place as long as the limits allow.
TEST(FeltViewport, ZoomsAboutItsAnchorWithinItsLimits) {
    FeltViewport map({450, 600}, {900, 1200});
    const QPointF pinned = map.ToContent({100, 200});
    map.Zoom(100, {100, 200});
    EXPECT_EQ(map.Scale(), 2.8);
    EXPECT_LT(Distance(map.ToContent({100, 200}), pinned), 1e-6);
    // Pulling far to the lower right stops when the content's top left corner meets the view's.
    map.Pan({9999, 9999});
    EXPECT_LT(Distance(map.TopLeft(), {}), 1e-6);
    map.Zoom(0.001, {400, 0});
    // At 0.5 the whole content just fits, as 450 / 900 = 600 / 1200. That leaves no room to hold
    // the anchor, so the top left corner returns to the origin.
    EXPECT_EQ(map.Scale(), 0.5);
    EXPECT_LT(Distance(map.TopLeft(), {}), 1e-6);
}

} // namespace
} // namespace burraco
