#pragma once

#include "lab/Profiles.h"

#include <iosfwd>
#include <optional>

namespace burraco::lab {

/// Plays until the end or the budget, and returns the number of moves. With a seed, each move is drawn from the legal
/// ones; without, the heuristic plays. `atPosition` sees every position, the last included.
int PlayOut(Round& round, std::optional<std::uint64_t> randomSeed,
            const std::function<void(int step)>& atPosition = {});

enum class Print { Replay, Trace, Result, Features };

struct PlayOptions {
    std::uint64_t seed = 0;
    int rounds = 1;
    std::optional<std::uint64_t> randomSeed;
    Print print = Print::Replay;
};

void Play(const Profile& profile, const PlayOptions& options, std::ostream& out, std::ostream& errors);

/// Raises when the file cannot be read.
std::string ReadFile(const std::string& path);
void VerifyReplay(const Profile& profile, const std::string& path, std::ostream& out);

} // namespace burraco::lab
