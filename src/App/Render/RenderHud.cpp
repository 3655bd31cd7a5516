/*
 * Draws the information around the table: score bar, phase track, corner buttons, seats and the
 * button that centers the view. Everything is read afresh from the current observation and
 * session, so a redraw is what brings a change to the screen. The selected moves decide both the
 * marked phase and the prompt, and a pending offer of help changes the prompt and what the coach
 * button asks. Seat chips are also noted in the scene for later code.
 */
#include "App/Render/RenderSteps.h"
#include "Locale/ActionLabels.h"
#include "Table/TableHud.h"
#include "Table/TableLayout.h"
#include "Table/TableOverview.h"
#include "Table/TableTexts.h"

#include <algorithm>

namespace burraco {
namespace {

using TableLocale::T;

// Returns an index into the phase names Draw, Meld and Discard: 0, 1 or 2. It is -1 while another
// seat plays and 3, past the last name, once the round is over. In the play phase the step is 1
// until the selection leaves exactly one move and that move is a discard; two possible discards
// still give 1.
int PhaseStep(const TableRound& round, std::span<const GameAction> matching) {
    if (round.Session().IsTerminal()) return 3;
    if (!round.HumanTurn()) return -1;
    if (round.Observation().phase == Phase::Draw) return 0;
    return matching.size() == 1 && matching.front().Kind() == ActionKind::Discard ? 2 : 1;
}

// The tests run from the widest state to the narrowest, and each relies on those before it. Below
// the three opponent and partner cases, the person is taken to be the one to move.
QString PhasePrompt(const TableContext& table, std::span<const GameAction> matching) {
    const ObservationDto& o = table.round.Observation();
    if (table.round.Session().IsTerminal())
        return T("Mano finita · guarda il risultato", "Round over · see the result");
    if (o.currentPlayer == 1) return T("Gioca l'avversario a sinistra", "The left opponent is playing");
    if (o.currentPlayer == 2) return T("Gioca il tuo socio", "Your partner is playing");
    if (o.currentPlayer == 3) return T("Gioca l'avversario a destra", "The right opponent is playing");
    if (o.phase == Phase::Draw) {
        return T("Tocca a te: pesca dal mazzo o raccogli gli scarti",
                 "Your turn: draw from the stock or pick up the discards");
    }
    // An empty selection is tested before an empty list of moves, so the person is asked to tap
    // cards rather than told that none of them can be played.
    if (table.selected.Count() == 0)
        return T("Tocca le carte da calare o quella da scartare", "Tap the cards to meld, or the one to discard");
    if (matching.empty()) return T("Con queste carte non c'è una mossa", "There is no move with these cards");
    if (matching.size() == 1) return ActionLabels::Describe(matching.front(), o.melds);
    return T("Più mosse possibili: scegli qui sotto", "Several moves possible: choose below");
}

void RenderScoreBar(TableContext& table, const TableCommands& commands) {
    const ObservationDto& o = table.round.Observation();
    // at() throws if the observation holds fewer scores or hand counts than there are teams and
    // seats, so both lists must be complete here.
    TableHud::Score score{{TableTexts::TeamName(0), TableTexts::TeamName(1)}, {o.scores.at(0), o.scores.at(1)}};
    for (int seat = 0; seat < SeatCount; ++seat) {
        score.names[seat] = TableTexts::SeatName(seat);
        score.hands[seat] = o.handCounts.at(seat);
    }
    const auto bar = TableHud::Scoreboard(table.scene.drawn.stage, table.scene.layout.ScoreBar(),
                                          table.scene.layout.Unit(), score, table.Guarded(commands.showScore),
                                          T("Punteggio e carte al tavolo", "Score and cards at the table"));
    // The scores stay readable while the others play.
    bar->Restyle().Opacity(1);
    bar->SetEnabled(!table.activity.busy);
}

void RenderPhaseTrack(TableContext& table, const TableCommands& commands) {
    // The moves are looked up once and shared, so step and prompt agree: a single matching discard
    // marks step 2 and is also the move that the prompt describes.
    const auto matching = table.SelectedMoves();
    TableHud::Turn turn{.step = PhaseStep(table.round, matching),
                        .names = {T("Pesca", "Draw"), T("Cala", "Meld"), T("Scarta", "Discard")},
                        .prompt = PhasePrompt(table, matching),
                        .enabled = !table.activity.busy};
    // An offer of help replaces the prompt whatever the phase, but leaves the step as it is. The
    // help action stays unset at other times.
    if (table.proactive.Offered()) {
        turn.prompt = T("Vuoi un aiuto con la mano? Tocca qui", "Want help with your hand? Tap here");
        turn.help = table.Guarded([&commands] { commands.showCoach(std::nullopt); });
    }
    TableHud::TurnRail(table.scene.drawn.stage, table.scene.layout.PhaseTrack(), table.scene.layout.Unit(), turn);
}

void RenderCorners(TableContext& table, const TableCommands& commands) {
    const TableLayout& layout = table.scene.layout;
    const auto& stage = table.scene.drawn.stage;
    const bool offeringHelp = table.proactive.Offered();
    // Whether help is offered is fixed when the button is drawn, so a press does what the button
    // showed. The selection is read at the press, so the question fits the cards selected by then.
    const auto openCoach = table.Guarded([&table, &commands, offeringHelp] {
        if (!offeringHelp) return commands.showCoach(std::nullopt);
        commands.showCoach(table.selected.Count() > 0 ? T("Spiegami la selezione", "Explain my selection")
                                                      : T("Cosa posso giocare?", "What can I play?"));
    });
    Enable(TableHud::CornerButton(stage, layout.FooterSlot(0.035, 0.15), layout.Unit(),
                                  {"Coach", "coach", true, openCoach}, offeringHelp),
           !table.activity.busy);
    Enable(TableHud::CornerButton(stage, layout.FooterSlot(0.805, 0.16), layout.Unit(),
                                  {T("Opzioni", "Options"), "gear", false, table.Guarded(commands.showSettings)}),
           !table.activity.busy);
}

} // namespace

void RenderHud(TableContext& table, const TableCommands& commands) {
    RenderScoreBar(table, commands);
    RenderPhaseTrack(table, commands);
    RenderCorners(table, commands);
}

void RenderSeats(TableContext& table) {
    const ObservationDto& o = table.round.Observation();
    const TableLayout& layout = table.scene.layout;
    auto& drawn = table.scene.drawn;
    // The loop uses unchecked indexing, so it is held to the shorter of the two sizes and a short
    // list just draws fewer seats.
    const int seats = std::min(static_cast<int>(o.handCounts.size()), SeatCount);
    for (int seat = 0; seat < seats; ++seat) {
        const auto place = layout.Seat(seat);
        const int count = o.handCounts[seat];
        const bool person = seat == LocalTableSession::HumanSeat, lastCard = count == 1;
        // The person's own seat gets a chip but no fan, because that hand is drawn face up in its
        // own step.
        if (!person) {
            TableHud::SeatFan(drawn.overviewLayer, place.fan, TableOverview::SeatAngle(seat), table.art.Back(seat),
                              count, layout.SeatCardWidth());
        }
        QString note = PotTakenBy(o, TeamOf(seat)) ? T("Pozzetto preso", "Pot taken") : QString();
        // The last card outranks the pot: a seat with one card whose team has taken the pot shows
        // "Last card".
        if (lastCard) note = T("Ultima carta", "Last card");
        // Once the round is over no seat is marked active, even though currentPlayer still has a
        // value.
        const bool active = seat == o.currentPlayer && !table.round.Session().IsTerminal();
        drawn.upright.push_back(TableHud::SeatChip(drawn.overviewLayer, place.chip, layout.Unit(),
                                                   {TableTexts::SeatName(seat), count, active, note, lastCard}));
        // This takes the chip just added, so it must stay directly after the push_back.
        if (person) drawn.nearSeat = drawn.upright.back();
    }
}

void RenderCenterButton(TableContext& table, const TableCommands& commands) {
    const TableLayout& layout = table.scene.layout;
    const double w = layout.width, h = layout.height;
    // In the overview the button sits at the right under the phase track, otherwise just below the
    // top of the piles. On a table of 1000 by 2000 it is 120 by 150 and starts at x = 835 or x =
    // 505.
    const QPointF corner = layout.overview ? QPointF(0.835 * w, layout.PhaseTrack().bottom() + 0.012 * h)
                                           : QPointF(0.505 * w, layout.PileTop() + 0.022 * h);
    const QString label = T("Centra", "Center");
    TableHud::MedallionButton(table.scene.drawn.stage, {corner, QSizeF(0.12 * w, 0.075 * h)}, layout.Unit(),
                              {label, "center", false, table.Guarded(commands.centerView)}, true, label);
}

} // namespace burraco
