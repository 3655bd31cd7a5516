#pragma once

#include "GameCore/Reriv/RerivGameState.h"
#include "GameCore/Reriv/RerivMove.h"

namespace burraco {

/// A round that anyone can play again and verify.
struct RerivReplay {
    StateV3Dto initial;
    std::vector<ActionV3Dto> actions;
    std::string finalFingerprint;
    /// The round had not ended after the last action.
    bool truncated = false;

    /// The final state. Raises the engine's error for a bad state or action, and `InvalidOperationError` when the
    /// round does not end as recorded.
    RerivGameState Replay() const;

    static void Members(auto& self, auto& member) {
        member("initial", self.initial);
        member("actions", self.actions);
        member.Optional("final_fingerprint", self.finalFingerprint);
        member.Optional("truncated", self.truncated);
    }
};

/// A round in progress that remembers its moves.
class RerivRecorder {
public:
    explicit RerivRecorder(const RerivGameState& initial) : initial_(initial), state_(initial) {}

    const RerivGameState& State() const { return state_; }
    int MoveCount() const { return static_cast<int>(moves_.size()); }

    /// For one of the current state's legal moves.
    void ApplyLegal(const RerivMove& move);
    RerivReplay Export() const;

private:
    RerivGameState initial_;
    RerivGameState state_;
    std::vector<RerivMove> moves_;
};

} // namespace burraco
