/*
 * Plays duplicate pairs on several threads and puts the summary into words. `PlayMatch` keeps the
 * pair of seed `firstSeed + index` in slot `index`, so the summary is built in seed order
 * whichever thread finishes first. The threads share one progress line, which guards its counters
 * with a mutex and is erased when `PlayMatch` returns or throws. `Describe` works from the
 * finished summary alone.
 */
#include "lab/Match.h"

#include <fmt/core.h>

#include <mutex>
#include <ostream>

namespace burraco::lab {
namespace {

/// One line of a terminal, rewritten at each new percent and erased at the end.
class ProgressLine {
public:
    ProgressLine(std::ostream* terminal, int total) : terminal_(terminal), total_(total) {}
    ~ProgressLine() {
        if (terminal_) *terminal_ << "\r\033[K" << std::flush;
    }

    void CountOne() {
        if (!terminal_) return;
        const std::scoped_lock lock(mutex_);
        // Rounded down: of 300 pairs, the first two give 0 and the third gives 1. As
        // `shownPercent_` starts at -1, the first pair already prints a line.
        const std::int64_t percent = 100 * ++done_ / total_;
        if (std::exchange(shownPercent_, percent) != percent)
            *terminal_ << fmt::format("\r{} of {} pairs ({} %)", done_, total_, percent) << std::flush;
    }

private:
    std::ostream* terminal_;
    std::int64_t total_;
    std::int64_t done_ = 0;
    std::int64_t shownPercent_ = -1;
    std::mutex mutex_;
};

std::string Uncertainty(const DuplicateSummary& summary) {
    // `Describe` puts this text after the mean on the same line; the line break below moves the
    // deviation to a line of its own.
    if (summary.pairsUsed < 2) return "from too few pairs for an interval";
    return fmt::format("95 % interval {:+.1f} to {:+.1f}\nStandard deviation {:.1f}, standard error {:.1f}",
                       summary.confidenceLow, summary.confidenceHigh, summary.standardDeviation, summary.standardError);
}

} // namespace

DuplicateSummary PlayMatch(const Matchup& matchup, const MatchOptions& options, std::ostream* progress) {
    ProgressLine line(progress, options.pairs);
    // Each slot is written by a single call, so the threads need no lock for it.
    std::vector<std::optional<DuplicatePair>> played(options.pairs);
    ForEachInParallel(options.pairs, options.jobs, [&](int index) {
        played[index] = matchup.playPair(options.firstSeed + index);
        line.CountOne();
    });

    std::vector<DuplicatePair> pairs;
    // No slot is empty here: an error in any pair has already left this function through
    // `ForEachInParallel`.
    for (std::optional<DuplicatePair>& pair : played) pairs.push_back(*std::move(pair));
    return DuplicateSummary::From(pairs);
}

std::string Describe(const Matchup& matchup, const DuplicateSummary& summary) {
    std::string text = fmt::format("A: {}\nB: {}\n", matchup.teamA, matchup.teamB);
    text += fmt::format("Pairs: {} of {} used, {} games truncated\n", summary.pairsUsed, summary.pairs,
                        summary.truncatedGames);
    if (summary.pairsUsed == 0) return text;

    text += fmt::format("A less B: {:+.1f} points a round, {}\n", summary.meanDifference, Uncertainty(summary));
    text += fmt::format("Games of A: {} won, {} drawn, {} lost\n", summary.aWins, summary.draws, summary.aLosses);
    text += fmt::format("Mean score: A {:.1f}, B {:.1f}\n", summary.aMeanScore, summary.bMeanScore);
    text += fmt::format("Closures: A {:.1f} %, B {:.1f} %\n", 100 * summary.aClosureRate, 100 * summary.bClosureRate);
    return text;
}

} // namespace burraco::lab
