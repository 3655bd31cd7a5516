#pragma once

#include "GameCore/Brazil/BrazilAction.h"
#include "GameCore/Brazil/BrazilGameState.h"

#include <span>

namespace burraco::BrazilReplay {

/// The record of a round that was dealt from `seed` and that `actions` brought to `last`.
BrazilReplayDto Record(std::uint64_t seed, std::span<const BrazilAction> actions, const BrazilGameState& last);

/// Deals and plays the round again. Raises `InvalidOperationError` for an illegal move, and `ArgumentError` for a
/// malformed document, other rules or a final state that differs.
BrazilGameState Run(const BrazilReplayDto& replay);

} // namespace burraco::BrazilReplay
