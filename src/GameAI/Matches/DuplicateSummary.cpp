/*
 * Condenses duplicate pairs into statistics for team A against team B. `From` drops each pair that
 * has a truncated game, then gives the score differences to `Estimate`, which treats one pair as
 * one sample, and the single games to `Tally`. The two write separate fields of the same summary,
 * so their order does not matter. Too small a sample passes through the arithmetic as NaN instead
 * of raising.
 */
#include "GameAI/Matches/DuplicateSummary.h"

#include "GameAI/Matches/StudentT.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace burraco {
namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

// A count below zero must give NaN too: `Estimate` passes count - 1, which is -1 for an empty
// sample.
double Mean(double total, int count) {
    return count > 0 ? total / count : Unknown;
}

void Estimate(const std::vector<double>& differences, DuplicateSummary& summary) {
    const int count = static_cast<int>(differences.size());
    const double mean = Mean(std::accumulate(differences.begin(), differences.end(), 0.0), count);
    double squares = 0;
    for (double difference : differences) squares += (difference - mean) * (difference - mean);

    summary.pairsUsed = count;
    summary.meanDifference = mean;
    // The divisor count - 1 makes this the sample deviation. Differences 10, 20 and 30 have mean
    // 20 and squares 200, so it is sqrt(200 / 2) = 10, and the standard error is about 5.77.
    summary.standardDeviation = std::sqrt(Mean(squares, count - 1));
    summary.standardError = summary.standardDeviation / std::sqrt(count);
    // `TCritical95` raises below one degree of freedom, so one pair or none must not reach it.
    const double halfWidth = count >= 2 ? summary.standardError * TCritical95(count - 1) : Unknown;
    summary.confidenceLow = mean - halfWidth;
    summary.confidenceHigh = mean + halfWidth;
}

void Tally(const std::vector<const DuplicateGame*>& games, DuplicateSummary& summary) {
    double scoreA = 0, scoreB = 0, closuresA = 0, closuresB = 0;
    for (const DuplicateGame* game : games) {
        scoreA += game->ScoreA();
        scoreB += game->ScoreB();
        const int margin = game->ScoreA() - game->ScoreB();
        ++(margin > 0 ? summary.aWins : margin == 0 ? summary.draws : summary.aLosses);
        // A game that ended for another reason counts for neither team, so the two closure rates
        // need not add up to 1.
        if (game->terminalReason == TerminalReason::Closed)
            ++(game->closingTeam == game->aTeam ? closuresA : closuresB);
    }
    summary.games = static_cast<int>(games.size());
    summary.aClosureRate = Mean(closuresA, summary.games);
    summary.bClosureRate = Mean(closuresB, summary.games);
    summary.aMeanScore = Mean(scoreA, summary.games);
    summary.bMeanScore = Mean(scoreB, summary.games);
}

} // namespace

DuplicateSummary DuplicateSummary::From(std::span<const DuplicatePair> pairs) {
    DuplicateSummary summary{.pairs = static_cast<int>(pairs.size())};
    std::vector<double> differences;
    std::vector<const DuplicateGame*> games;
    for (const DuplicatePair& pair : pairs) {
        // Counted before the skip below, or the truncated games would be lost with their pairs.
        summary.truncatedGames += pair.First().Truncated() + pair.Second().Truncated();
        if (pair.Truncated()) continue;
        differences.push_back(*pair.Difference());
        games.insert(games.end(), {&pair.First(), &pair.Second()});
    }
    Estimate(differences, summary);
    Tally(games, summary);
    return summary;
}

} // namespace burraco
