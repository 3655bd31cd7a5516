/*
 * Times whole rounds for each profile, once with random play and once without. The benchmarks are
 * registered while a namespace constant is initialised, so they exist before main runs them.
 */
#include "lab/Play.h"

#include <benchmark/benchmark.h>

namespace burraco {
namespace {

// The library divides a rate by the elapsed time: 300 moves in 2 seconds show as 150.
benchmark::Counter PerSecond(std::int64_t count) {
    return {static_cast<double>(count), benchmark::Counter::kIsRate};
}

void PlayRounds(benchmark::State& timer, const lab::Profile& profile, bool random) {
    std::uint64_t seed = 0;
    std::int64_t moves = 0;
    for (auto _ : timer) {
        // Each iteration plays a new deal, starting from seed 1.
        ++seed;
        moves += lab::PlayOut(*profile.deal(seed), random ? std::optional(seed) : std::nullopt);
    }
    timer.counters["moves"] = PerSecond(moves);
    timer.counters["rounds"] = PerSecond(timer.iterations());
}

[[maybe_unused]] const bool Registered = [] {
    for (const lab::Profile& profile : lab::Profiles()) {
        benchmark::RegisterBenchmark(("RandomRounds/" + profile.id).c_str(), PlayRounds, profile, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("HeuristicRounds/" + profile.id).c_str(), PlayRounds, profile, false)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

} // namespace
} // namespace burraco
