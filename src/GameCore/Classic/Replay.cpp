/*
 * Records a classic round by its moves alone and plays it back under fingerprint checks. The
 * recorder holds the first state, the current state and the moves. An export steps through the
 * moves again from the first state, and playback takes the same path against the exported
 * fingerprints, stopping at the first that differs.
 */
#include "GameCore/Classic/Replay.h"

#include "GameCore/Classic/GameEngine.h"

#include <fmt/core.h>

namespace burraco {

void ReplayRecorder::Apply(const GameAction& action) {
    state_ = GameEngine::Apply(std::move(state_), action);
    // Comes after the engine call, so a refusal throws before the move can enter the list.
    actions_.push_back(action);
}

ReplayDto ReplayRecorder::Export() const {
    ReplayDto replay{.initialState = initial_.Data(), .stateHashes = {initial_.Fingerprint()}};
    for (GameState state = initial_; const GameAction& action : actions_) {
        state = GameEngine::Apply(std::move(state), action);
        replay.actions.push_back(action.ToDto());
        replay.stateHashes.push_back(state.Fingerprint());
    }
    return replay;
}

GameState Replay::Play(const ReplayDto& replay) {
    // The initial state has a fingerprint too, so 3 actions need 4.
    if (replay.version != 1 || replay.stateHashes.size() != replay.actions.size() + 1)
        throw ArgumentError("Unsupported or malformed replay.");

    GameState state = GameState::Restore(replay.initialState);
    if (state.Fingerprint() != replay.stateHashes[0])
        throw InvalidOperationError("Replay divergence at initial state.");
    for (std::size_t index = 0; index < replay.actions.size(); ++index) {
        state = GameEngine::Apply(std::move(state), GameAction::FromDto(replay.actions[index]));
        if (state.Fingerprint() != replay.stateHashes[index + 1])
            throw InvalidOperationError(fmt::format("Replay divergence at action {}.", index));
    }
    return state;
}

} // namespace burraco
