/*
 * Draws the coach medallion and the one set of buttons that fits the state of the round: result
 * and new round, draw, play, or none while another seat is to move. The handlers go through
 * table.Guarded, and the buttons are disabled while the table is busy. The possible moves come
 * from the table context and leave through commands.offer, so a press hands a move on and nothing
 * here changes the round itself.
 */
#include "App/Render/RenderSteps.h"
#include "Locale/ActionLabels.h"
#include "Table/Geometry.h"
#include "Table/TableHud.h"
#include "Widgets/FormWidgets.h"

namespace burraco {
namespace {

using TableLocale::T;
using TableWidgets::IconOptions;

/// Builds the buttons of the bar under the piles.
struct ActionBar {
    // layout and u take their values from table through default initialisers, so table must stay
    // declared before them.
    TableContext& table;
    const TableCommands& commands;
    const TableLayout& layout = table.scene.layout;
    double u = layout.Unit();

    ui::ButtonPtr IconButton(const QRectF& slot, const QString& text, TableGlyph glyph, ui::Action clicked,
                             bool enabled, const IconOptions& options) const {
        auto button = TableWidgets::IconControl(table.scene.drawn.stage, text, glyph, table.Guarded(std::move(clicked)),
                                                u, options);
        button->Restyle().At(slot).MinWidth(52 * u).MinHeight(52 * u);
        Enable(button, enabled && !table.activity.busy);
        return button;
    }

    ui::ButtonPtr MoveButton(const QRectF& slot, const QString& text, TableGlyph glyph,
                             const std::vector<GameAction>& moves, const IconOptions& options) const {
        // The moves are copied because the list may be gone before the button is pressed. The
        // offer command is held by reference, which works because the commands outlive the redraw.
        // An empty list leaves the button disabled.
        return IconButton(
            slot, text, glyph, [&offer = commands.offer, moves] { offer(moves); }, !moves.empty(), options);
    }

    void RoundOver() const {
        IconButton(layout.ActionSlot(0.035, 0.38), T("Risultato", "Result"), TableGlyph::Inspect, commands.showResult,
                   true, {});
        const QRectF slot = Grown(layout.ActionSlot(0.44, 0.525), -3 * u);
        // The height is given in layout units because u is passed as well: a slot 60 high at u =
        // 0.5 gives 120.
        const auto again = FormWidgets::Primary(table.scene.drawn.stage, T("Nuova mano", "New round"),
                                                table.Guarded(commands.playAgain), u, slot.height() / u, true);
        again->Restyle().At(slot).Radius(slot.height() / 2).Opacity(1);
        again->SetEnabled(!table.activity.busy);
    }

    void DrawPhase() const {
        auto draws = table.PileActions(Pile::Stock);
        // Several ways to draw are cut down to one, so that offer plays it at once instead of
        // asking. A tap on the stock card likewise offers just the first.
        if (draws.size() > 1) draws.resize(1);
        MoveButton(layout.ActionSlot(0.035, 0.455), T("Pesca", "Draw"), TableGlyph::Draw, draws,
                   {.accent = true, .count = QString::number(table.round.Observation().stockCount)});
        MoveButton(layout.ActionSlot(0.51, 0.455), T("Raccogli", "Pick up"), TableGlyph::Collect,
                   table.PileActions(Pile::Discard), {.count = QString::number(table.round.Session().DiscardCount())});
    }

    void PlayPhase() const {
        const auto matching = table.SelectedMoves();
        // The four slots start at 0.03, 0.267, 0.504 and 0.741 and are 0.226 wide, which leaves a
        // gap of 0.011 between neighbours.
        const auto slotAt = [this](int place) { return layout.ActionSlot(0.03 + 0.237 * place, 0.226); };
        const auto choice = [&](int place, const QString& text, TableGlyph glyph, ActionKind kind) {
            auto moves = matching;
            std::erase_if(moves, [kind](const GameAction& action) { return action.Kind() != kind; });
            // True when the matching moves are all of this kind: three melds accent Meld, while
            // two melds and a discard accent nothing.
            const bool onlyChoice = !moves.empty() && moves.size() == matching.size();
            const auto button =
                MoveButton(slotAt(place), text, glyph, moves, {.vertical = true, .accent = onlyChoice, .pill = true});
            if (moves.size() == 1)
                button->SetTooltip(ActionLabels::Describe(moves.front(), table.round.Observation().melds));
        };
        choice(0, T("Cala", "Meld"), TableGlyph::Games, ActionKind::CreateMeld);
        choice(1, T("Attacca", "Add"), TableGlyph::Play, ActionKind::ExtendMeld);
        choice(2, T("Scarta", "Discard"), TableGlyph::Discard, ActionKind::Discard);
        IconButton(slotAt(3), T("Annulla", "Undo"), TableGlyph::Undo, commands.clearSelection,
                   table.selected.Count() > 0, {.vertical = true, .pill = true});
    }
};

} // namespace

void RenderActions(TableContext& table, const TableCommands& commands) {
    const TableLayout& layout = table.scene.layout;
    const QRectF medallion(0, layout.PileTop() + 0.004 * layout.height, 0.16 * layout.width, 0.104 * layout.height);
    // An unset coachMoveReady counts as not ready, since calling an empty std::function would
    // throw.
    TableHud::MedallionButton(table.scene.drawn.stage, medallion, layout.Unit(),
                              {T("Mossa AI", "AI move"), "spark", true, table.Guarded(commands.playCoachMove)},
                              commands.coachMoveReady && commands.coachMoveReady());

    const ActionBar bar{table, commands};
    // The end of the round is tested before the turn, so the result buttons appear whoever is
    // recorded as the player to move.
    if (table.round.Session().IsTerminal()) return bar.RoundOver();
    if (!table.round.HumanTurn()) return;
    table.round.Observation().phase == Phase::Draw ? bar.DrawPhase() : bar.PlayPhase();
}

} // namespace burraco
