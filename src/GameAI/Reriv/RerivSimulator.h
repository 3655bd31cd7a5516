#pragma once

#include "GameAI/Reriv/RerivAgent.h"
#include "GameAI/Reriv/RerivReplay.h"
#include "GameAI/Seating.h"

namespace burraco {

struct RerivSimulationResult {
    /// Absent when play began from a given state.
    std::optional<std::uint64_t> seed;
    int actions = 0;
    RerivGameState state;
    std::optional<RerivReplay> replay;

    /// The budget ran out before the round ended.
    bool Truncated() const { return !state.IsTerminal(); }
};

/// Plays a round with four computer players, up to a budget of actions. Raises `ArgumentError` for an empty seat or
/// budget, and `InvalidOperationError` when an agent returns a move that is not legal.
namespace RerivSimulator {

RerivSimulationResult Run(std::uint64_t seed, const Seating<IRerivAgent>& agents, int maxActions,
                          Recording recording = Recording::None);
RerivSimulationResult Run(const RerivGameState& initial, const Seating<IRerivAgent>& agents, int maxActions,
                          Recording recording = Recording::None);

} // namespace RerivSimulator

} // namespace burraco
