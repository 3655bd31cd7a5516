#pragma once

#include "Contracts/ClassicDocuments.h"
#include "GameCore/RuleProfile.h"

namespace burraco::Invariants {

/// Raises `ArgumentError`, "Invalid game state: " and the name of the first rule that a classic state breaks.
void Validate(const StateDto& state, const RuleProfile& profile);

} // namespace burraco::Invariants
