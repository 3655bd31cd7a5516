#pragma once

#include "GameCore/Actions.h"

#include <cstdint>

namespace burraco {

/// How the rollouts of one class went. A value is the deciding team's score less the other's.
struct MonteCarloCandidateReport {
    /// The member of the class with the smallest key.
    GameAction action;
    std::string classKey;
    int multiplicity = 0;
    /// The heuristic's, also when a prior ranked the classes.
    double utility = 0;
    std::int64_t scoreSum = 0;
    std::int64_t scoreSquareSum = 0;
    int samples = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    /// Cut off by the cap, and so none of the three above.
    int truncations = 0;

    void Record(int value, bool truncated);
    /// NaN without a sample.
    double MeanValue() const;
    /// NaN with fewer than two.
    double StandardError() const;
};

struct MonteCarloDecisionReport {
    int seat = 0;
    /// The number of public events so far.
    int decisionIndex = 0;
    Phase phase = Phase::Draw;
    int legalCount = 0;
    /// Before the best were picked for the search.
    int classCount = 0;
    /// In the order of their actions' keys.
    std::vector<MonteCarloCandidateReport> candidates;
    GameAction chosen;
    /// The worlds completed.
    int samples = 0;
    std::int64_t rollouts = 0;
    std::int64_t truncations = 0;
    std::int64_t rolloutActions = 0;
    double elapsedMilliseconds = 0;
    bool stoppedByTime = false;

    bool Searched() const { return candidates.size() > 1; }
};

/// The totals over one agent's decisions.
struct MonteCarloStatistics {
    int seat = -1;
    int decisions = 0;
    int searchedDecisions = 0;
    std::int64_t worlds = 0;
    std::int64_t rollouts = 0;
    std::int64_t truncations = 0;
    std::int64_t rolloutActions = 0;
    double elapsedMilliseconds = 0;

    void Add(const MonteCarloDecisionReport& report);
};

} // namespace burraco
