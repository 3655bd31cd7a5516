#pragma once

#include "GameCore/Actions.h"
#include "GameCore/Classic/GameState.h"

namespace burraco {

/// A classic round that remembers its moves.
class ReplayRecorder {
public:
    explicit ReplayRecorder(const GameState& state) : initial_(state), state_(state) {}

    const GameState& State() const { return state_; }
    int MoveCount() const { return static_cast<int>(actions_.size()); }
    /// A move that the engine refuses is not recorded.
    void Apply(const GameAction& action);
    /// Plays the round again for its fingerprints, so that recording costs no hashing.
    ReplayDto Export() const;

private:
    GameState initial_;
    GameState state_;
    std::vector<GameAction> actions_;
};

namespace Replay {

/// The final state of a classic replay. Raises `ArgumentError` for a malformed document and `InvalidOperationError`
/// for an illegal move or a fingerprint that differs.
GameState Play(const ReplayDto& replay);

} // namespace Replay

} // namespace burraco
