#pragma once

#include "Contracts/ClassicDocumentsV2.h"
#include "GameCore/Classic/PublicLog.h"

namespace burraco {

/// A classic round kept together with its public log.
class TrackedGame {
public:
    /// Raises `ArgumentError` unless the log leads to the state. The empty log leads to a fresh deal.
    explicit TrackedGame(const GameState& state, PublicLog log = {});
    static TrackedGame New(std::uint64_t seed, const RuleProfile& rules = RuleProfile::Experimental);

    const GameState& State() const { return state_; }
    const PublicLog& Log() const { return log_; }

    /// A move that the engine refuses changes nothing.
    void Apply(const GameAction& action);

    ObservationV2Dto ObserveV2(int viewer) const;
    /// The fact-complete decision of the seat to act.
    DecisionV2Dto DecisionV2() const;

private:
    GameState state_;
    PublicLog log_;
};

} // namespace burraco
