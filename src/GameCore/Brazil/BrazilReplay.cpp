/*
 * Stores a round as its rules, seed, dealer and moves, and rebuilds it by dealing again and
 * applying the moves in order.
 */
#include "GameCore/Brazil/BrazilReplay.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilEngine.h"

namespace burraco::BrazilReplay {

BrazilReplayDto Record(std::uint64_t seed, std::span<const BrazilAction> actions, const BrazilGameState& last) {
    BrazilReplayDto replay{
        .rules = last.Rules(), .seed = seed, .dealer = last.Data().dealer, .finalHash = last.Fingerprint()};
    for (const BrazilAction& action : actions) replay.actions.push_back(action.ToDto(last.Profile()));
    return replay;
}

BrazilGameState Run(const BrazilReplayDto& replay) {
    if (replay.version != 1) throw ArgumentError("Invalid Brazilian replay.");

    // Resolving the full rules first refuses another revision or hash, which the id alone would
    // let through.
    BrazilGameState state = BrazilGameState::New(replay.seed, BrazilProfile::Resolve(replay.rules).Id(), replay.dealer);
    for (const BrazilActionDto& action : replay.actions) state = BrazilEngine::Apply(state, action);
    // A replay without a final hash skips this comparison and ends wherever its moves lead.
    if (!replay.finalHash.empty() && replay.finalHash != state.Fingerprint())
        throw ArgumentError("Brazilian replay final hash mismatch.");
    return state;
}

} // namespace burraco::BrazilReplay
