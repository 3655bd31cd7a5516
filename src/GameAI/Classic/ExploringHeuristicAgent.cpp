/*
 * Chooses moves by a softmax over the heuristic's utilities. Choose scores the candidates,
 * DrawUtility draws one of the scores, and Choose maps that score back to a move. Moves of equal
 * utility each add their weight to it, though only the one with the smallest key can be played.
 */
#include "GameAI/Classic/ExploringHeuristicAgent.h"

#include "Contracts/Errors.h"
#include "GameAI/AgentSpecs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace burraco {

double ExploringHeuristicAgent::RequireTau(double tau) {
    if (!std::isfinite(tau) || tau <= 0) throw OutOfRangeError("Tau must be a finite positive number.", "tau");
    return tau;
}

std::string ExploringHeuristicAgent::FormatTau(double tau) {
    const std::string brief = fmt::format("{:.15G}", tau);
    // For example, 0.1 survives 15 digits, while 1.0 / 3 does not and gets 17.
    return AgentSpecs::PositiveNumber(brief) == tau ? brief : fmt::format("{:.17G}", tau);
}

std::string ExploringHeuristicAgent::VersionAt(double tau) {
    return fmt::format("heuristic-explore-v1(tau={})", FormatTau(tau));
}

GameAction ExploringHeuristicAgent::Choose(const ObservationDto& observation,
                                           std::span<const GameAction> legalActions) {
    if (observation.viewer != observation.currentPlayer) throw ArgumentError("Observation is not the acting seat.");
    if (legalActions.empty()) throw InvalidOperationError("No legal action.");

    utilities_.clear();
    for (const GameAction& action : legalActions) utilities_.push_back(HeuristicAgent::Utility(observation, action));
    const double drawn = DrawUtility();

    const GameAction* chosen = nullptr;
    // The drawn value is an unchanged copy of one of the utilities, so comparing with == is exact
    // here.
    for (std::size_t index = 0; index < legalActions.size(); ++index)
        if (utilities_[index] == drawn && (!chosen || legalActions[index].Key() < chosen->Key()))
            chosen = &legalActions[index];
    return *chosen;
}

double ExploringHeuristicAgent::DrawUtility() {
    descending_ = utilities_;
    std::ranges::sort(descending_, std::greater());
    // Measuring from the best utility keeps the exponent at or below zero, so exp cannot overflow
    // and the best weight is 1. With tau 2, utilities 10 and 8 weigh 1 and about 0.37, so a target
    // below 1 draws 10.
    const auto weightOf = [&](double utility) { return std::exp((utility - descending_.front()) / tau_); };
    double total = 0;
    for (double utility : descending_) total += weightOf(utility);

    const double target = total * random_.NextUnit();
    double drawn = descending_.front();
    double reached = 0;
    for (double utility : descending_) {
        const double weight = weightOf(utility);
        // The utilities fall, so once a weight underflows to zero the rest are zero too. The last
        // value with a positive weight then stands.
        if (weight <= 0) break;
        drawn = utility;
        reached += weight;
        if (target < reached) break;
    }
    return drawn;
}

} // namespace burraco
