/*
 * Draws the visible page of the person's hand and the footer controls beneath it. Both steps take
 * the page from table.Fan(), so cards, arrows and page count agree. One card of the page is shown
 * on the table's single paper texture and the rest as plain card art; taps and drags go out
 * through the commands.
 */
#include "App/Render/RenderSteps.h"
#include "CardArt/PaperCardRenderer.h"
#include "Locale/CardLabel.h"
#include "Table/TableHud.h"
#include "Table/TableTexts.h"
#include "Widgets/TableWidgets.h"

#include <algorithm>

namespace burraco {
namespace {

using TableLocale::T;

/// The card that is shown as paper: the last selected one of the page, or else its last.
int FrontCard(const HandFan& fan, const HandSelection& selected) {
    // Searching from the back finds the last selected card first: with cards 4, 9, 15 and 22 and 9
    // and 15 selected, the result is 15, and with none selected it is 22. The fan must not be
    // empty, because back() is then undefined.
    const auto found = std::find_if(fan.cards.rbegin(), fan.cards.rend(),
                                    [&](const auto& pose) { return selected.Contains(pose.id); });
    return (found == fan.cards.rend() ? fan.cards.back() : *found).id;
}

} // namespace

void RenderHand(TableContext& table, const TableCommands& commands) {
    const HandFan fan = table.Fan();
    // The selection learns of the page before anything below asks it which cards are selected.
    table.selected.ChangePage(fan.page);
    if (fan.cards.empty()) return;

    const int front = FrontCard(fan, table.selected);
    // The paper is bound to its card before the loop takes its texture, and attached once that
    // card's element exists.
    table.paper->Bind(front, table.art.Card(front), table.selected.Contains(front));
    for (const auto& [id, rect, angle] : fan.cards) {
        // The tap handler copies the id, since it runs long after this loop has ended.
        const auto card =
            TableWidgets::Card(table.scene.drawn.stage, id == front ? table.paper->Texture() : table.art.Card(id), rect,
                               {.angle = angle,
                                .selected = table.selected.Contains(id),
                                .click = table.CardTap([&commands, id = id] { commands.select(id); }),
                                .shadow = CardShadowProfile::Held});
        if (id == front) table.paper->Attach(card, id, table.art.Card(id), angle);
        card->SetTooltip(CardLabel::Spoken(id));
        ui::Manipulator::Attach<CardDragManipulator>(card->Find<ui::Button>(), commands.cardDrag(id),
                                                     commands.handSwipe);
        // Later code finds a card's element by its id here, so a card on another page of the hand
        // gets no entry from this step.
        table.scene.drawn.cardViews[id] = card;
    }
}

void RenderHandControls(TableContext& table, const TableCommands& commands) {
    const HandFan fan = table.Fan();
    const TableLayout& layout = table.scene.layout;
    const auto& stage = table.scene.drawn.stage;
    const double u = layout.Unit();
    const bool enabled = !table.activity.busy;

    const auto arrow = [&](double x, int direction, const QString& tooltip) {
        const auto turn = table.Guarded([&commands, direction] { commands.turnHandPage(direction); });
        // The arrows depend on the busy state alone and stay live on the first and last page, so
        // turnHandPage has to deal with a step past either end.
        Enable(TableHud::PageArrow(stage, layout.FooterSlot(x, 0.1), u, direction > 0, turn, tooltip), enabled);
    };
    if (fan.pageCount > 1) {
        arrow(0.21, -1, T("Carte precedenti", "Previous cards"));
        arrow(0.69, 1, T("Carte successive", "Next cards"));
    }

    const QRectF middle = layout.FooterSlot(0.305, 0.39);
    const int selected = table.selected.Count();
    if (selected == 0) {
        // This counts the whole hand, not just the cards on the visible page.
        const int cards = static_cast<int>(table.round.Observation().ownHand.size());
        return TableHud::HandCount(stage, middle, u, TableTexts::Cards(cards), fan.page, fan.pageCount);
    }
    Enable(TableHud::SelectionChip(stage, middle, u,
                                   selected == 1 ? T("1 selezionata", "1 selected")
                                                 : TableLocale::F("{0} selezionate", "{0} selected", selected),
                                   table.Guarded([&commands] { commands.inspect(InspectionView::Selection); }),
                                   T("Esamina le carte selezionate", "Examine the selected cards")),
           enabled);
}

} // namespace burraco
