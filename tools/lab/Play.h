#pragma once

#include "lab/Profiles.h"

#include <iosfwd>
#include <optional>

namespace burraco::lab {

/// No headless round goes on for longer: players can pass the same cards around for ever.
inline constexpr int MoveBudget = 10'000;

/// Plays until the end or the budget, and returns the number of moves. With a seed, each move is drawn from the legal
/// ones; without, the heuristic plays. `atPosition` sees every position, the last included.
int PlayOut(Round& round, std::optional<std::uint64_t> randomSeed,
            const std::function<void(int step)>& atPosition = {});

enum class Print { Replay, Trace, Result };

struct PlayOptions {
    std::uint64_t seed = 0;
    int rounds = 1;
    std::optional<std::uint64_t> randomSeed;
    Print print = Print::Replay;
};

void Play(const Profile& profile, const PlayOptions& options, std::ostream& out, std::ostream& errors);
void VerifyReplay(const Profile& profile, const std::string& path, std::ostream& out);

} // namespace burraco::lab
