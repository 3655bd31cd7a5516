/*
 * Plays a round by asking the agent of the current seat for a move until the round ends or the
 * action budget is spent. The entry points differ in where the round comes from and whether it is
 * recorded or tracked, but share one loop, which checks a move against the legal ones, shows it to
 * the observer and only then applies it.
 */
#include "GameAI/Classic/Simulator.h"

#include "GameCore/Classic/CandidateFacts.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/Replay.h"

#include <fmt/core.h>

namespace burraco::Simulator {
namespace {

/// `round` is a recorder or a tracked game; in the second case `tracked` points to it.
SimulationResult Play(auto& round, const TrackedGame* tracked, const Seating<IAgent>& agents, int maxActions,
                      const Observer& onDecision) {
    RequirePlayable(agents, maxActions);
    const std::uint64_t seed = round.State().Data().seed;
    int index = 0;
    for (; !round.State().IsTerminal() && index < maxActions; ++index) {
        const GameState& state = round.State();
        const std::vector<GameAction> legal = GameEngine::LegalActions(state);
        if (legal.empty())
            throw InvalidOperationError(
                fmt::format("Dead state: seed={}, action={}, hash={}", seed, index, state.Fingerprint()));

        IAgent& agent = *agents[state.CurrentPlayer()];
        // The version-2 decision is built from a tracked game, so in other rounds an `IAgentV2` is
        // asked through the plain `Choose`.
        auto* const withHistory = tracked ? dynamic_cast<IAgentV2*>(&agent) : nullptr;
        const ObservationDto observation = state.Observe(state.CurrentPlayer());
        const GameAction action = withHistory ? withHistory->Choose(CandidateFacts::DecisionV2(*tracked, legal), legal)
                                              : agent.Choose(observation, legal);
        RequireAmong(legal, action);
        if (onDecision) onDecision({index, state, tracked, observation, legal, action});
        round.Apply(action);
    }
    // Each completed pass applies one action, so `index` is now their number.
    return {seed, index, round.State()};
}

} // namespace

SimulationResult Run(std::uint64_t seed, const Seating<IAgent>& agents, int maxActions, Recording recording) {
    return Run(GameState::New(seed), agents, maxActions, {}, recording);
}

SimulationResult Run(const GameState& initial, const Seating<IAgent>& agents, int maxActions,
                     const Observer& onDecision, Recording recording) {
    ReplayRecorder round(initial);
    SimulationResult result = Play(round, nullptr, agents, maxActions, onDecision);
    if (recording == Recording::Replay) result.replay = round.Export();
    return result;
}

SimulationResult Run(TrackedGame& game, const Seating<IAgent>& agents, int maxActions, const Observer& onDecision) {
    return Play(game, &game, agents, maxActions, onDecision);
}

Seating<IAgent> HeuristicAgents() {
    Seating<IAgent> agents;
    // One object serves all the seats, since `fill` copies the pointer.
    agents.fill(std::make_shared<HeuristicAgent>());
    return agents;
}

Seating<IAgent> RandomAgents(std::uint64_t seed) {
    Seating<IAgent> agents;
    // The constant plus the seat differs between seats, and XOR with the same `seed` keeps them
    // different, while an equal `seed` gives the same four again.
    for (int seat = 0; seat < SeatCount; ++seat)
        agents[seat] =
            std::make_shared<RandomLegalAgent>(std::make_unique<SeededRandom>(seed ^ (0xD1B54A32D192ED03 + seat)));
    return agents;
}

} // namespace burraco::Simulator
