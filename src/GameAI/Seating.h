#pragma once

#include "Contracts/Errors.h"
#include "GameCore/Seats.h"

#include <algorithm>
#include <array>
#include <memory>

// What the simulators of all rule families share.

namespace burraco {

/// The computer players of a round, by seat.
template <class Agent>
using Seating = std::array<std::shared_ptr<Agent>, SeatCount>;

enum class Recording { None, Replay };

template <class Agent>
void RequirePlayable(const Seating<Agent>& agents, int maxActions) {
    if (maxActions <= 0 || std::ranges::count(agents, std::shared_ptr<Agent>()) > 0)
        throw ArgumentError("Four agents and a positive budget are required.");
}

void RequireAmong(const auto& legal, const auto& chosen) {
    if (std::ranges::find(legal, chosen) == legal.end())
        throw InvalidOperationError("Agent returned an action outside its candidates.");
}

} // namespace burraco
