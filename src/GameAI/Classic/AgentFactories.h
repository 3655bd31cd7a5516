#pragma once

#include "GameAI/AgentSpecs.h"
#include "GameAI/Classic/MonteCarloAgent.h"

namespace burraco {

using AgentFactory = AgentFactoryOf<IAgent>;

AgentFactory RandomAgentFactory();
AgentFactory HeuristicAgentFactory();
/// Raises `OutOfRangeError` unless tau is finite and positive.
AgentFactory ExploringHeuristicAgentFactory(double tau);
/// Raises `ArgumentError` for options and hooks that an agent would refuse.
AgentFactory MonteCarloAgentFactory(const MonteCarloOptions& options, const MonteCarloHooks& hooks = {});

namespace AgentFactories {

inline constexpr char Specs[] = "random | heuristic | heuristic-explore:<tau> | "
                                "mc:<samples>[:top=<M>][:policy=heuristic|explore][:rollouts=<R>][:ms=<T>][:cap=<A>]";
inline constexpr char ExplorePrefix[] = "heuristic-explore:";

/// Raises `ArgumentError` for a bad spec.
AgentFactory Parse(std::string_view spec);

} // namespace AgentFactories

} // namespace burraco
