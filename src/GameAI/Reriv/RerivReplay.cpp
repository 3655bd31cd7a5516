/*
 * Records a RERiv round as it is played and plays it again from its first state. The recorder
 * advances its state and move list together, and its export carries the fingerprint that the
 * replay must reach.
 */
#include "GameAI/Reriv/RerivReplay.h"

#include "GameCore/Reriv/RerivEngine.h"

namespace burraco {

RerivGameState RerivReplay::Replay() const {
    RerivGameState state = RerivGameState::Restore(initial);
    for (const ActionV3Dto& action : actions) state = RerivEngine::Apply(state, action);
    // A round has either ended or been truncated, so equal flags contradict each other.
    if (state.Fingerprint() != finalFingerprint || state.IsTerminal() == truncated)
        throw InvalidOperationError("Replay result mismatch.");
    return state;
}

void RerivRecorder::ApplyLegal(const RerivMove& move) {
    state_ = RerivEngine::ApplyLegal(state_, move);
    moves_.push_back(move);
}

RerivReplay RerivRecorder::Export() const {
    RerivReplay replay{.initial = initial_.ExportFullState(),
                       .finalFingerprint = state_.Fingerprint(),
                       .truncated = !state_.IsTerminal()};
    for (const RerivMove& move : moves_) replay.actions.push_back(move.ToDto());
    return replay;
}

} // namespace burraco
