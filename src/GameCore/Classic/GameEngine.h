#pragma once

#include "GameCore/Actions.h"
#include "GameCore/Classic/GameState.h"

#include <span>
#include <vector>

namespace burraco {

/// The turns of the classic rules: draw or collect, open melds of exactly three cards and add single cards, discard.
/// The first empty hand of a team wins it a pot; after that a natural last discard, with a burraco, closes the round.
class GameEngine {
public:
    GameEngine() = delete;

    /// Every legal move once, in key order.
    static std::vector<GameAction> LegalActions(const GameState& state);
    static bool IsLegal(const GameState& state, const GameAction& action);
    /// Raises `InvalidOperationError` for a move that is not legal.
    static GameState Apply(const GameState& state, const GameAction& action);
    /// The same for a state that the caller gives up: its document is reused unless a copy of the state shares it.
    static GameState Apply(GameState&& state, const GameAction& action);

    static DecisionDto Decision(const GameState& state);
    static std::string DecisionFingerprint(const GameState& state);

    static bool HasBurraco(std::span<const MeldDto> melds, int team);
};

} // namespace burraco
