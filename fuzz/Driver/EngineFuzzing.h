#pragma once

#include "Contracts/Errors.h"
#include "GameCore/SeededRandom.h"
#include "Session/LocalTableSession.h"

#include <optional>

// What the targets of the three engines share. An `Engine` has static `Legal(state)`, `Apply(state, move)` and
// `Inspect(state)`, which builds every view of the position.

namespace burraco::fuzz {

/// The result of reading outside input, or nothing when the code refuses it as it should.
auto Accepted(auto read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const ArgumentError&) {
    } catch (const InvalidOperationError&) {
    }
    return std::nullopt;
}

template <class Engine, class State>
State PlayRandomMove(const State& state, SeededRandom& random) {
    const auto legal = Engine::Legal(state);
    return Engine::Apply(state, legal[random.NextInt(static_cast<int>(legal.size()))]);
}

/// A state that was accepted must be playable, and lead only to states that would be accepted too.
template <class Engine, class State>
void PlayOn(State state) {
    constexpr int Moves = 8;
    Engine::Inspect(state);
    SeededRandom random(state.Turn());
    for (int move = 0; move < Moves && !state.IsTerminal(); ++move) state = PlayRandomMove<Engine>(state, random);
    Engine::Inspect(State::Restore(state.ExportFullState()));
}

/// Adds the documents of some positions of a random round, the last included.
template <class Engine, class State>
void AddStates(std::vector<std::string>& seeds, State state) {
    SeededRandom random(seeds.size());
    for (int move = 0; move < 400 && !state.IsTerminal(); ++move) {
        if (move % 15 == 0) seeds.push_back(state.ToJson());
        state = PlayRandomMove<Engine>(state, random);
    }
    seeds.push_back(state.ToJson());
}

inline void AddReplays(std::vector<std::string>& seeds, std::string_view profile) {
    for (int turns : {1, 6, 100}) seeds.push_back(LocalTableSession(turns, true, profile, turns).ExportReplay());
}

} // namespace burraco::fuzz
