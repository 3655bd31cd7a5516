/*
 * Builds the pieces of the table's HUD on a simulated screen and compares their rectangles, fonts
 * and colours with values worked out by hand. No input is sent: each test builds a piece, advances
 * the screen so that it is laid out, and then reads the elements back, mostly by the text they
 * show. Sizes scale with the unit passed to each piece, so expected numbers are multiplied by it
 * where it is not 1.
 */
#include "CardArt/CardContactShadow.h"
#include "Support/Ui/UiHarness.h"
#include "Table/TableHud.h"
#include "Table/TableLayout.h"
#include "Ui/Label.h"
#include "Widgets/FormWidgets.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

/// Layout runs in single precision.
constexpr double Rounding = 1e-4;

// Counts nth down on matching labels alone, because the comparison of the text comes first in the
// condition. The result is null when there are too few matches, so callers check it before use
// where a clear failure message matters.
ui::LabelPtr LabelOf(const ui::ElementPtr& parent, const QString& text, int nth = 0) {
    for (const auto& label : parent->FindAll<ui::Label>()) {
        if (label->Text() == text && nth-- == 0) return label;
    }
    return nullptr;
}

TEST(Scoreboard, WritesThousandsWithAFullStopAndGildsOnlyTheLeader) {
    struct Case {
        int ours, theirs;
        QString left, right;
        bool leftLeads, rightLeads;
    };
    for (const Case& c : {Case{121, 120, "121", "120", true, false},
                          {120, 120, "120", "120", false, false},
                          {12345, -1250, "12.345", "-1.250", true, false},
                          {999, 1000, "999", "1.000", false, true}}) {
        UiHarness screen;
        const TableHud::Score score{{"Noi", "Loro"}, {c.ours, c.theirs}, {"Tu", "Sin", "Socio", "Des"}, {11, 4, 2, 7}};
        const auto bar = TableHud::Scoreboard(
            screen.Root(), {10, 10, 410, 56}, 1, score, [] {}, "");
        screen.Advance();
        // In a tie both labels read the same, so the right one has to be the second match;
        // otherwise each text is looked up on its own. The comparison of the centres below then
        // proves that the sides are not swapped.
        const auto left = LabelOf(bar, c.left), right = LabelOf(bar, c.right, c.left == c.right ? 1 : 0);
        ASSERT_TRUE(left && right) << c.ours << " to " << c.theirs;
        EXPECT_LT(left->WorldBounds().center().x(), right->WorldBounds().center().x());
        EXPECT_EQ(left->GetStyle().textColor, c.leftLeads ? FormWidgets::BrassHi : TableWidgets::Ivory);
        EXPECT_EQ(right->GetStyle().textColor, c.rightLeads ? FormWidgets::BrassHi : TableWidgets::Ivory);
        EXPECT_TRUE(LabelOf(bar, "NOI") && LabelOf(bar, "LORO") && LabelOf(bar, "11") && LabelOf(bar, "7"));
    }
}

TEST(TurnRail, MarksTheStepsAndSetsLongAdviceSmaller) {
    constexpr double u = 2;
    const std::array<QString, 3> names{"Pesca", "Cala", "Scarta"};
    struct Case {
        int step;
        std::array<double, 3> discs;
        int promptLength;
        double promptSize;
    };
    // Step -1 comes before the first step and 3 after the last, so neither enlarges a disc, but at
    // 3 all names are bold. The prompt keeps size 15 at 40 characters and shrinks as 15 * 46 /
    // length: 50 characters give 13.8. At 92 the formula would give 7.5, and the lower limit of 11
    // takes over.
    for (const Case& c : {Case{-1, {21, 21, 21}, 0, 15},
                          {0, {26, 21, 21}, 40, 15},
                          {1, {21, 26, 21}, 50, 15 * 46.0 / 50},
                          {3, {21, 21, 21}, 92, 11}}) {
        UiHarness screen;
        const QString prompt(c.promptLength, 'a');
        TableHud::TurnRail(screen.Root(), {0, 0, 400, 60}, u, {c.step, names, prompt});
        screen.Advance();
        for (int i = 0; i < 3; ++i) {
            const auto name = LabelOf(screen.Root(), names[i]);
            ASSERT_TRUE(name);
            const auto& disc = name->Parent()->Children().front();
            EXPECT_NEAR(disc->Layout().width(), c.discs[i] * u, Rounding) << "step " << c.step << ", disc " << i;
            EXPECT_EQ(name->GetStyle().font.bold, i <= c.step) << "step " << c.step << ", disc " << i;
        }
        // The first case has an empty prompt, so a label with empty text must exist even then.
        const auto advice = LabelOf(screen.Root(), prompt);
        ASSERT_TRUE(advice);
        EXPECT_NEAR(advice->GetStyle().font.size, c.promptSize * u, Rounding) << c.promptLength << " characters";
    }
}

