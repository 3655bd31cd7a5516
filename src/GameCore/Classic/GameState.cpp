/*
 * Holds a position as a shared document and controls how one comes into being. New deals and
 * documents read from JSON both pass through Restore, which validates them, while the engine
 * builds its results directly. The engine takes the document back out with ReleaseData to make the
 * next position. Observe gives the view of one seat, in which the other hands appear only as
 * counts.
 */
#include "GameCore/Classic/GameState.h"

#include "Contracts/Wire.h"
#include "GameCore/Cards.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/Invariants.h"
#include "GameCore/Classic/Scoring.h"
#include "GameCore/Deal.h"
#include "GameCore/SeededRandom.h"

namespace burraco {

// Keeps only the address of the rules, so the profile must outlive the state and its copies.
GameState::GameState(StateDto data, const RuleProfile& rules)
    : data_(std::make_shared<StateDto>(std::move(data))), rules_(&rules) {}

StateDto GameState::ReleaseData() && {
    // The pointer is moved to a local first, so a count of 1 means that no other state holds the
    // document and it may be emptied. Otherwise it is copied, and the other holders see no change.
    const std::shared_ptr<StateDto> data = std::move(data_);
    return data.use_count() == 1 ? std::move(*data) : *data;
}

GameState GameState::New(std::uint64_t seed, const RuleProfile& rules) {
    SeededRandom random(seed);
    // The same seed and rules give the same deal, as the shuffle draws from this generator alone.
    Deal deal = Deal::From(Deck::Shuffle(random), 0);
    return Restore({.ruleProfile = std::string(rules.Id()),
                    .seed = seed,
                    .hands = std::move(deal.hands),
                    .stock = std::move(deal.stock),
                    .discard = {deal.firstDiscard},
                    .pozzetti = std::move(deal.pots),
                    .pozzettoTaken = {false, false}});
}

GameState GameState::Restore(StateDto snapshot) {
    const RuleProfile& rules = RuleProfile::Resolve(snapshot.ruleProfile);
    // Must come before LegalActions below, which relies on the shape and the cards being right.
    Invariants::Validate(snapshot, rules);

    GameState state(std::move(snapshot), rules);
    const bool holdsOneCard = state.Data().hands[state.CurrentPlayer()].size() == 1;
    // A player left with one card may be unable to meld, add or discard it. Such a position would
    // be stuck, so it is refused although the single invariants hold.
    if (state.Phase() == Phase::Play && holdsOneCard && GameEngine::LegalActions(state).empty())
        throw ArgumentError("Invalid game state: no legal singleton continuation.", "snapshot");
    return state;
}

GameState GameState::FromJson(std::string_view json) {
    return Restore(Wire::Read<StateDto>(json));
}

std::string GameState::ToJson() const {
    return Wire::Json(*data_);
}

std::string GameState::Fingerprint() const {
    return Sha256Hex(ToJson());
}

ObservationDto GameState::Observe(int viewer) const {
    if (!IsSeat(viewer)) throw OutOfRangeError("There is no such seat.", "viewer");

    const StateDto& data = *data_;
    ObservationDto view{.ruleProfile = data.ruleProfile,
                        .viewer = viewer,
                        .currentPlayer = data.currentPlayer,
                        .phase = data.phase,
                        .turn = data.turn,
                        .ownHand = data.hands[viewer],
                        .stockCount = static_cast<int>(data.stock.size()),
                        .discard = data.discard,
                        .melds = data.melds,
                        .pozzettoTaken = data.pozzettoTaken,
                        .terminalReason = data.terminalReason,
                        .closingTeam = data.closingTeam};
    for (const std::vector<int>& hand : data.hands) view.handCounts.push_back(static_cast<int>(hand.size()));
    for (int team = 0; team < TeamCount; ++team) {
        // While the round runs the scores come from the melds alone, so they reveal nothing about
        // hidden hands. The full total is used only once the round has ended.
        view.scores.push_back(IsTerminal() ? Scoring::Calculate(*this, team).Total()
                                           : Scoring::PublicPoints(data.melds, team));
    }
    return view;
}

} // namespace burraco
