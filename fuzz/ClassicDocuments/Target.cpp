/*
 * Fuzzes the readers of classic game documents. An input is tried as a full state and then as a
 * replay, and an accepted one is played on through the shared engine helpers. An input that is
 * neither goes to the reader of public logs. The seeds are a log, states of random rounds and
 * replays.
 */
#include "Contracts/Wire.h"
#include "Driver/EngineFuzzing.h"
#include "Driver/FuzzTarget.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/PublicLog.h"
#include "GameCore/Classic/Replay.h"

namespace burraco::fuzz {
namespace {

struct Engine : GameEngine {
    static std::vector<GameAction> Legal(const GameState& state) { return LegalActions(state); }
    static void Inspect(const GameState& state) { Decision(state); }
};

std::string LogOfRound(std::uint64_t seed) {
    PublicLog log;
    SeededRandom random(seed);
    for (GameState state = GameState::New(seed); !state.IsTerminal();) {
        const std::vector<GameAction> legal = Engine::Legal(state);
        const GameAction& action = legal[random.NextInt(static_cast<int>(legal.size()))];
        // `Apply` runs before the old state is moved out, so `before` and `state` are the two
        // sides of `action`, as the log needs them.
        const GameState before = std::exchange(state, Engine::Apply(state, action));
        log.Record(before, action, state);
    }
    return Wire::Json(log.ToDto());
}

bool ValidateLog(std::string_view json) {
    // Dealt once and kept for later inputs. Logs are validated against the deal of seed 1, from
    // which the seed log was played.
    static const GameState dealt = GameState::New(1);
    PublicLog::FromDto(Wire::Read<PublicLogDto>(json)).Validate(dealt);
    return true;
}

} // namespace

std::vector<std::string> SeedInputs() {
    std::vector<std::string> seeds{LogOfRound(1)};
    // `AddStates` seeds its moves with the number of seeds so far, so the order here matters:
    // after the log, the first round draws from 1.
    for (int seed : {1, 2, 3}) AddStates<Engine>(seeds, GameState::New(seed));
    AddReplays(seeds, RuleProfile::ExperimentalId);
    return seeds;
}

void Exercise(std::string_view input) {
    auto state = Accepted([&] { return GameState::FromJson(input); });
    if (!state) state = Accepted([&] { return Replay::Play(Wire::Read<ReplayDto>(input)); });
    if (state)
        PlayOn<Engine>(*state);
    else
        Accepted([&] { return ValidateLog(input); });
}

} // namespace burraco::fuzz
