/*
 * Plays a duplicate pair of rounds from one deal seed through the shared match code. That code
 * gets PlayRound as its way to run one round and calls it with a seating; PlayRound runs the
 * simulator and condenses the final state into a game record.
 */
#include "GameAI/Reriv/RerivDuplicate.h"

#include "GameAI/Reriv/RerivSimulator.h"
#include "GameCore/Reriv/RerivScoring.h"

namespace burraco::RerivDuplicateMatch {
namespace {

DuplicateGame PlayRound(std::uint64_t dealSeed, const Seating<IRerivAgent>& agents, int maxActions) {
    const RerivSimulationResult result = RerivSimulator::Run(dealSeed, agents, maxActions);
    DuplicateGame game{.terminalReason = result.state.TerminalReason(),
                       .closingTeam = result.state.Position().table.ClosingTeam(),
                       .actions = result.actions,
                       .finalFingerprint = result.state.Fingerprint()};
    // A round stopped by the action budget has no final scores, so the field keeps its default.
    if (!result.Truncated()) game.teamScores = RerivScoring::Calculate(result.state);
    return game;
}

} // namespace

DuplicatePair RunPair(std::uint64_t dealSeed, const RerivDuplicateTeam& a, const RerivDuplicateTeam& b,
                      int maxActions) {
    // The seed is unsigned, so being at least 2^63 is the same as having bit 63 set.
    if (dealSeed < FirstEvaluationSeed)
        throw ArgumentError("RERiv duplicate requires an evaluation seed (bit 63 set).", "dealSeed");
    return DuplicateMatch::PlayPair(dealSeed, a, b, maxActions, PlayRound);
}

} // namespace burraco::RerivDuplicateMatch
