#pragma once

#include "GameAI/Matches/DuplicateSummary.h"
#include "GameAI/Reriv/RerivDuplicate.h"
#include "lab/Parallel.h"
#include "lab/Profiles.h"

#include <iosfwd>

namespace burraco::lab {

struct MatchOptions {
    int pairs = 1;
    std::uint64_t firstSeed = RerivDuplicateMatch::FirstEvaluationSeed;
    int jobs = DefaultJobs();
};

/// Plays the pairs of consecutive seeds. The summary does not depend on the number of jobs.
/// `progress`, when given, is a terminal on which the pairs are counted off.
DuplicateSummary PlayMatch(const Matchup& matchup, const MatchOptions& options, std::ostream* progress = nullptr);

/// The summary for people.
std::string Describe(const Matchup& matchup, const DuplicateSummary& summary);

} // namespace burraco::lab
