#include "Coach/OnboardRerivPolicy.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "Support/Device/Await.h"

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

/// The first decision of a heuristic round with at least so many classes, cut down to that number.
DecisionV3Dto DecisionWith(int classes, std::uint64_t seed) {
    for (auto state = RerivGameState::New(seed);;) {
        if (state.IsTerminal()) state = RerivGameState::New(++seed);
        const RerivChoices choices(state);
        if (choices.ClassCount() < classes) {
            state = RerivEngine::ApplyLegal(state, RerivHeuristicAgent().Choose(choices));
            continue;
        }
        DecisionV3Dto decision{.observation = choices.Observation()};
        for (const RerivMove& move : std::span(choices.Representatives()).first(classes)) {
            decision.legalActions.push_back(move.ToDto());
            decision.candidateFacts.push_back(RerivCandidateFacts::Describe(choices.Turn(), move).facts);
        }
        return decision;
    }
}

/// From the received decision to the chosen class, by the number of classes.
void PolicyAnalysis(benchmark::State& timer) {
    const DecisionV3Dto decision = DecisionWith(static_cast<int>(timer.range()), 1);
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
