/*
 * Translates card codes into faces for a policy model and leads its chosen class key back to a
 * move. Projecting a decision checks that its facts are present and aligned, projects the
 * observation, and then merges the legal actions into one candidate per class. `Resolve` goes the
 * other way: it computes the facts of the game's present legal moves afresh and looks for the key
 * among them. Malformed input raises an error instead of giving a partial view.
 */
#include "GameCore/Classic/PolicyView.h"

#include "GameCore/Classic/CandidateFacts.h"
#include "GameCore/Classic/GameEngine.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace burraco::PolicyView {
namespace {

std::vector<int> Sorted(std::vector<int> faces) {
    std::ranges::sort(faces);
    return faces;
}

// Sorting is for groups whose order says nothing, such as a hand or a set. Where order has a
// meaning, as in a run or the discard pile, the faces stay as they came.
std::vector<int> Faces(const std::vector<int>& cards, bool ascending) {
    return ascending ? Sorted(CardFaces::OfAll(cards)) : CardFaces::OfAll(cards);
}

void Check(const ObservationV2Dto& seen) {
    if (seen.version != WireV2::ContractVersion || !CandidateFacts::HasZoneSizes(seen) || !IsSeat(seen.viewer) ||
        !IsSeat(seen.currentPlayer))
        throw ArgumentError("Malformed v2 observation.", "observation");

    // A blocked card concerns only the seat that is about to discard, so it may be set only for an
    // acting viewer in the Play phase who still holds it. The value -1 means that no card is
    // blocked.
    const bool plays = seen.viewer == seen.currentPlayer && seen.phase == Phase::Play;
    if (seen.blockedDiscard != -1 && !(plays && std::ranges::count(seen.ownHand, seen.blockedDiscard) > 0))
        throw ArgumentError("blocked_discard is set outside the acting viewer's hand in the Play phase.",
                            "observation");
}

PolicyMeldDto ProjectMeld(const MeldDto& meld) {
    if (meld.kind != MeldKind::Set && meld.kind != MeldKind::Run)
        throw ArgumentError("Unknown meld kind.", "observation");
    // A run keeps its order because the position of a card gives its rank.
    return {meld.team, meld.kind, Faces(meld.cards, meld.kind == MeldKind::Set), meld.startRank, meld.suit};
}

PolicyEventDto ProjectEvent(const PublicEventDto& event) {
    // Called for its check alone: it raises an error for a noncanonical event, and its result is
    // dropped.
    PublicEvent::FromDto(event);
    const bool createsSet = event.kind == PublicEventKind::CreateMeld && event.meldKind == MeldKind::Set;
    // Only the cards of a new set are sorted; a collected pile and a new run keep their order.
    return {event.kind,      event.seat,     Faces(event.cards, createsSet),
            event.meldIndex, event.meldKind, event.startRank,
            event.suit,      event.prepend,  event.pot,
            event.via};
}

void Require(bool condition, const std::string& message) {
    if (!condition) throw ArgumentError(message, "decision");
}

// Groups the legal actions by class key. The facts are indexed alongside the actions, so the
// caller must have checked that both lists exist and have equal length.
std::map<std::string, CandidateFact> Classes(const DecisionV2Dto& decision) {
    std::map<std::string, CandidateFact> classes;
    for (std::size_t index = 0; index < decision.legalActions.size(); ++index) {
        const ActionDto& action = decision.legalActions[index];
        const CandidateFact fact = CandidateFact::FromDto(action, (*decision.candidateFacts)[index]);
        CandidateFacts::CheckInHand(action, decision.observation.ownHand);
        // `emplace` leaves an existing entry alone, so `first` is the fact of the first action in
        // the class, and every later one must equal it. Keys A, B, A give two classes, and the
        // third fact is compared with the first.
        const auto& [key, first] = *classes.emplace(fact.facts.classKey, fact).first;
        if (first != fact)
            throw ArgumentError(fmt::format("Candidates of class '{}' disagree on their facts.", key), "decision");
    }
    return classes;
}

} // namespace

PolicyObservationDto Project(const ObservationV2Dto& observation) {
    // Comes before any conversion, so that zones of the wrong size are refused first.
    Check(observation);
    PolicyObservationDto view{
        .ruleProfile = observation.ruleProfile,
        .viewer = observation.viewer,
        .currentPlayer = observation.currentPlayer,
        .phase = observation.phase,
        .turn = observation.turn,
        .ownHandFaces = Faces(observation.ownHand, true),
        .handCounts = observation.handCounts,
        .stockCount = observation.stockCount,
        .discardFaces = Faces(observation.discard, false),
        .pozzettoTaken = observation.pozzettoTaken,
        .terminalReason = observation.terminalReason,
        .closingTeam = observation.closingTeam,
        .scores = observation.scores,
        .blockedFace = observation.blockedDiscard < 0 ? -1 : CardFaces::Of(observation.blockedDiscard),
        .pickupsBySeat = observation.pickupsBySeat};
    std::ranges::transform(observation.melds, std::back_inserter(view.melds), ProjectMeld);
    CandidateFacts::CheckKnownFaces(observation, "observation");
    std::ranges::transform(observation.knownFaces, std::back_inserter(view.knownFaces), Sorted);
    std::ranges::transform(observation.discardsBySeat, std::back_inserter(view.discardFacesBySeat), CardFaces::OfAll);
    std::ranges::transform(observation.events, std::back_inserter(view.events), ProjectEvent);
    return view;
}

PolicyDecisionDto Project(const DecisionV2Dto& decision) {
    // The order of these two checks matters: the sizes can be compared only once both optional
    // parts are known to be there, and `Classes` relies on both results.
    Require(decision.observationFacts && decision.candidateFacts,
            "The policy view needs a fact-complete decision (CandidateFacts.DecisionV2).");
    Require(decision.candidateFacts->size() == decision.legalActions.size(),
            "candidate_facts is not aligned with legal_actions.");

    PolicyDecisionDto view{.observation = Project(decision.observation),
                           .observationFacts = *decision.observationFacts};
    Require(view.observation.viewer == view.observation.currentPlayer, "A decision belongs to the acting viewer.");
    // Holds in both directions: an ended round with candidates is refused, and so is a live one
    // without any.
    Require((view.observation.phase == Phase::Ended) == decision.legalActions.empty(),
            "A live round has candidates and an ended round has none.");
    // The map yields the classes in ascending key order, so the order of the candidates does not
    // depend on that of the legal actions. One loop fills both lists, which keeps them aligned.
    // The entries can be moved from because the map is a temporary that lives as long as the loop.
    for (auto& [key, fact] : Classes(decision)) {
        view.candidates.push_back(std::move(fact.action));
        view.candidateFacts.push_back(std::move(fact.facts));
    }
    CandidateFacts::CheckObservationFacts(view.observationFacts, view.observation.melds.size());
    return view;
}

GameAction Resolve(const TrackedGame& game, std::string_view classKey) {
    // The facts line up with this list by index. A key that was valid in an earlier position is
    // refused if no present move has it.
    const std::vector<GameAction> legal = GameEngine::LegalActions(game.State());
    const std::vector<CandidateFact> facts = CandidateFacts::Compute(game, legal);
    for (std::size_t index = 0; index < legal.size(); ++index)
        if (facts[index].facts.classKey == classKey) return legal[index];
    throw ArgumentError(fmt::format("No currently legal action has class_key '{}'.", classKey), "classKey");
}

} // namespace burraco::PolicyView
