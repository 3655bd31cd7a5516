#pragma once

#include "GameCore/Brazil/BrazilAction.h"
#include "GameCore/Brazil/BrazilGameState.h"
#include "GameCore/SeededRandom.h"

#include <span>

namespace burraco {

/// A computer seat of the Brazilian engine.
class IBrazilAgent {
public:
    virtual ~IBrazilAgent() = default;

    virtual std::string Name() const = 0;
    /// The key of one of the candidates. Raises `ArgumentError` unless the decision is the acting seat's, by faces.
    virtual std::string Choose(const BrazilDecisionDto& decision, IRandomSource& random) = 0;
};

/// Picks uniformly, with one draw a choice.
class BrazilRandomAgent final : public IBrazilAgent {
public:
    std::string Name() const override { return "br-random-v1"; }
    std::string Choose(const BrazilDecisionDto& decision, IRandomSource& random) override;
};

/// Takes the candidate with the highest score, and of equals the one with the smallest key. It draws nothing.
class BrazilHeuristicAgent final : public IBrazilAgent {
public:
    std::string Name() const override { return "br-heuristic-v1"; }
    std::string Choose(const BrazilDecisionDto& decision, IRandomSource& random) override;

    /// Where in `legal`, the legal moves of a running round, the move of that choice stands. Far cheaper than building
    /// the decision: it leaves out the history and hashes only candidates that tie.
    static int ChooseMove(const BrazilGameState& state, std::span<const BrazilAction> legal);

    /// The check that every Brazilian agent makes of its decision.
    static void Validate(const BrazilDecisionDto& decision);
    static double Score(const BrazilObservationDto& observation, const BrazilCandidateDto& candidate);
};

} // namespace burraco
