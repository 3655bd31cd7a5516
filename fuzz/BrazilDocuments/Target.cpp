/*
 * Fuzzes the reading of Brazil documents, where an input may be a state or a replay. Seeds are
 * made for each profile, from states and from replays. Whichever document yields a game state,
 * play goes on from it through Engine; an input that yields none ends there.
 */
#include "Contracts/Wire.h"
#include "Driver/EngineFuzzing.h"
#include "Driver/FuzzTarget.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Brazil/BrazilReplay.h"

namespace burraco::fuzz {
namespace {

struct Engine : BrazilEngine {
    static std::vector<BrazilAction> Legal(const BrazilGameState& state) { return LegalActions(state); }
    static void Inspect(const BrazilGameState& state) { BrazilObservation::Decision(state, PublicHistory::Included); }
};

} // namespace

std::vector<std::string> SeedInputs() {
    std::vector<std::string> seeds;
    for (std::string_view profile : BrazilProfile::Ids) {
        AddStates<Engine>(seeds, BrazilGameState::New(1, profile));
        AddReplays(seeds, profile);
    }
    return seeds;
}

void Exercise(std::string_view input) {
    std::optional<BrazilGameState> state;
    if (const auto snapshot = Accepted([&] { return Wire::Read<BrazilStateDto>(input); })) {
        state = Accepted([&] { return BrazilGameState::Restore(*snapshot); });
        // A snapshot that Restore does not accept is tried again without its history.
        if (!state) state = Accepted([&] { return BrazilGameState::RestoreWithoutHistory(*snapshot); });
    } else {
        // Reached only when the input does not read as a state.
        state = Accepted([&] { return BrazilReplay::Run(Wire::Read<BrazilReplayDto>(input)); });
    }
    if (state) PlayOn<Engine>(*state);
}

} // namespace burraco::fuzz
