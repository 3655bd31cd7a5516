/*
 * Draws both teams' meld headers and the melds themselves, with their captions, ribbons and tags.
 * RenderMelds first settles the page and the layout's meld count, which the headers and rows then
 * rely on. For each meld it shows, it records a drop target, marks the meld if it has attach
 * offers, and draws its cards. In the overview the pages are shown together; otherwise just the
 * current one is.
 */
#include "App/Render/RenderSteps.h"
#include "Locale/PublicMeldLabel.h"
#include "Table/Geometry.h"
#include "Table/TableEffects.h"
#include "Table/TableHud.h"
#include "Table/TableOverview.h"
#include "Table/TableTexts.h"
#include "Widgets/TableWidgets.h"

#include <algorithm>

namespace burraco {
namespace {

/// A meld takes drops and taps this far around its row.
constexpr double TargetMargin = 12;

/// How far a meld has come towards a burraco: "5/7".
QString Progress(const MeldDto& meld) {
    return QString("%1/7").arg(meld.cards.size());
}

void RenderTeamHeader(TableContext& table, const TableCommands& commands, int team, int pages) {
    const ObservationDto& o = table.round.Observation();
    const TableLayout& layout = table.scene.layout;
    const int melds = TeamMeldCount(o, team);
    int points = 0;
    // The loop goes over the melds of both teams because MeldPoints takes a position in the full
    // list, not a position within the team.
    for (int index = 0; index < std::ssize(o.melds); ++index) {
        if (o.melds[index].team == team) points += table.round.Session().MeldPoints(index);
    }
    // A team with melds gets its points as the short text and the meld count plus points as the
    // long one. Without melds both texts are the same, and the header is disabled below.
    const QString brief = melds > 0 ? QString("%1 pt").arg(points) : TableLocale::T("nessun gioco", "no melds");
    const QString summary = melds > 0 ? TableTexts::Melds(melds) + " · " + brief : brief;
    TableHud::TeamHeader(table.scene.drawn.tableWorld,
                         {layout.TeamColumnX(team), layout.HeaderTop(), layout.MeldColumn(), 0.023 * layout.height},
                         layout.Unit(),
                         {TableTexts::TeamCapitals(team), summary, brief, TeamBurracoCount(o, team),
                          table.scene.tablePage, layout.overview ? 1 : pages},
                         table.Guarded([&commands] { commands.inspect(InspectionView::Overview); }),
                         TableLocale::F("Tutti i giochi · {0}", "All melds · {0}", static_cast<int>(o.melds.size())))
        ->SetEnabled(!table.activity.busy && melds > 0);
}

void RenderMeld(TableContext& table, const ui::ElementPtr& layer, int index, const ui::Action& tap) {
    const ObservationDto& o = table.round.Observation();
    const TableLayout& layout = table.scene.layout;
    auto& drawn = table.scene.drawn;
    const MeldDto& meld = o.melds[index];
    const QRectF row = layout.MeldRect(o, index);
    const bool folded = MeldFold::Folded(meld);
    const int count = static_cast<int>(meld.cards.size());

    const QString size = folded ? TableTexts::Cards(count) : Progress(meld);
    const auto caption = TableWidgets::QuietControl(layer, PublicMeldLabel::Kind(meld) + " · " + size, tap, 31);
    // The caption starts 0.0185 of the height above the row and is 0.016 high: at a height of 2000
    // it starts 37 above, is 32 high and leaves 5 free.
    caption->Restyle()
        .At(row.x(), row.y() - 0.0185 * layout.height, row.width(), 0.016 * layout.height)
        .TextAlign(ui::Anchor::MiddleLeft)
        .PaddingLeft(4)
        .ShrinkText();
    caption->SetEnabled(!table.activity.busy);

    const int middle = MeldFold::FoldedMiddle(meld);
    for (int position = 0; position < count; ++position) {
        // A folded meld shows just its first, middle and last card. The others get no element and
        // no entry in cardViews here, so code that looks up a meld card by id must cope with
        // finding none.
        if (folded && position != 0 && position != middle && position != count - 1) continue;
        const int id = meld.cards[position];
        drawn.cardViews[id] = TableWidgets::Card(layer, table.art.Card(id), layout.MeldCardRect(o, index, id),
                                                 {.angle = MeldAngle, .click = tap});
    }
    if (folded) TableEffects::BurracoRibbon(layer, row, 0.025 * layout.height, table.round.Session().MeldBonus(index));
    // Tags belong to the overview, so in the normal view the work ends here.
    if (!layout.overview) return;
    const auto tag = TableHud::MeldTag(layer, row, layout.Unit(), TableOverview::Notation(meld), folded ? "" : size,
                                       TableOverview::RedSuit(meld));
    // The tag goes into two lists: upright, which it shares with the seat chips, and meldTags,
    // which holds tags alone.
    drawn.upright.push_back(tag);
    drawn.meldTags.push_back(tag);
}

} // namespace

void RenderMelds(TableContext& table, const TableCommands& commands) {
    const ObservationDto& o = table.round.Observation();
    TableScene& scene = table.scene;
    const int pages = MeldPages(o);
    // The layout is given the larger team's count before it is asked for any header or row: with 4
    // and 6 melds it gets 6.
    scene.layout.teamMelds = std::max(TeamMeldCount(o, 0), TeamMeldCount(o, 1));
    // The stored page may lie past the end after the melds have changed: with 2 pages, page 3
    // becomes 1. std::clamp needs an upper bound of at least 0, so MeldPages must return 1 or more
    // even without melds.
    scene.tablePage = std::clamp(scene.tablePage, 0, pages - 1);
    for (int team = 0; team < TeamCount; ++team) RenderTeamHeader(table, commands, team, pages);

    std::vector<std::pair<ui::ElementPtr, QRectF>> attachHints;
    for (int index = 0; index < std::ssize(o.melds); ++index) {
        const int page = MeldPageOf(o, index);
        // A meld on a hidden page is skipped whole, so it leaves no drop target that could catch a
        // card.
        if (!scene.layout.overview && page != scene.tablePage) continue;
        // In the overview the first page stays in the table world and later pages go to the
        // overview layer.
        const auto& layer = scene.layout.overview && page > 0 ? scene.drawn.overviewLayer : scene.drawn.tableWorld;
        const QRectF target = Grown(scene.layout.MeldRect(o, index), TargetMargin);
        const ui::Action tap = [&commands, index] { commands.tapMeld(index); };
        // A shown meld is a drop target whether or not a card fits it; the aura below is what
        // depends on the offers.
        scene.drawn.dropTargets.push_back({target, {CardDropZone::Meld, index}});
        if (!table.AttachOffers(index).empty()) {
            // The aura is added before the meld, so that the cards drawn next lie over it.
            TableEffects::AttachAura(layer, target, tap);
            attachHints.emplace_back(layer, target);
        }
        RenderMeld(table, layer, index, tap);
    }
    // Last, because each reaches into the row below its own.
    for (const auto& [layer, target] : attachHints) TableEffects::AttachHint(layer, target);
}

} // namespace burraco
