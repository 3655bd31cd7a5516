#pragma once

#include "GameCore/Brazil/BrazilAction.h"
#include "GameCore/Brazil/BrazilGameState.h"

namespace burraco {

/// Whether a decision gets its key, which costs a hash of the whole document.
enum class DecisionKey { Skipped, Computed };

/// The acting seat's decision in one state, with the first legal move of each candidate.
class BrazilActingBundle {
public:
    /// An ended round gives a bundle without candidates.
    BrazilActingBundle(const BrazilGameState& state, PublicHistory history, DecisionKey key);
    /// Raises `InvalidOperationError` for an ended round.
    static BrazilActingBundle Create(const BrazilGameState& state, PublicHistory history, DecisionKey key);

    const BrazilDecisionDto& Decision() const& { return decision_; }
    BrazilDecisionDto Decision() && { return std::move(decision_); }
    int Count() const { return static_cast<int>(representatives_.size()); }
    /// The candidate's position, or -1.
    int IndexOf(std::string_view candidateKey) const;

    /// Both raise `ArgumentError` for a candidate that the bundle lacks and for any state but the one it came from.
    BrazilAction Resolve(const BrazilGameState& state, std::string_view candidateKey) const;
    BrazilAction Resolve(const BrazilGameState& state, int index) const;

private:
    BrazilGameState origin_;
    BrazilDecisionDto decision_;
    std::vector<BrazilAction> representatives_;
};

} // namespace burraco
