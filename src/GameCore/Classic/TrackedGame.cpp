/*
 * Keeps a classic round and its public log in step, and builds what one seat may see from both.
 * Each move goes through the engine first, then into the log, and only then becomes the current
 * state. Observations join the state's own view with the knowledge that the log has gathered.
 */
#include "GameCore/Classic/TrackedGame.h"

#include "GameCore/Classic/CandidateFacts.h"
#include "GameCore/Classic/GameEngine.h"

namespace burraco {

TrackedGame::TrackedGame(const GameState& state, PublicLog log) : state_(state), log_(std::move(log)) {
    // Checks the stored members, because the log parameter has been moved from by now.
    log_.Validate(state_);
}

TrackedGame TrackedGame::New(std::uint64_t seed, const RuleProfile& rules) {
    return TrackedGame(GameState::New(seed, rules));
}

void TrackedGame::Apply(const GameAction& action) {
    // The engine works on a copy, since the log needs the state from before the move as well.
    const GameState after = GameEngine::Apply(state_, action);
    log_.Record(state_, action, after);
    // Comes last, so that a refusal by the engine or the log leaves the old state in place.
    state_ = after;
}

ObservationV2Dto TrackedGame::ObserveV2(int viewer) const {
    ObservationDto seen = state_.Observe(viewer);
    ObservationV2Dto view{.ruleProfile = std::move(seen.ruleProfile),
                          .viewer = viewer,
                          .currentPlayer = seen.currentPlayer,
                          .phase = seen.phase,
                          .turn = seen.turn,
                          .ownHand = std::move(seen.ownHand),
                          .handCounts = std::move(seen.handCounts),
                          .stockCount = seen.stockCount,
                          .discard = std::move(seen.discard),
                          .melds = std::move(seen.melds),
                          .pozzettoTaken = std::move(seen.pozzettoTaken),
                          .terminalReason = seen.terminalReason,
                          .closingTeam = seen.closingTeam,
                          .scores = std::move(seen.scores),
                          .blockedDiscard = CandidateFacts::OwnBlockedDiscard(state_, viewer),
                          .events = log_.ToDtos()};
    const PublicKnowledge& knowledge = log_.Knowledge();
    // Seats are appended in ascending order, so the index in each of these lists is the seat
    // number.
    for (int seat = 0; seat < SeatCount; ++seat) {
        view.knownFaces.push_back(knowledge.KnownFaces(seat));
        view.discardsBySeat.push_back(knowledge.Discards(seat));
        view.pickupsBySeat.push_back(knowledge.Pickups(seat));
    }
    return view;
}

DecisionV2Dto TrackedGame::DecisionV2() const {
    return CandidateFacts::DecisionV2(*this, GameEngine::LegalActions(state_));
}

} // namespace burraco
