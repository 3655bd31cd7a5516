#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace burraco {

enum class MonteCarloRolloutPolicy { Heuristic, Explore };

/// The settings of the classic search.
struct MonteCarloOptions {
    static constexpr char Prefix[] = "mc:";
    static constexpr char Grammar[] =
        "mc:<samples>[:top=<M>][:policy=heuristic|explore][:rollouts=<R>][:ms=<T>][:cap=<A>]";
    static constexpr int DefaultRolloutMaxActions = 2048;
    static constexpr double ExploreTau = 5.0;
    static constexpr int MaxSamples = 1'000'000;
    static constexpr int MaxTop = 100'000;
    static constexpr int MaxTimeBudget = 3'600'000;
    static constexpr int MaxRolloutCap = 1'000'000;

    /// The worlds of one decision.
    int samples = 1;
    /// How many of the best-ranked classes are searched; 0 for all.
    int top = 0;
    MonteCarloRolloutPolicy policy = MonteCarloRolloutPolicy::Heuristic;
    /// Limits on one decision; 0 for none. One world is always played.
    int maxRollouts = 0;
    int timeBudgetMilliseconds = 0;
    int rolloutMaxActions = DefaultRolloutMaxActions;
    /// The names of a rollout policy and of a prior that the caller supplies through `MonteCarloHooks`.
    std::optional<std::string> injectedPolicySpec;
    std::optional<std::string> injectedPriorSpec;
    /// The class of the prior's favourite ranks first among equals.
    bool includeGreedy = true;

    /// Both raise `ArgumentError`.
    static MonteCarloOptions Parse(std::string_view spec);
    void Validate() const;

    /// In normal form, without the settings that have their defaults.
    std::string Spec() const;
    std::string Version() const;
};

} // namespace burraco
