#pragma once

#include "GameAI/Classic/Agents.h"
#include "GameAI/Matches/Duplicate.h"

namespace burraco {

using DuplicateTeam = DuplicateTeamOf<IAgent>;

namespace DuplicateMatch {

/// A pair of classic rounds. Raises `OutOfRangeError` unless the budget is positive.
DuplicatePair RunPair(std::uint64_t dealSeed, const DuplicateTeam& a, const DuplicateTeam& b, int maxActions);

} // namespace DuplicateMatch

} // namespace burraco
