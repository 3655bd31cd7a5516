/*
 * Keeps running sums of rollout results, from which mean and standard error are derived on demand,
 * and folds finished decisions into an agent's totals.
 */
#include "GameAI/Classic/MonteCarloReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace burraco {
namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

} // namespace

void MonteCarloCandidateReport::Record(int value, bool truncated) {
    ++samples;
    scoreSum += value;
    scoreSquareSum += std::int64_t{value} * value;
    // Exactly one counter grows, and truncation is tested first: a cut-off rollout worth 50 is no
    // win, though its value still enters both sums.
    ++(truncated ? truncations : value > 0 ? wins : value == 0 ? draws : losses);
}

double MonteCarloCandidateReport::MeanValue() const {
    return samples > 0 ? static_cast<double>(scoreSum) / samples : Unknown;
}

double MonteCarloCandidateReport::StandardError() const {
    if (samples < 2) return Unknown;
    const auto sum = static_cast<double>(scoreSum);
    // The values 1 and 3 give (10 - 16 / 2) / 1 = 2. The clamp keeps rounding from putting a
    // negative number under the root.
    const double variance = std::max(0.0, (static_cast<double>(scoreSquareSum) - sum * sum / samples) / (samples - 1));
    return std::sqrt(variance / samples);
}

void MonteCarloStatistics::Add(const MonteCarloDecisionReport& report) {
    seat = report.seat;
    ++decisions;
    searchedDecisions += report.Searched();
    worlds += report.samples;
    rollouts += report.rollouts;
    truncations += report.truncations;
    rolloutActions += report.rolloutActions;
    elapsedMilliseconds += report.elapsedMilliseconds;
}

} // namespace burraco
