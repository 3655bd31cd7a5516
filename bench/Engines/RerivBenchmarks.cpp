/*
 * Measures the Reriv engines on positions reached by the heuristic agent playing from seeded
 * deals: its own choice at a very wide decision, the feature encoding, and the Monte Carlo agent's
 * choice. A last benchmark plays whole matches between two heuristic seats. Positions are prepared
 * before the timed loops, so playing up to them is not counted.
 */
#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameAI/Reriv/RerivMonteCarloAgent.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "lab/Match.h"

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

RerivGameState AfterHeuristicMove(const RerivGameState& state) {
    return RerivEngine::ApplyLegal(state, RerivHeuristicAgent().Choose(RerivChoices(state)));
}

/// Every position of the first few heuristic rounds.
std::vector<RerivGameState> Positions(int rounds) {
    // Seeds run from 1 to `rounds`, and the state that ends a round is left out, so a move can be
    // chosen in each one kept.
    std::vector<RerivGameState> positions;
    for (int seed = 1; seed <= rounds; ++seed)
        for (auto state = RerivGameState::New(seed); !state.IsTerminal(); state = AfterHeuristicMove(state))
            positions.push_back(state);
    return positions;
}

/// A player who has hoarded the pile has over ten thousand moves here.
void RerivWidestDecision(benchmark::State& timer) {
    // The seed and the step count find this position only through the heuristic's own choices, so
    // a change to the heuristic can lead to another one; the two counters below show how wide it
    // is.
    RerivGameState state = RerivGameState::New(367);
    for (int step = 0; step < 94; ++step) state = AfterHeuristicMove(state);
    for (auto _ : timer) benchmark::DoNotOptimize(RerivHeuristicAgent().Choose(RerivChoices(state)));
    timer.counters["legal"] = static_cast<double>(RerivEngine::LegalMoves(state).size());
    timer.counters["classes"] = RerivChoices(state).ClassCount();
}
BENCHMARK(RerivWidestDecision)->Unit(benchmark::kMillisecond);

void RerivEncoding(benchmark::State& timer) {
    std::vector<RerivFaceDecisionV3Dto> decisions;
    for (const RerivGameState& state : Positions(20)) decisions.push_back(RerivObservation::ProjectFaces(state));
    // A batch counts one iteration per decision, so the reported time is the mean for one
    // encoding, while each pass still covers the whole list.
    while (timer.KeepRunningBatch(std::ssize(decisions)))
        for (const auto& decision : decisions) benchmark::DoNotOptimize(FeatureEncoderV3::Encode(decision));
}
BENCHMARK(RerivEncoding)->Unit(benchmark::kMicrosecond);

void RerivMonteCarlo16(benchmark::State& timer) {
    // One agent serves all the positions, so its construction is not timed.
    RerivMonteCarloAgent agent(RerivMonteCarloOptions(16), 1);
    const std::vector<RerivGameState> positions = Positions(3);
    std::vector<double> milliseconds;
    while (timer.KeepRunningBatch(std::ssize(positions))) {
        for (const RerivGameState& state : positions) {
            agent.Choose(RerivChoices(state));
            milliseconds.push_back(agent.LastDecision()->elapsedMilliseconds);
        }
    }
    // Sorted for the median, which with an even number of samples is the upper of the middle two:
    // index 2 of 4.
    std::ranges::sort(milliseconds);
    timer.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
}
BENCHMARK(RerivMonteCarlo16)->Unit(benchmark::kMillisecond);

/// By the number of jobs.
void RerivMatch(benchmark::State& timer) {
    const lab::Matchup matchup = lab::RerivProfile().seat("reriv-heuristic", "reriv-heuristic-explore:5");
    const lab::MatchOptions options{.pairs = 800, .jobs = static_cast<int>(timer.range())};
    for (auto _ : timer) benchmark::DoNotOptimize(lab::PlayMatch(matchup, options));
}
// Real time is used because the default CPU time covers the main thread alone and would miss work
// done by other threads.
BENCHMARK(RerivMatch)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace burraco
