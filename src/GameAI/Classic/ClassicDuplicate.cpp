/*
 * Supplies the classic way of playing one round to the generic PlayPair: PlayRound simulates a
 * deal and reduces its final state to the facts that a duplicate match compares.
 */
#include "GameAI/Classic/ClassicDuplicate.h"

#include "GameAI/Classic/Simulator.h"
#include "GameCore/Classic/Scoring.h"

namespace burraco::DuplicateMatch {
namespace {

/// The public log is kept only when someone reads it.
SimulationResult Simulate(std::uint64_t dealSeed, const Seating<IAgent>& agents, int maxActions) {
    // One seat that reads the history is enough to have the whole round tracked, since the log
    // belongs to the game and not to a seat.
    const auto readsHistory = [](const auto& agent) { return dynamic_cast<IAgentV2*>(agent.get()) != nullptr; };
    if (std::ranges::none_of(agents, readsHistory)) return Simulator::Run(dealSeed, agents, maxActions);
    TrackedGame game = TrackedGame::New(dealSeed);
    return Simulator::Run(game, agents, maxActions);
}

DuplicateGame PlayRound(std::uint64_t dealSeed, const Seating<IAgent>& agents, int maxActions) {
    const SimulationResult result = Simulate(dealSeed, agents, maxActions);
    const GameState& last = result.state;
    DuplicateGame game{.terminalReason = last.TerminalReason(),
                       .closingTeam = last.Data().closingTeam,
                       .actions = result.actions,
                       .finalFingerprint = last.Fingerprint()};
    // A round cut off by the budget has no final score, so teamScores keeps its default and the
    // other fields still describe the last state.
    if (!result.Truncated())
        game.teamScores = {Scoring::Calculate(last, 0).Total(), Scoring::Calculate(last, 1).Total()};
    return game;
}

} // namespace

DuplicatePair RunPair(std::uint64_t dealSeed, const DuplicateTeam& a, const DuplicateTeam& b, int maxActions) {
    return PlayPair(dealSeed, a, b, maxActions, PlayRound);
}

} // namespace burraco::DuplicateMatch
