/*
 * Turns a spec text into a factory: a name and a function that makes a new agent from a seed.
 * Parse tries the exact names first, then the prefixes, and leaves the settings after a prefix to
 * their own parsers. Settings are read when the spec is parsed, so a bad one raises before any
 * agent is made.
 */
#include "GameAI/Reriv/RerivAgentFactories.h"

#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameAI/Reriv/RerivRandomAgents.h"

namespace burraco {
namespace {

constexpr char ExplorePrefix[] = "reriv-heuristic-explore:";

RerivAgentFactory Exploring(const RerivTemperatures& temperatures) {
    // The temperatures are captured by value, because the factory outlives the reference passed
    // in.
    return {ExplorePrefix + temperatures.Spec(), [temperatures](std::uint64_t seed) {
                return std::make_shared<RerivExploringHeuristicAgent>(temperatures, SeededRandom(seed));
            }};
}

} // namespace

RerivAgentFactory RerivMonteCarloAgentFactory(const RerivMonteCarloOptions& options,
                                              RerivMonteCarloAgent::Observer observer) {
    // Each agent gets its own copy of the observer, so one factory can make many agents that
    // report alike.
    return {options.Spec(), [options, observer = std::move(observer)](std::uint64_t seed) {
                return std::make_shared<RerivMonteCarloAgent>(options, seed, observer);
            }};
}

RerivAgentFactory RerivAgentFactories::Parse(std::string_view spec, RerivMonteCarloAgent::Observer monteCarloObserver) {
    if (spec == "reriv-random")
        return {std::string(spec),
                [](std::uint64_t seed) { return std::make_shared<RerivRandomAgent>(SeededRandom(seed)); }};
    if (spec == "reriv-heuristic")
        return {std::string(spec), [](std::uint64_t) { return std::make_shared<RerivHeuristicAgent>(); }};
    if (const auto temperatures = AgentSpecs::After(ExplorePrefix, spec))
        return Exploring(RerivTemperatures::Parse(*temperatures));
    if (spec.starts_with(RerivMonteCarloOptions::Prefix))
        return RerivMonteCarloAgentFactory(RerivMonteCarloOptions::Parse(spec), std::move(monteCarloObserver));
    throw ArgumentError(std::string("Unknown RERiv agent; expected ") + Specs, "spec");
}

} // namespace burraco
