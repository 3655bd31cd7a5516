/*
 * Chooses a move by flat Monte Carlo: it samples full game states that fit the decision, applies
 * each candidate in each of them and lets the heuristic play on to the end or the cap. Record
 * gathers the margins per candidate, and the largest sum wins. Parse and Name translate between an
 * agent and its textual spec. Analyze does the work and stores its report in the agent, while
 * Choose only takes the key from that report.
 */
#include "GameAI/Brazil/BrazilMonteCarloAgent.h"

#include "Contracts/Errors.h"
#include "GameAI/AgentSpecs.h"
#include "GameAI/Brazil/BrazilDeterminizer.h"
#include "GameAI/Brazil/BrazilSearchBasics.h"
#include "GameAI/Stopwatch.h"
#include "GameCore/Brazil/BrazilEngine.h"

#include <fmt/core.h>

#include <algorithm>

namespace burraco {
namespace {

using CandidateReport = BrazilMonteCarloCandidateReport;

// The count is a pointer to a member, so one loop serves int and 64-bit fields alike, with the sum
// kept in 64 bits.
std::int64_t Total(const std::vector<CandidateReport>& candidates, auto count) {
    std::int64_t total = 0;
    for (const CandidateReport& candidate : candidates) total += candidate.*count;
    return total;
}

} // namespace

BrazilMonteCarloRolloutResult BrazilMonteCarloRollout::Run(BrazilGameState state, int team, int actionCap,
                                                           const std::stop_token& token) {
    ThrowIfCancelled(token);
    if (actionCap < 0) throw OutOfRangeError("The cap must not be negative.", "actionCap");

    int actions = 0;
    // A state that is already terminal, or a cap of 0, plays no move and is valued as it stands.
    for (; !state.IsTerminal() && actions < actionCap; ++actions) {
        const std::vector<BrazilAction> legal = BrazilEngine::LegalActions(state);
        // ChooseMove returns an index into the same legal list, so the list must not be changed or
        // reordered between the two calls.
        state = BrazilEngine::ApplyLegal(state, legal[BrazilHeuristicAgent::ChooseMove(state, legal)]);
        ThrowIfCancelled(token);
    }
    // A state still running here was cut off by the cap. Margin values it too, so truncated
    // rollouts still count towards valueSum.
    return {BrazilSearchBasics::Margin(state, team), !state.IsTerminal(), actions, state.TerminalReason()};
}

void BrazilMonteCarloCandidateReport::Record(const BrazilMonteCarloRolloutResult& rollout) {
    ++worlds;
    valueSum += rollout.value;
    rolloutActions += rollout.actions;
    ++(rollout.truncated ? truncatedRollouts : terminalRollouts);
    // Wins, draws and losses add up to terminalRollouts, not to worlds, because a truncated margin
    // is only an estimate.
    if (!rollout.truncated) ++(rollout.value > 0 ? wins : rollout.value == 0 ? draws : losses);
}

std::int64_t BrazilMonteCarloDecisionReport::TerminalRollouts() const {
    return Total(candidates, &CandidateReport::terminalRollouts);
}

std::int64_t BrazilMonteCarloDecisionReport::TruncatedRollouts() const {
    return Total(candidates, &CandidateReport::truncatedRollouts);
}

std::int64_t BrazilMonteCarloDecisionReport::RolloutActions() const {
    return Total(candidates, &CandidateReport::rolloutActions);
}

BrazilMonteCarloAgent::BrazilMonteCarloAgent(int worlds, int rolloutActionCap)
    : worlds_(worlds), rolloutActionCap_(rolloutActionCap) {
    BrazilSearchBasics::CheckLimits(worlds, rolloutActionCap);
}

BrazilMonteCarloAgent BrazilMonteCarloAgent::Parse(std::string_view spec) {
    // With the prefix removed, "br-mc:8:cap=64" splits into "8" and "cap=64". A missing second
    // field means the default cap, whereas a second field without "cap=" is turned into empty text
    // and read as digits.
    const std::vector<std::string_view> fields = AgentSpecs::Split(AgentSpecs::After("br-mc:", spec).value_or(""), ':');
    const std::optional<int> worlds = AgentSpecs::Digits(fields.front());
    const std::optional<int> cap = fields.size() == 1
                                       ? DefaultRolloutActionCap
                                       : AgentSpecs::Digits(AgentSpecs::After("cap=", fields[1]).value_or(""));
    if (fields.size() > 2 || !worlds || !cap) throw ArgumentError(fmt::format("Expected {}", Grammar), "spec");
    return BrazilMonteCarloAgent(*worlds, *cap);
}

std::string BrazilMonteCarloAgent::Name() const {
    // The default cap is left out, so an agent with 4 worlds and a cap of 256 is named "br-mc:4",
    // and with a cap of 64 "br-mc:4:cap=64". Both forms follow the grammar that Parse reads.
    const std::string cap =
        rolloutActionCap_ == DefaultRolloutActionCap ? "" : fmt::format(":cap={}", rolloutActionCap_);
    return fmt::format("br-mc:{}{}", worlds_, cap);
}

std::string BrazilMonteCarloAgent::Choose(const BrazilDecisionDto& decision, IRandomSource& random) {
    return Analyze(decision, random).ChosenKey();
}

const BrazilMonteCarloDecisionReport& BrazilMonteCarloAgent::Analyze(const BrazilDecisionDto& decision,
                                                                     IRandomSource& random,
                                                                     const std::stop_token& token) {
    ThrowIfCancelled(token);
    const Stopwatch stopwatch;
    const BrazilDecisionDto copy = BrazilSearchBasics::CheckedCopy(decision);
    const BrazilDeterminizer determinizer(copy);
    BrazilMonteCarloDecisionReport report{.profile = copy.observation.publicState.rules.profile,
                                          .viewer = copy.observation.viewer,
                                          .turn = copy.observation.publicState.turn,
                                          .worlds = worlds_,
                                          .rolloutActionCap = rolloutActionCap_};
    for (const BrazilCandidateDto& candidate : copy.candidates) report.candidates.push_back({.key = candidate.key});

    for (int sampled = 0; sampled < worlds_; ++sampled) {
        // One world is drawn per round and shared by all candidates, so differences between their
        // sums come from the moves and not from luckier deals.
        const BrazilGameState world = determinizer.Sample(random);
        // The check that the world offers the same candidates comes before any key is resolved in
        // it.
        const BrazilActingBundle bundle = BrazilSearchBasics::MatchingBundle(world, copy);
        for (CandidateReport& candidate : report.candidates) {
            const BrazilGameState start = BrazilEngine::Apply(world, bundle.Resolve(world, candidate.key));
            candidate.Record(BrazilMonteCarloRollout::Run(start, TeamOf(report.viewer), rolloutActionCap_, token));
        }
    }

    // Sums can be compared without dividing, as every candidate has played the same number of
    // worlds. On a tie max_element keeps the first, which is the smallest key because the copy is
    // sorted.
    const auto best = std::ranges::max_element(report.candidates, {}, &CandidateReport::valueSum);
    report.chosenIndex = static_cast<int>(best - report.candidates.begin());
    report.elapsedMilliseconds = stopwatch.ElapsedMilliseconds();
    // The stored report is replaced only here, so an analysis that throws leaves the previous one
    // in place. The returned reference points into the agent and its content changes with the next
    // finished analysis.
    return lastDecision_.emplace(std::move(report));
}

} // namespace burraco