TEST(TableHud, PlacesItsButtonsByTheirRectangles) {
    UiHarness screen;
    const auto corner = TableHud::CornerButton(screen.Root(), {0, 0, 64.5, 55.25}, 1, {"Coach", "coach", true}, true);
    const auto& children = corner->Children();
    ASSERT_EQ(children.size(), 3u);
    screen.Advance();
    // The icon's side is 0.64 of the button's height: 0.64 * 55.25 = 35.36. The second child is
    // placed from the button's centre (32.25, 27.625): 0.28 of the icon to the right, and up by
    // half the icon plus 2 units, which puts it at about (42.15, 7.95).
    EXPECT_NEAR(children[0]->Layout().width(), 35.36, Rounding);
    EXPECT_NEAR(children[1]->Layout().x(), 32.25 + 0.28 * 35.36, Rounding);
    EXPECT_NEAR(children[1]->Layout().y(), 27.625 - 17.68 - 2, Rounding);

    // Both widths are needed because the disc is no fixed share of the button: 46 of 60 is less
    // than 40 of 50.
    for (const auto& [width, size] : {std::pair(60.0, 46.0), {50.0, 40.0}}) {
        const auto medallion = TableHud::MedallionButton(screen.Root(), {0, 100, width, 80}, 1,
                                                         {"Centra", "center", true}, false, "", "nota");
        screen.Advance();
        EXPECT_NEAR(medallion->Children().front()->Layout().width(), size, Rounding);
        EXPECT_FALSE(medallion->EnabledSelf());
        EXPECT_EQ(medallion->GetStyle().opacity, 1.0) << "a disabled medallion is dimmed by its colours alone";
        EXPECT_EQ(LabelOf(medallion, "Centra")->GetStyle().textColor, TableHud::Dim);
        EXPECT_EQ(LabelOf(medallion, "nota")->GetStyle().textColor, TableHud::Dim);
    }

    const auto arrow = TableHud::PageArrow(
        screen.Root(), {100, 200, 43, 40}, 1, false, [] {}, "");
    screen.Advance();
    // The arrow is a square centred in its rectangle: (43 - 31.2) / 2 = 5.9 and (40 - 31.2) / 2 =
    // 4.4.
    EXPECT_NEAR(arrow->Layout().x() - 100, 5.9, Rounding);
    EXPECT_NEAR(arrow->Layout().y() - 200, 4.4, Rounding);
    EXPECT_NEAR(arrow->Layout().width(), 31.2, Rounding);
}

TEST(SeatFan, SpreadsAtMostSevenBacksWithoutShadows) {
    constexpr double w = 50, h = w * CardAspect;
    struct Case {
        int count, backs;
        double opacity;
    };
    // An empty hand still shows one back, faded to 0.3, and twelve cards stop at seven backs.
    for (const Case& c : {Case{0, 1, 0.3}, {1, 1, 1}, {5, 5, 1}, {12, 7, 1}}) {
        UiHarness screen;
        const auto fan = TableHud::SeatFan(screen.Root(), {500, 500}, 90, nullptr, c.count, w);
        screen.Advance();
        EXPECT_EQ(fan->GetStyle().opacity.value_or(1), c.opacity);
        EXPECT_EQ(fan->GetStyle().rotation, 90);
        ASSERT_EQ(std::ssize(fan->Children()), c.backs) << c.count << " cards";
        EXPECT_TRUE(fan->FindAll<CardContactShadow>().empty());
        // Places are counted from the middle back, which stands upright. With seven backs the
        // middle is 3, so the first one lies 3 * 14 = 42 to the left, is turned by -21 degrees and
        // sits 0.09 of a card height lower.
        const double middle = (c.backs - 1) / 2.0;
        for (int i = 0; i < c.backs; ++i) {
            const auto& back = fan->Children()[i];
            EXPECT_NEAR(back->Layout().x(), 1.1 * w + (i - middle) * 0.28 * w, Rounding);
            EXPECT_NEAR(back->Layout().y(), 0.3 * h - 4 + std::abs(i - middle) * 0.03 * h, Rounding);
            EXPECT_EQ(back->GetStyle().rotation, 7 * (i - middle));
        }
    }
}

TEST(TeamHeader, KeepsItsPageDotsRoundAndItsPointsReadableBesideALongName) {
    UiHarness screen;
    const TableLayout layout{.width = 430, .height = 932};
    const double u = layout.Unit();
    // The same points text, drawn where nothing squeezes it, gives the height that the headers are
    // measured against.
    const auto plain = TableHud::Word(screen.Root(), "500 pt", 11.5 * u, false, ui::White);
    screen.Advance();
    const double fullHeight = plain->TextRect().height();
    for (const int pages : {2, 3, 5, 8}) {
        const auto header = TableHud::TeamHeader(
            screen.Root(), {0, 100.0 * pages, layout.MeldColumn(), 0.023 * layout.height}, u,
            {"Nosotros", "9 juegos · 500 pt", "500 pt", 1, 0, pages}, [] {}, "");
        screen.Advance();
        const auto labels = header->FindAll<ui::Label>();
        const auto points = std::ranges::find(labels, "500 pt", &ui::Label::Text);
        ASSERT_NE(points, labels.end()) << pages << " pages";

        // Ten melds a team are a long round; beyond that the points may get smaller.
        if (pages <= 5) {
            EXPECT_GE((*points)->TextRect().height(), 0.85 * fullHeight) << pages << " pages";
        }
        EXPECT_LE((*points)->WorldBounds().right(), header->WorldBounds().right());
        for (const auto& dot : header->FindAll()) {
            // Page dots are recognised as painted elements without children. A crowded row would
            // squeeze their width first, so a width below the height means a dot is no longer
            // round.
            if (dot->Children().empty() && dot->GetStyle().background.a > 0) {
                EXPECT_GE(dot->Layout().width(), dot->Layout().height() - 0.01) << pages << " pages";
            }
        }
    }
}

} // namespace
} // namespace burraco
