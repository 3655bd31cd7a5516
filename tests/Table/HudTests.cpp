#include "Support/Ui/UiHarness.h"
#include "Table/TableHud.h"
#include "Table/TableLayout.h"
#include "Ui/Label.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

TEST(TeamHeader, KeepsItsPageDotsRoundAndItsPointsReadableBesideALongName) {
    UiHarness screen;
    const TableLayout layout{.width = 430, .height = 932};
    const double u = layout.Unit();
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
            if (dot->Children().empty() && dot->GetStyle().background.a > 0) {
                EXPECT_GE(dot->Layout().width(), dot->Layout().height() - 0.01) << pages << " pages";
            }
        }
    }
}

} // namespace
} // namespace burraco
