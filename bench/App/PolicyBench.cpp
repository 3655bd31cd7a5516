#include "Coach/OnboardRerivPolicy.h"
#include "GameAI/Reriv/RerivChoices.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "Support/Device/Await.h"

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

/// Seat 0 takes cards from the stock until it has at least so many classes, as a player who hoards would.
RerivChoices ChoicesOfHoarder(int classes, std::uint64_t seed = 1) {
    StateV3Dto state = RerivEngine::Apply(RerivGameState::New(seed), {.kind = ActionKind::DrawStock}).ExportFullState();
    while (std::ssize(state.stock) >= RerivTable::StockReserve) {
        RerivChoices choices(RerivGameState::Restore(state));
        if (choices.ClassCount() >= classes) return choices;
        state.hands[0].insert(std::ranges::lower_bound(state.hands[0], state.stock.back()), state.stock.back());
        state.stock.pop_back();
        ++state.publicState.handCounts[0];
        --state.publicState.stockCount;
    }
    return ChoicesOfHoarder(classes, seed + 1);
}

DecisionV3Dto DecisionWith(int classes) {
    const RerivChoices choices = ChoicesOfHoarder(classes);
    DecisionV3Dto decision{.observation = choices.Observation()};
    for (const RerivMove& move : std::span(choices.Representatives()).first(classes)) {
        decision.legalActions.push_back(move.ToDto());
        decision.candidateFacts.push_back(RerivCandidateFacts::Describe(choices.Turn(), move).facts);
    }
    return decision;
}

/// From the received decision to the chosen class, by the number of classes.
void PolicyAnalysis(benchmark::State& timer) {
    const DecisionV3Dto decision = DecisionWith(static_cast<int>(timer.range()));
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
