#pragma once

#include "GameAI/Classic/Agents.h"
#include "GameAI/Seating.h"
#include "GameCore/Classic/TrackedGame.h"

#include <functional>

namespace burraco {

struct SimulationResult {
    std::uint64_t seed = 0;
    int actions = 0;
    GameState state;
    std::optional<ReplayDto> replay;

    /// The budget ran out before the round ended.
    bool Truncated() const { return !state.IsTerminal(); }
};

/// One decision, before its move is applied. It is valid only during the observer's call.
struct SimulationStep {
    int index;
    const GameState& state;
    /// Null unless the game is tracked.
    const TrackedGame* tracked;
    const ObservationDto& observation;
    std::span<const GameAction> legalActions;
    const GameAction& action;

    int Seat() const { return state.CurrentPlayer(); }
};

/// Plays a classic round with four computer players, up to a budget of actions. Raises `ArgumentError` for an empty
/// seat or budget, and `InvalidOperationError` when an agent returns a move that is not legal.
namespace Simulator {

using Observer = std::function<void(const SimulationStep&)>;

SimulationResult Run(std::uint64_t seed, const Seating<IAgent>& agents, int maxActions,
                     Recording recording = Recording::None);
SimulationResult Run(const GameState& initial, const Seating<IAgent>& agents, int maxActions,
                     const Observer& onDecision = {}, Recording recording = Recording::None);
/// Advances the game in place. An `IAgentV2` gets the version-2 decision.
SimulationResult Run(TrackedGame& game, const Seating<IAgent>& agents, int maxActions, const Observer& onDecision = {});

Seating<IAgent> HeuristicAgents();
/// Each seat draws from a sequence of its own.
Seating<IAgent> RandomAgents(std::uint64_t seed);

} // namespace Simulator

} // namespace burraco
