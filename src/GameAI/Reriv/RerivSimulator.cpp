/*
 * Drives a RERiv round from a seed or a given state until it ends or the action budget is spent.
 * Each turn lists the choices, asks the agent in the current seat, checks its answer and applies
 * it through the recorder, which holds the only running state.
 */
#include "GameAI/Reriv/RerivSimulator.h"

#include <fmt/format.h>

namespace burraco::RerivSimulator {
namespace {

// The seed serves only the error message, where it is left blank for a round that began from a
// given state.
RerivChoices ChoicesAt(const RerivRecorder& round, std::optional<std::uint64_t> seed) {
    RerivDecision decision = RerivDecision::Of(round.State());
    if (decision.moves.empty())
        throw InvalidOperationError(
            fmt::format("Dead RERiv state: seed={}, action={}", seed ? fmt::to_string(*seed) : "", round.MoveCount()));
    return {round.State(), std::move(decision)};
}

RerivSimulationResult Play(std::optional<std::uint64_t> seed, const RerivGameState& initial,
                           const Seating<IRerivAgent>& agents, int maxActions, Recording recording) {
    RequirePlayable(agents, maxActions);
    RerivRecorder round(initial);
    while (!round.State().IsTerminal() && round.MoveCount() < maxActions) {
        const RerivChoices choices = ChoicesAt(round, seed);
        const RerivMove move = agents[round.State().CurrentPlayer()]->Choose(choices);
        // Must come before the move is applied, because the recorder takes legal moves without
        // checking them itself.
        RequireAmong(choices.LegalMoves(), move);
        round.ApplyLegal(move);
    }

    RerivSimulationResult result{seed, round.MoveCount(), round.State()};
    if (recording == Recording::Replay) result.replay = round.Export();
    return result;
}

} // namespace

RerivSimulationResult Run(std::uint64_t seed, const Seating<IRerivAgent>& agents, int maxActions, Recording recording) {
    return Play(seed, RerivGameState::New(seed), agents, maxActions, recording);
}

RerivSimulationResult Run(const RerivGameState& initial, const Seating<IRerivAgent>& agents, int maxActions,
                          Recording recording) {
    return Play(std::nullopt, initial, agents, maxActions, recording);
}

} // namespace burraco::RerivSimulator
