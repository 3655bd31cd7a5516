#pragma once

#include "GameAI/Brazil/BrazilAgents.h"

namespace burraco::BrazilSimulator {

/// Shows the agent the acting seat's decision, history included, and plays the candidate that it names.
BrazilGameState Step(const BrazilGameState& state, IBrazilAgent& agent, IRandomSource& random);

} // namespace burraco::BrazilSimulator
