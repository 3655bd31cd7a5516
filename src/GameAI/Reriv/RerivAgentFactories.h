#pragma once

#include "GameAI/AgentSpecs.h"
#include "GameAI/Reriv/RerivMonteCarloAgent.h"

namespace burraco {

using RerivAgentFactory = AgentFactoryOf<IRerivAgent>;

RerivAgentFactory RerivMonteCarloAgentFactory(const RerivMonteCarloOptions& options,
                                              RerivMonteCarloAgent::Observer observer = {});

namespace RerivAgentFactories {

inline constexpr char Specs[] =
    "reriv-random | reriv-heuristic | reriv-heuristic-explore:<tau> | reriv-mc:<N>[:cap=<A>]";

/// Raises `ArgumentError` for a bad spec. The observer reaches only Monte Carlo agents.
RerivAgentFactory Parse(std::string_view spec, RerivMonteCarloAgent::Observer monteCarloObserver = {});

} // namespace RerivAgentFactories

} // namespace burraco
