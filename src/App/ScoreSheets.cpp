/*
 * Turns an observation of the round into the data of a score sheet, without drawing anything.
 * RunningScore gives the sheet during play, with both teams and their seats. RoundResult starts
 * from that same sheet and adds a new title and a verdict, so the two show the teams alike. Team 0
 * is the person's own side throughout.
 */
#include "App/ScoreSheets.h"

#include "GameCore/Seats.h"
#include "Locale/TableRuleChoices.h"
#include "Table/TableLayout.h"
#include "Table/TableTexts.h"

namespace burraco {
namespace {

using TableLocale::F;
using TableLocale::T;

ScorePlayer ScoreSeat(const ObservationDto& o, int seat) {
    const int cards = HandCountOf(o, seat);
    return {TableTexts::SeatName(seat), cards, TableTexts::Cards(cards)};
}

ScoreTeam TeamScore(const ObservationDto& o, int team) {
    const int points = o.scores.at(team);
    // The team number also serves as the seat number of its first member: team 1 lists seat 1 and
    // that seat's partner.
    return {
        .name = TableTexts::TeamCapitals(team),
        .members = TableTexts::SeatName(team) + " · " + TableTexts::SeatName(PartnerOf(team)),
        .pointsWord = points == 1 ? T("punto", "point") : T("punti", "points"),
        .points = points,
        .facts = {TableTexts::Melds(TeamMeldCount(o, team)),
                  TableLocale::Plural(TeamBurracoCount(o, team), "burraco", "burrachi", "burraco", "burracos"),
                  PotTakenBy(o, team) ? T("Pozzetto preso", "Pot taken") : T("Pozzetto da prendere", "Pot to take")},
        .players = {ScoreSeat(o, team), ScoreSeat(o, PartnerOf(team))},
        .ours = team == 0};
}

QString Ending(const ObservationDto& o) {
    switch (o.terminalReason) {
        // closingTeam is read just in this case; the other endings ignore it.
        case TerminalReason::Closed:
            return o.closingTeam == 0 ? T("Ha chiuso la nostra squadra", "Our team went out")
                                      : T("Ha chiuso la squadra avversaria", "The opponents went out");
        case TerminalReason::StockExhausted: return T("Il mazzo è finito", "The stock ran out");
        default: return T("La mano è finita", "The round is over");
    }
}

} // namespace

ScoreSheet RunningScore(const ObservationDto& o) {
    return {T("Il punteggio", "The score"),
            TableRuleChoices::For(o.ruleProfile).Name(),
            {TeamScore(o, 0), TeamScore(o, 1)}};
}

ScoreSheet RoundResult(const ObservationDto& o, ui::Action newRound) {
    // The lead is seen from team 0. Scores of 520 and 430 give 90 and a victory; the other way
    // round gives -90, which is shown as 90 points behind. At 0 the tie headline stays, the margin
    // remains unset and won is false.
    const int lead = o.scores.at(0) - o.scores.at(1);
    ScoreVerdict verdict{
        .headline = T("Pareggio", "A tie"), .ending = Ending(o), .won = lead > 0, .newRound = std::move(newRound)};
    if (lead > 0) {
        verdict.headline = T("Vittoria", "Victory");
        verdict.margin = F("{0} punti di vantaggio", "{0} points ahead", lead);
    } else if (lead < 0) {
        verdict.headline = T("Sconfitta", "Defeat");
        verdict.margin = F("{0} punti di distacco", "{0} points behind", -lead);
    }
    // The verdict is moved in last, because it carries the new round action along with the texts
    // built above.
    ScoreSheet sheet = RunningScore(o);
    sheet.title = T("Mano finita", "Round over");
    sheet.verdict = std::move(verdict);
    return sheet;
}

} // namespace burraco
