#pragma once

#include "Contracts/TableDocuments.h"

#include <span>

namespace burraco {

class GameState;

/// One team's final score under the classic rules. The penalties are positive numbers.
struct ScoreBreakdown {
    int meldCards = 0;
    int burracoBonus = 0;
    int closingBonus = 0;
    int handPenalty = 0;
    int pozzettoPenalty = 0;

    int Total() const { return meldCards + burracoBonus + closingBonus - handPenalty - pozzettoPenalty; }
};

namespace Scoring {

/// A meld's cards and its bonus.
int MeldPoints(const MeldDto& meld);
/// What the team's melds are worth: its score while the round runs.
int PublicPoints(std::span<const MeldDto> melds, int team);

/// Raises `InvalidOperationError` before the round has ended and `OutOfRangeError` for a team other than 0 and 1.
ScoreBreakdown Calculate(const GameState& state, int team);
/// The score if the round ended now without a closing.
ScoreBreakdown AtStockExhaustion(const GameState& state, int team);

} // namespace Scoring

} // namespace burraco
