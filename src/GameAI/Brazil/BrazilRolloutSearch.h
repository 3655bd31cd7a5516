#pragma once

#include "GameAI/Brazil/BrazilAgents.h"
#include "GameAI/Stopwatch.h"
#include "GameCore/Brazil/BrazilActingBundle.h"

#include <stop_token>

namespace burraco {

/// The worlds sampled for one decision. They can be evaluated many times, by one caller at a time.
class BrazilRolloutWorlds {
public:
    /// Raises `ArgumentError` for a bad decision, or one that its first world does not reproduce.
    BrazilRolloutWorlds(const BrazilDecisionDto& decision, int count, IRandomSource& random);

    /// With its candidates in key order.
    const BrazilDecisionDto& Decision() const { return decision_; }
    bool Contains(std::string_view key) const { return Bundle(0).IndexOf(key) >= 0; }
    int Count() const { return static_cast<int>(states_.size()); }
    const BrazilGameState& State(int world) const { return states_.at(world); }
    /// Built on first use. Raises `ArgumentError` unless the world shows the seat exactly the decision.
    const BrazilActingBundle& Bundle(int world) const;

private:
    BrazilDecisionDto decision_;
    std::vector<BrazilGameState> states_;
    mutable std::vector<std::optional<BrazilActingBundle>> bundles_;
};

enum class BrazilRolloutStatus { NotRun, Terminal, Capped, Stopped };

struct BrazilRolloutSample {
    BrazilRolloutStatus status = BrazilRolloutStatus::NotRun;
    /// The team's score less the other's, when terminal.
    int value = 0;
    int actions = 0;
};

/// Keys are named by their position in `keys`.
struct BrazilRolloutReport {
    std::vector<std::string> keys;
    int worlds = 0;
    int rolloutActionCap = 0;
    /// By key, then by world. Those of an unfinished world stay.
    std::vector<std::vector<BrazilRolloutSample>> samples;
    int completedWorlds = 0;
    /// By the token or the budget.
    bool stopped = false;
    bool cancelled = false;
    double elapsedMilliseconds = 0;

    BrazilRolloutStatus Status(int key, int world) const { return samples.at(key).at(world).status; }
    /// Only of a rollout that reached the end.
    std::optional<int> Value(int key, int world) const;
    /// By world, when all of the key's rollouts reached the end.
    std::optional<std::vector<int>> Values(int key) const;
    int Count(BrazilRolloutStatus status) const;
    std::int64_t RolloutActions() const;
};

/// Plays chosen candidates out, world by world, with any rollout policy and within a time budget.
class BrazilRolloutSearch {
public:
    static constexpr int DefaultRolloutActionCap = 2048;

    /// The policy must outlive the search. Raises `OutOfRangeError`.
    BrazilRolloutSearch(IBrazilAgent& rolloutPolicy, int worlds, int rolloutActionCap = DefaultRolloutActionCap,
                        MillisecondClock clock = SteadyMilliseconds);

    BrazilRolloutWorlds Sample(const BrazilDecisionDto& decision, IRandomSource& random) const;
    /// Every key of a world meets the same random stream. The budget and the token end the search with a partial
    /// report, never with an error. Raises `ArgumentError` unless the keys are distinct candidates.
    BrazilRolloutReport Evaluate(const BrazilRolloutWorlds& worlds, std::vector<std::string> keys,
                                 std::chrono::duration<double, std::milli> budget,
                                 const std::stop_token& token = {}) const;
    /// `stop` is asked before each move.
    BrazilRolloutSample Rollout(BrazilGameState state, int team, IRandomSource& random,
                                const std::function<bool()>& stop) const;

private:
    bool EvaluateWorld(const BrazilRolloutWorlds& worlds, const std::function<bool()>& stop,
                       BrazilRolloutReport& report) const;

    IBrazilAgent& policy_;
    int worlds_;
    int rolloutActionCap_;
    MillisecondClock clock_;
};

} // namespace burraco
