#include "GameCore/Reriv/RerivScoring.h"

namespace burraco::RerivScoring {
namespace {

constexpr int MissedPotPenalty = 100;
constexpr int ClosingBonus = 100;

TeamScores MeldScores(const RerivTable& table) {
    TeamScores scores{};
    for (const RerivMeld& meld : table.melds) scores[meld.Team()] += meld.CardPoints() + table.rules.Bonus(meld);
    return scores;
}

} // namespace

TeamScores Calculate(const RerivPosition& position) {
    const RerivTable& table = position.table;
    if (table.terminalReason == TerminalReason::None) return MeldScores(table);
    if (table.terminalReason == TerminalReason::Stallo && table.rules.StalloScoring() == StalloScoringV3::Unresolved)
        throw InvalidOperationError("Unresolved stallo scoring cannot publish a scored terminal state.");

    TeamScores scores = AtStockExhaustion(position);
    if (table.terminalReason == TerminalReason::Closed) scores[table.ClosingTeam()] += ClosingBonus;
    return scores;
}

TeamScores AtStockExhaustion(const RerivPosition& position) {
    TeamScores scores = MeldScores(position.table);
    for (int seat = 0; seat < SeatCount; ++seat) scores[TeamOf(seat)] -= CardCodes::TotalPoints(position.HeldBy(seat));
    for (int team = 0; team < TeamCount; ++team)
        if (!position.table.TookPot(team) && position.table.TookPot(1 - team)) scores[team] -= MissedPotPenalty;
    return scores;
}

} // namespace burraco::RerivScoring
