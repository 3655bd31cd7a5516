/*
 * Evaluates chosen candidates of a decision by playing them out in sampled worlds with a policy
 * supplied by the caller. Sample fixes the worlds first; Evaluate can then be run on them
 * repeatedly with different keys or budgets. It goes world by world, and within a world key by
 * key, so that completed worlds hold a result for every key. One stop condition, made from the
 * token and the clock, is passed down to the single rollout, and whatever was finished by then
 * stays in the report.
 */
#include "GameAI/Brazil/BrazilRolloutSearch.h"

#include "Contracts/Errors.h"
#include "GameAI/Brazil/BrazilDeterminizer.h"
#include "GameAI/Brazil/BrazilSearchBasics.h"
#include "GameCore/Brazil/BrazilEngine.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace burraco {

BrazilRolloutWorlds::BrazilRolloutWorlds(const BrazilDecisionDto& decision, int count, IRandomSource& random)
    : decision_(BrazilSearchBasics::CheckedCopy(decision)), bundles_(count) {
    // The determinizer works from the checked member copy, not from the caller's decision. All
    // states are drawn here, so the caller's random source isn't needed again.
    const BrazilDeterminizer determinizer(decision_);
    for (int world = 0; world < count; ++world) states_.push_back(determinizer.Sample(random));
    // Building the first bundle now makes a mismatch fail at construction, and Contains later
    // finds it in the cache.
    Bundle(0);
}

const BrazilActingBundle& BrazilRolloutWorlds::Bundle(int world) const {
    // The cache is filled from a const method without a lock, so two threads must not share one
    // object. A world that fails the checks below leaves its slot empty and is tried again on the
    // next call.
    std::optional<BrazilActingBundle>& cached = bundles_.at(world);
    if (cached) return *cached;
    BrazilActingBundle bundle = BrazilSearchBasics::MatchingBundle(State(world), decision_);
    // MatchingBundle compares only the candidates. The observation must agree as well, since equal
    // candidates can arise from different views of the table.
    if (bundle.Decision().observation != decision_.observation) BrazilSearchBasics::RefuseMismatch();
    return cached.emplace(std::move(bundle));
}

std::optional<int> BrazilRolloutReport::Value(int key, int world) const {
    // Status looks up both positions with bounds checks, so it has to run before the unchecked
    // access below.
    if (Status(key, world) != BrazilRolloutStatus::Terminal) return std::nullopt;
    return samples[key][world].value;
}

