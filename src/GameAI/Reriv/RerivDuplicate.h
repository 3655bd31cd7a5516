#pragma once

#include "GameAI/Matches/Duplicate.h"
#include "GameAI/Reriv/RerivAgent.h"

namespace burraco {

using RerivDuplicateTeam = DuplicateTeamOf<IRerivAgent>;

namespace RerivDuplicateMatch {

/// Deals from here up are kept for evaluation, and those below for training.
inline constexpr std::uint64_t FirstEvaluationSeed = std::uint64_t{1} << 63;

/// Raises `ArgumentError` unless the seed is an evaluation seed and the budget positive.
DuplicatePair RunPair(std::uint64_t dealSeed, const RerivDuplicateTeam& a, const RerivDuplicateTeam& b, int maxActions);

} // namespace RerivDuplicateMatch

} // namespace burraco
