#pragma once

#include "GameAI/Reriv/RerivAgent.h"

#include <functional>

namespace burraco {

class RerivMonteCarloOptions {
public:
    static constexpr char Prefix[] = "reriv-mc:";
    static constexpr char Grammar[] = "reriv-mc:<N>[:cap=<A>]";
    static constexpr int DefaultRolloutCap = 2048;
    static constexpr int MaxSamples = 1'000'000;
    static constexpr int MaxRolloutCap = 1'000'000;

    /// Raises `OutOfRangeError`.
    explicit RerivMonteCarloOptions(int samples, int rolloutCap = DefaultRolloutCap);
    /// Raises `ArgumentError`.
    static RerivMonteCarloOptions Parse(std::string_view spec);

    /// The worlds sampled for one decision.
    int Samples() const { return samples_; }
    /// The most actions that one rollout plays.
    int RolloutCap() const { return rolloutCap_; }
    std::string Spec() const;
    std::string Version() const;

private:
    int samples_;
    int rolloutCap_;
};

struct RerivRolloutResult {
    /// The team's score less its opponents'.
    int value = 0;
    /// The cap cut the rollout off, and it was counted as if the stock had run out.
    bool truncated = false;
    int actions = 0;
};

namespace RerivMonteCarloRollout {

/// Plays on with the heuristic in all four seats. Raises `OutOfRangeError` for a bad team or a negative cap.
RerivRolloutResult Run(RerivPosition position, int team, int cap);

} // namespace RerivMonteCarloRollout

/// What one decision of the search did. Its lists go by class, in key order.
struct RerivMonteCarloDecisionReport {
    int seat = 0;
    int turn = 0;
    Phase phase = Phase::Draw;
    int legalCount = 0;
    std::vector<std::string> classKeys;
    std::vector<std::int64_t> valueSums;
    std::vector<int> classTruncations;
    int chosen = 0;
    /// 0 when there was only one class.
    int worlds = 0;
    std::int64_t rollouts = 0;
    std::int64_t truncations = 0;
    std::int64_t rolloutActions = 0;
    double elapsedMilliseconds = 0;

    int ClassCount() const { return static_cast<int>(classKeys.size()); }
    bool Searched() const { return worlds > 0; }
    const std::string& ChosenKey() const { return classKeys[chosen]; }
    /// NaN when nothing was searched.
    double MeanValue(int index) const;
};

/// Plays each class out in the same sampled worlds and takes the one with the best total margin, the first of equals.
/// Its choice depends only on its seed and on the face decision.
class RerivMonteCarloAgent final : public IRerivAgent {
public:
    using Observer = std::function<void(const RerivMonteCarloDecisionReport&)>;

    RerivMonteCarloAgent(RerivMonteCarloOptions options, std::uint64_t seed, Observer observer = {})
        : options_(options), seed_(seed), observer_(std::move(observer)) {}

    static std::uint64_t DecisionSeed(std::uint64_t agentSeed, const RerivFaceDecisionV3Dto& face);

    std::string Version() const override { return options_.Version(); }
    RerivMove Choose(const RerivChoices& choices) override;

    const std::optional<RerivMonteCarloDecisionReport>& LastDecision() const { return lastDecision_; }

private:
    void Search(const RerivChoices& choices, RerivMonteCarloDecisionReport& report) const;

    RerivMonteCarloOptions options_;
    std::uint64_t seed_;
    Observer observer_;
    std::optional<RerivMonteCarloDecisionReport> lastDecision_;
};

} // namespace burraco
