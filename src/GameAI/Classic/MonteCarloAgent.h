#pragma once

#include "GameAI/Classic/MonteCarloOptions.h"
#include "GameAI/Classic/MonteCarloReport.h"
#include "GameAI/Classic/Simulator.h"
#include "GameAI/Stopwatch.h"

namespace burraco {

class Determinizer;

/// What a caller may plug into the classic search.
struct MonteCarloHooks {
    std::function<void(const MonteCarloDecisionReport&)> observer;
    /// Makes one seat's agent for one rollout, which is then played as a tracked game.
    std::function<std::shared_ptr<IAgent>(int seat, SeededRandom random)> rolloutFactory;
    /// Ranks in place of the heuristic: one finite score for each legal action.
    std::function<std::vector<double>(const DecisionV2Dto&, std::span<const GameAction>)> prior;
    MillisecondClock clock = SteadyMilliseconds;

    /// Raises `ArgumentError` unless the options are valid and name just the hooks that are here.
    void Validate(const MonteCarloOptions& options) const;
};

/// Plays the best-ranked classes out in the same sampled worlds, with the same random streams, and takes the one with
/// the best total margin, the first of equals. An agent plays one seat of one round.
class MonteCarloAgent final : public IAgentV2 {
public:
    MonteCarloAgent(MonteCarloOptions options, std::uint64_t seed, MonteCarloHooks hooks = {});

    /// The JSON of the move in faces.
    static std::string ClassKey(const GameAction& action);

    std::string Version() const override { return options_.Version(); }
    /// Raises `InvalidOperationError` for another seat or an earlier moment than the last decision's.
    GameAction Choose(const DecisionV2Dto& decision, std::span<const GameAction> legalActions) override;
    /// Always raises `InvalidOperationError`: worlds cannot be sampled without the history.
    GameAction Choose(const ObservationDto& observation, std::span<const GameAction> legalActions) override;

    const std::optional<MonteCarloDecisionReport>& LastDecision() const { return lastDecision_; }
    const MonteCarloStatistics& Statistics() const { return statistics_; }

    /// Keeps each candidate's value in each world of the last decision, and searches even a lone candidate.
    void CaptureWorldValues(bool capture) { captureWorldValues_ = capture; }
    const std::vector<std::vector<int>>& LastWorldValues() const { return worldValues_; }

private:
    void Search(const Determinizer& determinizer, const Stopwatch& stopwatch, MonteCarloDecisionReport& report);
    void PlayWorld(const auto& world, MonteCarloDecisionReport& report);
    Seating<IAgent> RolloutAgents(int decisionIndex, int world) const;

    MonteCarloOptions options_;
    std::uint64_t seed_;
    MonteCarloHooks hooks_;
    int boundSeat_ = -1;
    int lastDecisionIndex_ = -1;
    bool captureWorldValues_ = false;
    std::vector<std::vector<int>> worldValues_;
    std::optional<MonteCarloDecisionReport> lastDecision_;
    MonteCarloStatistics statistics_;
};

} // namespace burraco
