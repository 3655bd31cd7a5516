#pragma once

#include "GameCore/Brazil/BrazilGameState.h"

namespace burraco::BrazilScoring {

using TeamScores = std::array<int, TeamCount>;

/// Raises `OutOfRangeError` for an id that is no card.
int CardPoints(int card);
int CardPoints(CardSet cards);
/// A meld's cards and its bonus.
int MeldPoints(const BrazilMeld& meld, const BrazilProfile& profile);

/// What the melds are worth while the round runs; the final scores once it has ended.
TeamScores Calculate(const BrazilGameState& state);
/// The scores if the round ended now without a closing.
TeamScores AtStockExhaustion(const BrazilGameState& state);

} // namespace burraco::BrazilScoring
