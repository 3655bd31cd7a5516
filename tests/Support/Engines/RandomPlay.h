#pragma once

#include "GameCore/Seats.h"
#include "GameCore/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace burraco {

/// What the checker needs of an engine. Its states have `IsTerminal()`, `ToJson()` and a static `FromJson` that
/// validates. An engine may add `Check(state)` with expectations of its own for every position.
template <class Engine>
concept CheckableEngine = requires(const Engine& engine, std::uint64_t seed, int seat) {
    { engine.Key(engine.Legal(engine.Deal(seed)).front()) } -> std::convertible_to<std::string>;
    /// Through the engine's own legality test.
    engine.Apply(engine.Deal(seed), engine.Legal(engine.Deal(seed)).front());
    /// The JSON of what a seat sees.
    { engine.View(engine.Deal(seed), seat) } -> std::convertible_to<std::string>;
};

template <CheckableEngine Engine, class State>
void CheckPosition(const Engine& engine, const State& state, int viewer) {
    const std::string json = state.ToJson();
    const State restored = State::FromJson(json);
    EXPECT_EQ(restored.ToJson(), json);
    EXPECT_EQ(engine.View(restored, viewer), engine.View(state, viewer));

    std::vector<std::string> keys;
    for (const auto& action : engine.Legal(state)) {
        keys.push_back(engine.Key(action));
        EXPECT_NO_THROW(engine.Apply(restored, action)) << keys.back();
    }
    EXPECT_EQ(keys.empty(), state.IsTerminal());
    EXPECT_EQ(std::ranges::adjacent_find(keys, std::greater_equal()), keys.end()) << "not in key order";
    if constexpr (requires { engine.Check(state); }) engine.Check(state);
}

/// Plays a round at random. Every position must be valid and survive its own document, and its moves must be listed
/// once each in key order, and all be applicable.
template <CheckableEngine Engine>
void CheckRandomPlay(const Engine& engine, std::uint64_t seed, int maxMoves = 400) {
    SeededRandom random(seed);
    auto state = engine.Deal(seed);
    for (int step = 0; step <= maxMoves; ++step) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
        CheckPosition(engine, state, step % SeatCount);
        if (state.IsTerminal() || testing::Test::HasFailure()) return;
        const auto legal = engine.Legal(state);
        state = engine.Apply(state, legal[random.NextInt(static_cast<int>(legal.size()))]);
    }
}

} // namespace burraco
