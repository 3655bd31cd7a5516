#pragma once

#include "App/TablePlayback.h"
#include "Coach/OnboardRerivPolicy.h"
#include "Coach/Server/CoachAnalysisContext.h"

namespace burraco {

/// The "AI move" button: picks a move for the person and plays it as theirs.
///
/// With the server coach the server alone decides, and any failure plays nothing. Without it the on-device policy
/// does, and the baseline player stands in for that. An answer for a position that has gone is dropped.
class CoachMove {
public:
    CoachMove(TableContext& table, TablePlayback& playback);

    /// Whether the button is enabled.
    bool Ready() const;
    /// Returns at once. Ignored unless ready, and while a move is being worked out.
    void Start();
    /// Gives up the move that is being worked out, if any.
    void Cancel();

    /// For a moment after each of the coach's moves, so that a double tap does not play two.
    bool Guarded() const { return guard_ != nullptr; }
    /// Plays the move and raises the guard.
    void Play(const GameAction& action);

private:
    using Choice = Task<std::optional<GameAction>>;

    bool GatewayCoachAvailable() const;
    /// Null when the model cannot be used.
    OnboardRerivPolicy* Policy();
    /// Nothing has happened since `start`, and nothing is in the way of a move.
    bool Undisturbed(const TableMoment& start) const;

    Task<> WorkOut(std::stop_token token);
    Choice AskServer(TableMoment start, std::stop_token token);
    Choice AskDevice(TableMoment start, std::stop_token token);

    TableContext& table_;
    TablePlayback& playback_;
    std::optional<OnboardRerivPolicy::Creation> policy_;
    Subscription policyWarmUp_;
    Subscription guard_;
    bool analyzing_ = false;
    Lifetime request_;
    Lifetime lifetime_;
};

} // namespace burraco
