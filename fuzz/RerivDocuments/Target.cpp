/*
 * Fuzzes the readers of Reriv documents. An input is tried as a game state and then as a replay,
 * and the state that comes out of either is viewed, played on and restored by the shared helpers.
 * The adapter below gives those helpers the engine in the form they expect.
 */
#include "Contracts/Wire.h"
#include "Driver/EngineFuzzing.h"
#include "Driver/FuzzTarget.h"
#include "GameAI/Reriv/RerivReplay.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivObservation.h"

namespace burraco::fuzz {
namespace {

struct Engine {
    static std::vector<RerivMove> Legal(const RerivGameState& state) { return RerivEngine::LegalMoves(state); }
    static RerivGameState Apply(const RerivGameState& state, const RerivMove& move) {
        // The engine takes a move in its document form, so a move from `Legal` is converted on the
        // way back in.
        return RerivEngine::Apply(state, move.ToDto());
    }
    static void Inspect(const RerivGameState& state) {
        state.Observe(state.CurrentPlayer());
        // Restoring checks only the envelope of an event, so its contents may still be refused here.
        if (!state.IsTerminal()) Accepted([&] { return RerivObservation::ProjectFaces(state); });
    }
};

} // namespace

std::vector<std::string> SeedInputs() {
    std::vector<std::string> seeds;
    for (int seed : {1, 2, 3}) AddStates<Engine>(seeds, RerivGameState::New(seed));
    AddReplays(seeds, RuleProfile::Reriv2026Id);
    return seeds;
}

void Exercise(std::string_view input) {
    auto state = Accepted([&] { return RerivGameState::FromJson(input); });
    // Reading and replaying share one `Accepted`, so a replay that parses but is refused while it
    // is played counts as refused.
    if (!state) state = Accepted([&] { return Wire::Read<RerivReplay>(input).Replay(); });
    if (state) PlayOn<Engine>(*state);
}

} // namespace burraco::fuzz
