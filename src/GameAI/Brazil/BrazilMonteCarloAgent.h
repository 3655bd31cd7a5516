#pragma once

#include "GameAI/Brazil/BrazilAgents.h"

#include <stop_token>

namespace burraco {

struct BrazilMonteCarloRolloutResult {
    /// The team's score less the other's.
    int value = 0;
    /// The cap cut the rollout off, and it was counted as if the stock had run out.
    bool truncated = false;
    int actions = 0;
    BrazilTerminalReason terminalReason = BrazilTerminalReason::None;
};

namespace BrazilMonteCarloRollout {

/// Plays on with the heuristic in all four seats. Raises `OperationCancelled`, and `OutOfRangeError` for a bad team
/// or a negative cap.
BrazilMonteCarloRolloutResult Run(BrazilGameState state, int team, int actionCap, const std::stop_token& token = {});

} // namespace BrazilMonteCarloRollout

struct BrazilMonteCarloCandidateReport {
    std::string key;
    std::int64_t valueSum = 0;
    int worlds = 0;
    int terminalRollouts = 0;
    int truncatedRollouts = 0;
    /// Of the terminal rollouts.
    int wins = 0;
    int draws = 0;
    int losses = 0;
    std::int64_t rolloutActions = 0;

    void Record(const BrazilMonteCarloRolloutResult& rollout);
    /// 0 without a world.
    double MeanValue() const { return worlds == 0 ? 0 : static_cast<double>(valueSum) / worlds; }
};

struct BrazilMonteCarloDecisionReport {
    std::string profile;
    int viewer = 0;
    int turn = 0;
    int worlds = 0;
    int rolloutActionCap = 0;
    /// In key order.
    std::vector<BrazilMonteCarloCandidateReport> candidates;
    int chosenIndex = 0;
    double elapsedMilliseconds = 0;

    const std::string& ChosenKey() const { return candidates[chosenIndex].key; }
    std::int64_t TerminalRollouts() const;
    std::int64_t TruncatedRollouts() const;
    std::int64_t RolloutActions() const;
};

/// Plays every candidate out in the same sampled worlds and takes the one with the best total margin, the first of
/// equals. The random source serves only to sample the worlds.
class BrazilMonteCarloAgent final : public IBrazilAgent {
public:
    static constexpr char Grammar[] = "br-mc:<worlds>[:cap=<actions>]";
    static constexpr int DefaultWorlds = 4;
    static constexpr int DefaultRolloutActionCap = 256;

    /// Both raise `ArgumentError`.
    explicit BrazilMonteCarloAgent(int worlds = DefaultWorlds, int rolloutActionCap = DefaultRolloutActionCap);
    static BrazilMonteCarloAgent Parse(std::string_view spec);

    std::string Name() const override;
    std::string Choose(const BrazilDecisionDto& decision, IRandomSource& random) override;

    /// Raises `OperationCancelled` once the token is stopped, and then keeps no report.
    const BrazilMonteCarloDecisionReport& Analyze(const BrazilDecisionDto& decision, IRandomSource& random,
                                                  const std::stop_token& token = {});
    const std::optional<BrazilMonteCarloDecisionReport>& LastDecision() const { return lastDecision_; }

private:
    int worlds_;
    int rolloutActionCap_;
    std::optional<BrazilMonteCarloDecisionReport> lastDecision_;
};

} // namespace burraco