std::optional<std::vector<int>> BrazilRolloutReport::Values(int key) const {
    std::vector<int> values;
    for (int world = 0; world < worlds; ++world) {
        const std::optional<int> value = Value(key, world);
        // A single capped, stopped or unplayed rollout withholds the whole list, so lists of two
        // keys can be compared world by world.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

int BrazilRolloutReport::Count(BrazilRolloutStatus status) const {
    return static_cast<int>(std::ranges::count(std::views::join(samples), status, &BrazilRolloutSample::status));
}

std::int64_t BrazilRolloutReport::RolloutActions() const {
    std::int64_t actions = 0;
    for (const BrazilRolloutSample& sample : std::views::join(samples)) actions += sample.actions;
    return actions;
}

BrazilRolloutSearch::BrazilRolloutSearch(IBrazilAgent& rolloutPolicy, int worlds, int rolloutActionCap,
                                         MillisecondClock clock)
    : policy_(rolloutPolicy), worlds_(worlds), rolloutActionCap_(rolloutActionCap), clock_(std::move(clock)) {
    BrazilSearchBasics::CheckLimits(worlds, rolloutActionCap);
}

BrazilRolloutWorlds BrazilRolloutSearch::Sample(const BrazilDecisionDto& decision, IRandomSource& random) const {
    return {decision, worlds_, random};
}

BrazilRolloutReport BrazilRolloutSearch::Evaluate(const BrazilRolloutWorlds& worlds, std::vector<std::string> keys,
                                                  std::chrono::duration<double, std::milli> budget,
                                                  const std::stop_token& token) const {
    std::set<std::string_view> seen;
    // The insert into seen reports whether the key is new, so one pass checks both membership and
    // repetition.
    const auto isFresh = [&](const std::string& key) { return worlds.Contains(key) && seen.insert(key).second; };
    if (keys.empty() || !std::ranges::all_of(keys, isFresh))
        throw ArgumentError("Keys must be distinct candidates of the sampled decision.", "keys");

    const Stopwatch stopwatch(clock_);
    // The budget is spent as soon as the elapsed time reaches it, so a budget of 0 ends the search
    // before the first rollout.
    const auto stop = [&] { return token.stop_requested() || stopwatch.ElapsedMilliseconds() >= budget.count(); };
    BrazilRolloutReport report{
        .keys = std::move(keys), .worlds = worlds.Count(), .rolloutActionCap = rolloutActionCap_};
    // Every sample starts as NotRun, which is how rollouts that are never reached show up in the
    // report.
    report.samples.assign(report.keys.size(), std::vector<BrazilRolloutSample>(report.worlds));
    while (report.completedWorlds < report.worlds && EvaluateWorld(worlds, stop, report)) ++report.completedWorlds;

    report.cancelled = token.stop_requested();
    // The condition is asked once more, so a search that completed all its worlds but used up the
    // budget is also marked as stopped.
    report.stopped = stop() || report.completedWorlds < report.worlds;
    report.elapsedMilliseconds = stopwatch.ElapsedMilliseconds();
    return report;
}

BrazilRolloutSample BrazilRolloutSearch::Rollout(BrazilGameState state, int team, IRandomSource& random,
                                                 const std::function<bool()>& stop) const {
    int actions = 0;
    for (; !state.IsTerminal() && actions < rolloutActionCap_; ++actions) {
        // Asked before the policy is called, so a stop takes effect between moves; a policy call
        // under way is not interrupted.
        if (stop()) return {BrazilRolloutStatus::Stopped, 0, actions};
        const BrazilActingBundle bundle(state, PublicHistory::Included, DecisionKey::Skipped);
        const int index = bundle.IndexOf(policy_.Choose(bundle.Decision(), random));
        if (index < 0) throw InvalidOperationError("The rollout policy chose a key outside its decision.");
        state = BrazilEngine::Apply(state, bundle.Resolve(state, index));
    }
    // Reaching the end on the very last allowed move still counts as Terminal. A capped rollout
    // has value 0 as a filler, which Value hides by returning nothing.
    if (!state.IsTerminal()) return {BrazilRolloutStatus::Capped, 0, actions};
    return {BrazilRolloutStatus::Terminal, BrazilSearchBasics::Margin(state, team), actions};
}

/// Works on the first world not yet completed, and tells whether it got through.
bool BrazilRolloutSearch::EvaluateWorld(const BrazilRolloutWorlds& worlds, const std::function<bool()>& stop,
                                        BrazilRolloutReport& report) const {
    // The caller raises completedWorlds only after a success, so it doubles as the index of the
    // world to play.
    const int world = report.completedWorlds;
    const BrazilGameState& state = worlds.State(world);
    for (std::size_t key = 0; key < report.keys.size(); ++key) {
        if (stop()) return false;
        const BrazilGameState start = BrazilEngine::Apply(state, worlds.Bundle(world).Resolve(state, report.keys[key]));
        // Seeding with the world's index starts each key of that world on the same stream and
        // makes repeated evaluations draw the same numbers.
        SeededRandom random(world);
        // The team comes from the state before the candidate is applied, because the move may pass
        // the turn to the other side.
        report.samples[key][world] = Rollout(start, TeamOf(state.CurrentPlayer()), random, stop);
        if (report.samples[key][world].status == BrazilRolloutStatus::Stopped) return false;
    }
    return true;
}

} // namespace burraco
