#pragma once

#include "GameAI/Matches/DuplicatePair.h"

#include <span>

namespace burraco {

/// How team A fared against team B. A pair with a truncated game counts only in `pairs` and `truncatedGames`.
/// A figure for which there are too few pairs is NaN.
struct DuplicateSummary {
    int pairs = 0;
    int pairsUsed = 0;
    int games = 0;
    int truncatedGames = 0;
    double meanDifference = 0;
    double standardDeviation = 0;
    double standardError = 0;
    /// The 95 % interval of the mean difference.
    double confidenceLow = 0;
    double confidenceHigh = 0;
    /// Counted by game.
    int aWins = 0;
    int draws = 0;
    int aLosses = 0;
    double aClosureRate = 0;
    double bClosureRate = 0;
    double aMeanScore = 0;
    double bMeanScore = 0;

    static DuplicateSummary From(std::span<const DuplicatePair> pairs);

    static void Members(auto& self, auto& member) {
        member("pairs", self.pairs);
        member("pairs_used", self.pairsUsed);
        member("games", self.games);
        member("truncated_games", self.truncatedGames);
        member("mean_difference", self.meanDifference);
        member("standard_deviation", self.standardDeviation);
        member("standard_error", self.standardError);
        member("confidence_low", self.confidenceLow);
        member("confidence_high", self.confidenceHigh);
        member("a_wins", self.aWins);
        member("draws", self.draws);
        member("a_losses", self.aLosses);
        member("a_closure_rate", self.aClosureRate);
        member("b_closure_rate", self.bClosureRate);
        member("a_mean_score", self.aMeanScore);
        member("b_mean_score", self.bMeanScore);
    }
};

} // namespace burraco
