#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameCore/Reriv/RerivEngine.h"

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

RerivGameState AfterHeuristicMoves(std::uint64_t seed, int moves) {
    RerivGameState state = RerivGameState::New(seed);
    while (moves-- > 0) state = RerivEngine::ApplyLegal(state, RerivHeuristicAgent().Choose(RerivChoices(state)));
    return state;
}

/// A player who has hoarded the pile has over ten thousand moves here.
void RerivWidestDecision(benchmark::State& timer) {
    const RerivGameState state = AfterHeuristicMoves(367, 94);
    for (auto _ : timer) benchmark::DoNotOptimize(RerivHeuristicAgent().Choose(RerivChoices(state)));
    timer.counters["legal"] = static_cast<double>(RerivEngine::LegalMoves(state).size());
}
BENCHMARK(RerivWidestDecision)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace burraco
