/*
 * Builds named factories that create a fresh agent from a seed, and picks one from a textual spec.
 * Options are checked when the factory is made, so a bad setting fails there and not at the first
 * agent.
 */
#include "GameAI/Classic/AgentFactories.h"

#include "GameAI/Classic/ExploringHeuristicAgent.h"

#include <fmt/core.h>

namespace burraco {

AgentFactory RandomAgentFactory() {
    return {"random", [](std::uint64_t seed) {
                // Each agent owns its random source, so agents made from one factory don't disturb
                // each other's draws.
                return std::make_shared<RandomLegalAgent>(std::make_unique<SeededRandom>(seed));
            }};
}

AgentFactory HeuristicAgentFactory() {
    return {"heuristic", [](std::uint64_t) { return std::make_shared<HeuristicAgent>(); }};
}

AgentFactory ExploringHeuristicAgentFactory(double tau) {
    ExploringHeuristicAgent::RequireTau(tau);
    return {AgentFactories::ExplorePrefix + ExploringHeuristicAgent::FormatTau(tau),
            [tau](std::uint64_t seed) { return std::make_shared<ExploringHeuristicAgent>(tau, SeededRandom(seed)); }};
}

AgentFactory MonteCarloAgentFactory(const MonteCarloOptions& options, const MonteCarloHooks& hooks) {
    hooks.Validate(options);
    // Options and hooks are captured by value, so the factory can outlive the caller's objects.
    return {options.Spec(),
            [options, hooks](std::uint64_t seed) { return std::make_shared<MonteCarloAgent>(options, seed, hooks); }};
}

AgentFactory AgentFactories::Parse(std::string_view spec) {
    if (spec == "random") return RandomAgentFactory();
    if (spec == "heuristic") return HeuristicAgentFactory();
    if (spec.starts_with(MonteCarloOptions::Prefix)) return MonteCarloAgentFactory(MonteCarloOptions::Parse(spec));
    // Text without the prefix becomes empty, and a tau that can't be read falls through to the
    // error below.
    if (const std::optional<double> tau =
            AgentSpecs::PositiveNumber(AgentSpecs::After(ExplorePrefix, spec).value_or("")))
        return ExploringHeuristicAgentFactory(*tau);
    throw ArgumentError(fmt::format("Unknown agent spec '{}'; expected {}.", spec, Specs), "spec");
}

} // namespace burraco
