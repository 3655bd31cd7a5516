/*
 * Scores both teams from the position. Melds always count; an ended round also subtracts hands and
 * unplayed pots, and a closing adds its bonus to that same result.
 */
#include "GameCore/Brazil/BrazilScoring.h"

#include "GameCore/Brazil/BrazilMeldRules.h"

namespace burraco::BrazilScoring {
namespace {

constexpr int ClosingBonus = 100;
constexpr int UnplayedPotPenalty = 100;

TeamScores TablePoints(const BrazilPosition& position) {
    TeamScores scores{};
    for (const BrazilMeld& meld : position.melds) scores[meld.Team()] += MeldPoints(meld, *position.profile);
    return scores;
}

} // namespace

int CardPoints(int card) {
    return BrazilProfile::CardPoints(card);
}

int CardPoints(CardSet cards) {
    int points = 0;
    for (int card : cards) points += CardPoints(card);
    return points;
}

int MeldPoints(const BrazilMeld& meld, const BrazilProfile& profile) {
    return CardPoints(meld.Cards()) + BrazilMeldRules(profile).Bonus(meld);
}

TeamScores Calculate(const BrazilGameState& state) {
    if (!state.IsTerminal()) return TablePoints(state.Data());
    TeamScores scores = AtStockExhaustion(state);
    // A team that closes while its own pot is still covered gains 100 here and has already lost
    // 100 for the unplayed pot, so the two cancel out.
    if (state.TerminalReason() == TerminalReason::Closed) scores[state.Data().closingTeam] += ClosingBonus;
    return scores;
}

TeamScores AtStockExhaustion(const BrazilGameState& state) {
    const BrazilPosition& position = state.Data();
    TeamScores scores = TablePoints(position);
    for (int seat = 0; seat < SeatCount; ++seat) scores[TeamOf(seat)] -= CardPoints(position.hands[seat]);

    // A pot that is still covered has not been played.
    std::array<bool, TeamCount> playedPot{};
    for (const BrazilPotDto& pot : position.pots) {
        if (pot.status == BrazilPotStatus::Released) playedPot[TeamOf(pot.recipient)] = true;
    }
    // A team that never received a pot pays the same as one whose pot is still covered. Melds
    // worth 250, hands worth 30 and no released pot give 250 - 30 - 100 = 120.
    for (int team = 0; team < TeamCount; ++team) scores[team] -= playedPot[team] ? 0 : UnplayedPotPenalty;
    return scores;
}

} // namespace burraco::BrazilScoring
