/*
 * Chooses a move by playing the candidates out in sampled worlds. Choose checks the decision, lets
 * MonteCarloSelection pick the candidates and hands the report to Search, which samples worlds and
 * passes them one by one to PlayWorld; there the margins are added to the candidates, and the
 * totals decide. The agent remembers its seat and the last event count, so its calls must follow
 * the course of one round. Worlds and rollout seeds derive from the agent's seed and the event
 * count, while a time budget can change how many worlds are played.
 */
#include "GameAI/Classic/MonteCarloAgent.h"

#include "Contracts/Wire.h"
#include "GameAI/Classic/Determinizer.h"
#include "GameAI/Classic/ExploringHeuristicAgent.h"
#include "GameAI/Classic/MonteCarloSelection.h"
#include "GameAI/Seeds.h"
#include "GameCore/Classic/CandidateFact.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/Scoring.h"

#include <set>

namespace burraco {
namespace {

void CheckDecision(const DecisionV2Dto& decision, std::span<const GameAction> legalActions) {
    const ObservationV2Dto& seen = decision.observation;
    if (seen.version != WireV2::ContractVersion) throw ArgumentError("Not a contract v2 decision.", "decision");
    if (seen.viewer != seen.currentPlayer) throw ArgumentError("Observation is not the acting seat.", "decision");
    if (legalActions.empty()) throw InvalidOperationError("No legal action.");

    std::set<std::string> keys;
    for (const ActionDto& action : decision.legalActions) keys.insert(GameAction::FromDto(action).Key());
    // Each match removes its key, so a repeated candidate fails: A, A against the listed A, B
    // finds nothing for the second A. With equal sizes this proves that both lists hold the same
    // moves, in whatever order.
    const auto isListed = [&](const GameAction& action) { return keys.erase(action.Key()) == 1; };
    if (legalActions.size() != decision.legalActions.size() || !std::ranges::all_of(legalActions, isListed))
        throw ArgumentError("The candidates differ from the decision's legal actions.", "legalActions");
}

SimulationResult Rollout(const GameState& world, const GameAction& first, const Seating<IAgent>& agents, int cap) {
    return Simulator::Run(GameEngine::Apply(world, first), agents, cap);
}

// The world is taken by value because Apply changes it, and the next candidate must start from the
// same position.
SimulationResult Rollout(TrackedGame world, const GameAction& first, const Seating<IAgent>& agents, int cap) {
    world.Apply(first);
    return Simulator::Run(world, agents, cap);
}

/// A round that was cut off counts as if its stock had run out.
int Margin(const GameState& state, int team) {
    const auto score = state.IsTerminal() ? Scoring::Calculate : Scoring::AtStockExhaustion;
    // Totals of 300 and 180 give 120 for the first team and -120 for the other.
    return score(state, team).Total() - score(state, 1 - team).Total();
}

/// The same for every candidate, so that they are compared under the same luck.
std::uint64_t RolloutSeed(std::uint64_t agentSeed, std::uint64_t decisionIndex, std::uint64_t world,
                          std::uint64_t seat) {
    const std::uint64_t decision = Seeds::Mix(Seeds::Mix(agentSeed ^ Seeds::Tag("rollouts")) ^ decisionIndex);
    // A seat fits in the two lowest bits, so no two pairs of world and seat collide before mixing:
    // world 3 and seat 2 give 3 << 2 | 2 = 14.
    return Seeds::Mix(decision ^ (world << 2 | seat));
}

} // namespace

void MonteCarloHooks::Validate(const MonteCarloOptions& options) const {
    options.Validate();
    // Identity and hook come together or not at all. The identity goes into the version text, so
    // without it results of a foreign policy would be reported under a built-in name.
    if (options.injectedPolicySpec.has_value() != static_cast<bool>(rolloutFactory))
        throw ArgumentError("An injected policy identity and rollout factory must be supplied together.");
    if (options.injectedPriorSpec.has_value() != static_cast<bool>(prior))
        throw ArgumentError("An injected prior identity and ranker must be supplied together.");
}

MonteCarloAgent::MonteCarloAgent(MonteCarloOptions options, std::uint64_t seed, MonteCarloHooks hooks)
    : options_(std::move(options)), seed_(seed), hooks_(std::move(hooks)) {
    hooks_.Validate(options_);
}

std::string MonteCarloAgent::ClassKey(const GameAction& action) {
    return Wire::Json(CandidateFact::InFaces(action.ToDto()));
}

GameAction MonteCarloAgent::Choose(const ObservationDto&, std::span<const GameAction>) {
    throw InvalidOperationError(
        "The Monte Carlo agent decides from contract v2 decisions only; simulate a TrackedGame.");
}

GameAction MonteCarloAgent::Choose(const DecisionV2Dto& decision, std::span<const GameAction> legalActions) {
    // Started before the checks, so the time budget also covers building the determinizer and
    // ranking the moves.
    const Stopwatch stopwatch(hooks_.clock);
    // Cleared before anything can throw, so a failed call leaves no world values of an earlier
    // decision. The last report and the statistics do stay.
    worldValues_.clear();
    CheckDecision(decision, legalActions);

    const ObservationV2Dto& seen = decision.observation;
    const int decisionIndex = static_cast<int>(seen.events.size());
    // The number of events serves as the clock of the round. It must grow from call to call, so a
    // second question about the same moment is refused too.
    if (boundSeat_ >= 0 && (seen.viewer != boundSeat_ || decisionIndex <= lastDecisionIndex_))
        throw InvalidOperationError(
            "A Monte Carlo agent plays one seat of one round; create a fresh agent per seat and game.");
    // Built before the seat and the index are stored, so an observation that it rejects does not
    // bind the agent.
    const Determinizer determinizer(seen);
    boundSeat_ = seen.viewer;
    lastDecisionIndex_ = decisionIndex;

    MonteCarloSelection selection = MonteCarloSelection::From(decision, legalActions, options_, hooks_);
    MonteCarloDecisionReport report{.seat = seen.viewer,
                                    .decisionIndex = decisionIndex,
                                    .phase = seen.phase,
                                    .legalCount = static_cast<int>(legalActions.size()),
                                    .classCount = selection.classCount,
                                    .candidates = std::move(selection.candidates)};
    if (report.Searched() || captureWorldValues_) Search(determinizer, stopwatch, report);
    // Sums can be compared without dividing, because all candidates have played the same number of
    // worlds. Of equal sums max_element returns the first, so the order of the selection breaks
    // ties.
    report.chosen = std::ranges::max_element(report.candidates, {}, &MonteCarloCandidateReport::scoreSum)->action;
    report.elapsedMilliseconds = stopwatch.ElapsedMilliseconds();

    statistics_.Add(report);
    lastDecision_ = std::move(report);
    // The report is stored first, so an observer that asks for LastDecision already gets this one.
    if (hooks_.observer) hooks_.observer(*lastDecision_);
    return lastDecision_->chosen;
}

void MonteCarloAgent::PlayWorld(const auto& world, MonteCarloDecisionReport& report) {
    std::vector<int> values;
    for (MonteCarloCandidateReport& candidate : report.candidates) {
        // The agents are made anew for each candidate from the same decision and world index, so
        // that random streams used up by one rollout start afresh in the next.
        const SimulationResult result = Rollout(
            world, candidate.action, RolloutAgents(report.decisionIndex, report.samples), options_.rolloutMaxActions);
        values.push_back(Margin(result.state, TeamOf(report.seat)));
        candidate.Record(values.back(), result.Truncated());
        ++report.rollouts;
        report.truncations += result.Truncated();
        report.rolloutActions += result.actions;
    }
    // This count is also the index of the world being played, so it may grow only after the last
    // candidate; inside the loop it would give the candidates different seeds.
    ++report.samples;
    if (captureWorldValues_) worldValues_.push_back(std::move(values));
}

void MonteCarloAgent::Search(const Determinizer& determinizer, const Stopwatch& stopwatch,
                             MonteCarloDecisionReport& report) {
    const int affordable = options_.maxRollouts / static_cast<int>(report.candidates.size());
    // With 8 candidates, a cap of 100 rollouts affords 12 worlds, or fewer if samples is lower. A
    // cap of 5 affords none, but the lower bound still gives one world and so 8 rollouts.
    const int worlds = options_.maxRollouts > 0 ? std::clamp(affordable, 1, options_.samples) : options_.samples;
    const int budget = options_.timeBudgetMilliseconds;
    SeededRandom random = Determinizer::SamplingRandom(seed_, report.decisionIndex);
    do {
        // An injected agent may read the public history and needs a tracked game. The built-in
        // rollout agents do not, so a plain state is enough for them.
        if (hooks_.rolloutFactory)
            PlayWorld(determinizer.SampleTracked(random), report);
        else
            PlayWorld(determinizer.SampleState(random), report);
        // Time is looked at only between worlds, so no candidate misses one, and the first world
        // is played even when the budget is already spent. A search that has reached its full
        // number of worlds does not count as stopped by time.
        report.stoppedByTime = report.samples < worlds && budget > 0 && stopwatch.ElapsedMilliseconds() >= budget;
    } while (report.samples < worlds && !report.stoppedByTime);
}

Seating<IAgent> MonteCarloAgent::RolloutAgents(int decisionIndex, int world) const {
    // The plain heuristic draws nothing at random, so it needs no seeds.
    if (!hooks_.rolloutFactory && options_.policy == MonteCarloRolloutPolicy::Heuristic)
        return Simulator::HeuristicAgents();

    Seating<IAgent> agents;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const SeededRandom random(RolloutSeed(seed_, decisionIndex, world, seat));
        agents[seat] = hooks_.rolloutFactory
                           ? hooks_.rolloutFactory(seat, random)
                           : std::make_shared<ExploringHeuristicAgent>(MonteCarloOptions::ExploreTau, random);
        if (!agents[seat]) throw InvalidOperationError("The rollout factory returned no agent.");
    }
    return agents;
}

} // namespace burraco
