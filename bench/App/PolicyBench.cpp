/*
 * Times the onboard policy by itself: analysing one decision, with the number of move classes as
 * the argument, and creating the policy. The decision is built before the timed loop, by growing
 * seat 0's hand until it offers enough classes and then keeping exactly that many.
 */
#include "Coach/OnboardRerivPolicy.h"
#include "GameAI/Reriv/RerivChoices.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "Support/Device/Await.h"

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

/// Seat 0 takes cards from the other hands, then from the stock, until it has at least so many classes.
RerivChoices ChoicesOfHoarder(int classes) {
    StateV3Dto state = RerivEngine::Apply(RerivGameState::New(1), {.kind = ActionKind::DrawStock}).ExportFullState();
    for (int taken = 0;; ++taken) {
        RerivChoices choices(RerivGameState::Restore(state));
        if (choices.ClassCount() >= classes) return choices;

        // The first HandSize cards come from seat 1, the next HandSize from seat 2 and so on; once
        // the number is no seat, the stock gives the rest.
        const int seat = 1 + taken / HandSize;
        std::vector<int>& source = IsSeat(seat) ? state.hands[seat] : state.stock;
        // The public counts move with the cards, so that the state restored on the next pass
        // agrees with itself.
        --(IsSeat(seat) ? state.publicState.handCounts[seat] : state.publicState.stockCount);
        ++state.publicState.handCounts[0];
        // Inserting at the lower bound keeps a sorted hand sorted.
        state.hands[0].insert(std::ranges::lower_bound(state.hands[0], source.back()), source.back());
        source.pop_back();
    }
}

DecisionV3Dto DecisionWith(int classes) {
    const RerivChoices choices = ChoicesOfHoarder(classes);
    DecisionV3Dto decision{.observation = choices.Observation()};
    // The hoarder has at least this many classes, which `first` needs; a surplus is cut off here.
    for (const RerivMove& move : std::span(choices.Representatives()).first(classes)) {
        decision.legalActions.push_back(move.ToDto());
        decision.candidateFacts.push_back(RerivCandidateFacts::Describe(choices.Turn(), move).facts);
    }
    return decision;
}

/// From the received decision to the chosen class, by the number of classes.
void PolicyAnalysis(benchmark::State& timer) {
    const DecisionV3Dto decision = DecisionWith(static_cast<int>(timer.range()));
    // The fingerprint is computed once, outside the timed loop, and the callback only returns it.
    const auto onTable = [fingerprint = OnboardRerivPolicy::ComputeFaceFingerprint(decision)] { return fingerprint; };
    const auto policy = OnboardRerivPolicy::TryCreate().policy;
    for (auto _ : timer)
        if (!Await(policy->AnalyzeAsync(decision, onTable, 750, OnboardRerivPolicy::MaximumClasses, {})).Completed())
            timer.SkipWithError("The analysis did not complete.");
}
BENCHMARK(PolicyAnalysis)->Arg(50)->Arg(4096)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

void PolicyLoad(benchmark::State& timer) {
    for (auto _ : timer) benchmark::DoNotOptimize(OnboardRerivPolicy::TryCreate());
}
BENCHMARK(PolicyLoad)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace burraco
