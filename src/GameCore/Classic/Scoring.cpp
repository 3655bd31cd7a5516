/*
 * Adds up a classic team's points from its melds, the cards left in hand and the flat closing and
 * pozzetto amounts. The final score is the stock exhaustion score plus the bonus for the team that
 * closed, so the two cannot drift apart.
 */
#include "GameCore/Classic/Scoring.h"

#include "GameCore/CardCodes.h"
#include "GameCore/Classic/GameState.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Seats.h"

namespace burraco::Scoring {
namespace {

constexpr int ClosingBonus = 100;
constexpr int PozzettoPenalty = 100;

} // namespace

int MeldPoints(const MeldDto& meld) {
    return CardCodes::TotalPoints(meld.cards) + MeldRules::Bonus(meld);
}

int PublicPoints(std::span<const MeldDto> melds, int team) {
    int points = 0;
    for (const MeldDto& meld : melds) points += meld.team == team ? MeldPoints(meld) : 0;
    return points;
}

ScoreBreakdown Calculate(const GameState& state, int team) {
    if (!state.IsTerminal()) throw InvalidOperationError("Final scoring is only available at round end.");
    ScoreBreakdown score = AtStockExhaustion(state, team);
    if (state.Data().closingTeam == team) score.closingBonus = ClosingBonus;
    return score;
}

ScoreBreakdown AtStockExhaustion(const GameState& state, int team) {
    if (!IsTeam(team)) throw OutOfRangeError("There is no such team.", "team");

    const StateDto& data = state.Data();
    ScoreBreakdown score;
    for (const MeldDto& meld : data.melds) {
        if (meld.team != team) continue;
        score.meldCards += CardCodes::TotalPoints(meld.cards);
        score.burracoBonus += MeldRules::Bonus(meld);
    }
    // The team number doubles as the seat of one of its players, and the partner's seat completes
    // the pair.
    score.handPenalty = CardCodes::TotalPoints(data.hands[team]) + CardCodes::TotalPoints(data.hands[PartnerOf(team)]);
    // Due only when the other team, 1 - team, has taken its pozzetto; if neither has, nobody pays.
    if (!data.pozzettoTaken[team] && data.pozzettoTaken[1 - team]) score.pozzettoPenalty = PozzettoPenalty;
    return score;
}

} // namespace burraco::Scoring
