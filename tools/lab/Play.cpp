/*
 * Plays rounds of a rule profile without a screen and prints what was asked for. `Play` deals one
 * round for each consecutive seed and lets `PlayOut` drive it to the end or the move budget.
 * Traces and features are written from the callback at each position, replays and results once the
 * round has stopped. `VerifyReplay` goes the other way, from a replay file to its outcome.
 */
#include "lab/Play.h"

#include "Contracts/Wire.h"
#include "GameCore/SeededRandom.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace burraco::lab {
namespace {

std::string TraceLine(Round& round, int step) {
    return fmt::format("{}\t{}\t{}\t{}\n", step, round.Standing().fingerprint, round.ListMoves(),
                       round.IsTerminal() ? "-" : round.DecisionFingerprint());
}

std::string FeatureLine(const EncodedDecision& decision, int step) {
    return fmt::format("{}\t{}\t{}\t{}\n", step, decision.ClassCount(), Wire::Hash(decision.observation),
                       Wire::Hash(decision.classRows));
}

std::string ResultLine(std::uint64_t seed, const Outcome& outcome) {
    return fmt::format("{}\t{}\t{}\t{}\t{}\n", seed, outcome.moves, outcome.scores[0], outcome.scores[1],
                       outcome.fingerprint);
}

} // namespace

// The callback comes before the check for the end, so a round of 80 moves calls it 81 times, with
// steps 0 to 80. At most `MoveBudget` moves are played.
int PlayOut(Round& round, std::optional<std::uint64_t> randomSeed, const std::function<void(int step)>& atPosition) {
    SeededRandom random(randomSeed.value_or(0));
    for (int step = 0;; ++step) {
        if (atPosition) atPosition(step);
        if (round.IsTerminal() || step == MoveBudget) return step;
        if (randomSeed)
            round.PlayListed(random.NextInt(round.ListMoves()));
        else
            round.PlayHeuristic();
    }
}

void Play(const Profile& profile, const PlayOptions& options, std::ostream& out, std::ostream& errors) {
    for (int played = 0; played < options.rounds; ++played) {
        const std::uint64_t seed = options.seed + played;
        const std::unique_ptr<Round> round = profile.deal(seed);
        // The generator starts afresh from the same `randomSeed` in each round; only the deal
        // differs. `Print::Features` needs a profile whose `encode` is set, as calling an empty
        // `std::function` throws.
        PlayOut(*round, options.randomSeed, [&](int step) {
            if (options.print == Print::Trace) out << TraceLine(*round, step);
            if (options.print == Print::Features) out << FeatureLine(profile.encode(*round), step);
        });

        if (options.print == Print::Replay) out << round->ReplayJson() << '\n';
        if (options.print == Print::Result) out << ResultLine(seed, round->Standing());
        // `PlayOut` leaves a round unfinished only when the budget ran out.
        if (!round->IsTerminal()) errors << fmt::format("Seed {} was truncated after {} moves.\n", seed, MoveBudget);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On some platforms a directory opens without an error, so the stream's state is not enough.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error(fmt::format("Cannot read {}.", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

void VerifyReplay(const Profile& profile, const std::string& path, std::ostream& out) {
    const Outcome outcome = profile.verify(ReadFile(path));
    out << fmt::format("Verified {} moves: scores {} and {}, fingerprint {}\n", outcome.moves, outcome.scores[0],
                       outcome.scores[1], outcome.fingerprint);
}

} // namespace burraco::lab
