#pragma once

#include "GameCore/Reriv/RerivGameState.h"

/// Scores by team.
namespace burraco::RerivScoring {

using TeamScores = std::array<int, TeamCount>;

constexpr int CardPoints(int id) {
    return CardCodes::Points(id);
}

/// While the round runs: the melds with their bonuses. Once it has ended: less the cards still held and 100 for
/// missing a pot that the other team took, plus 100 for closing.
/// Raises `InvalidOperationError` for a stallo that the rules do not know how to score.
TeamScores Calculate(const RerivPosition& position);
/// The count if the round ended now without a closing.
TeamScores AtStockExhaustion(const RerivPosition& position);

inline TeamScores Calculate(const RerivGameState& state) {
    return Calculate(state.Position());
}

inline TeamScores AtStockExhaustion(const RerivGameState& state) {
    return AtStockExhaustion(state.Position());
}

} // namespace burraco::RerivScoring
