#pragma once

#include "GameAI/Classic/MonteCarloAgent.h"

namespace burraco {

struct MonteCarloSelection {
    /// All the classes of the decision.
    int classCount = 0;
    /// Those worth searching, in the order of their actions' keys.
    std::vector<MonteCarloCandidateReport> candidates;

    /// Ranks the classes by the prior or the heuristic and keeps the top ones, and always one that ends the turn.
    /// Raises `ArgumentError` for bad scores from the prior.
    static MonteCarloSelection From(const DecisionV2Dto& decision, std::span<const GameAction> legalActions,
                                    const MonteCarloOptions& options, const MonteCarloHooks& hooks);
};

} // namespace burraco
