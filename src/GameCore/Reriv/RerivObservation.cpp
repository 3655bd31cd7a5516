#include "GameCore/Reriv/RerivObservation.h"

#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivFaces.h"
#include "GameCore/Reriv/RerivInvariants.h"
#include "GameCore/Reriv/RerivLegality.h"
#include "GameCore/Reriv/RerivPerformance.h"
#include "GameCore/Reriv/RerivPublicLog.h"

namespace burraco {
namespace {

bool IsWellFormed(const ObservationV3Dto& observation) {
    const PublicStateV3Dto& open = observation.publicState;
    return observation.version == WireV3::ContractVersion && open.version == WireV3::ContractVersion &&
           IsSeat(observation.viewer) && IsSeat(open.currentPlayer) && open.phase >= Phase::Draw &&
           open.phase <= Phase::Ended && open.turn >= 0 && RerivInvariants::HasZoneSizes(open) &&
           open.discard.size() <= CardCodes::DeckSize && open.melds.size() <= RerivTable::MaximumMelds;
}

bool KeepsPrivacy(const ObservationV3Dto& observation) {
    const PublicStateV3Dto& open = observation.publicState;
    const std::vector<int>& hand = observation.ownVisibleHand;
    std::int64_t held = std::ssize(hand);
    for (const PotV3Dto& pot : open.pots) {
        if (pot.status != PotStatusV3::Covered || pot.recipient != observation.viewer) continue;
        if (!hand.empty()) return false;
        held += pot.cardCount;
    }
    const bool blockedFits =
        observation.blockedDiscard == -1 || (observation.viewer == open.currentPlayer && open.phase == Phase::Play &&
                                             std::ranges::count(hand, observation.blockedDiscard) > 0);
    return CardSet::OfDistinct(hand) && open.handCounts[observation.viewer] == held && blockedFits;
}

bool AreFaces(const std::vector<std::vector<int>>& bySeat) {
    return std::ranges::all_of(bySeat,
                               [](const auto& faces) { return std::ranges::all_of(faces, CardFaces::IsValid); });
}

/// The viewer's side of a checked observation, as if it were the seat to act.
RerivDecision Unpack(const ObservationV3Dto& observation) {
    RerivDecision decision{RerivTable::FromDto(observation.publicState), CardSet::Of(observation.ownVisibleHand),
                           observation.blockedDiscard};
    decision.table.currentPlayer = observation.viewer;
    return decision;
}

RerivMove CheckedMove(const RerivTurn& turn, const ActionV3Dto& action) {
    const RerivLegality::Verdict verdict = RerivLegality::Judge(turn, action);
    if (!verdict.move) throw ArgumentError(std::string(verdict.refusal.message));
    return *verdict.move;
}

bool IsComplete(const DecisionV3Dto& dto) {
    const PublicStateV3Dto& open = dto.observation.publicState;
    return dto.version == WireV3::ContractVersion && dto.observation.viewer == open.currentPlayer &&
           dto.legalActions.size() == dto.candidateFacts.size() &&
           (open.phase == Phase::Ended) == dto.legalActions.empty();
}

ObservationV3Dto ProjectOwned(ObservationV3Dto observation) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::Observation);
    PublicStateV3Dto& open = observation.publicState;
    RerivFaces::ProjectSorted(observation.ownVisibleHand);
    if (observation.blockedDiscard >= 0) observation.blockedDiscard = CardFaces::Of(observation.blockedDiscard);
    RerivFaces::Project(open.discard);
    for (MeldV3Dto& meld : open.melds) RerivFaces::ProjectMeld(meld.meldKind, meld.layout, meld.roles);
    for (std::vector<int>& faces : open.knownFaces) std::ranges::sort(faces);
    RerivPublicLog::ProjectFacesInPlace(open.events);
    return observation;
}

} // namespace

RerivDecision RerivDecision::Of(const RerivGameState& state) {
    const RerivTurn turn = state.Position().Turn();
    return {turn.table, turn.hand, turn.blockedDiscard, RerivEngine::LegalMoves(turn)};
}

RerivDecision RerivDecision::FromDto(const DecisionV3Dto& dto) {
    RerivObservation::Validate(dto.observation);
    RerivPublicLog::ValidateEvents(dto.observation.publicState.events);
    if (!IsComplete(dto))
        throw ArgumentError("A v3 decision must be fact-complete and belong to the acting viewer.", "decision");

    RerivDecision decision = Unpack(dto.observation);
    const RerivTurn turn = decision.Turn();
    for (std::size_t index = 0; index < dto.legalActions.size(); ++index) {
        const RerivMove& move = decision.moves.emplace_back(CheckedMove(turn, dto.legalActions[index]));
        if (RerivCandidateFacts::Describe(turn, move).facts != dto.candidateFacts[index])
            throw ArgumentError("Candidate facts disagree with their visible consequences.", "decision");
    }
    return decision;
}

namespace RerivObservation {

void Validate(const ObservationV3Dto& observation) {
    const PublicStateV3Dto& open = observation.publicState;
    if (!IsWellFormed(observation)) throw ArgumentError("Malformed v3 observation.");
    static_cast<void>(RerivMeldRules(open.rules));
    RerivFaces::RequireCards(observation.ownVisibleHand);
    RerivFaces::RequireCards(open.discard);
    if (!KeepsPrivacy(observation)) throw ArgumentError("Invalid private visibility or blocked discard.");
    if (!AreFaces(open.knownFaces) || !AreFaces(open.discardsBySeat)) throw ArgumentError("Invalid public faces.");
    std::ranges::for_each(open.melds, RerivMeld::FromDto);
}

void ValidateCandidate(const ObservationV3Dto& observation, const ActionV3Dto& action) {
    Validate(observation);
    CheckedMove(Unpack(observation).Turn(), action);
}

ObservationV3Dto ProjectFaces(ObservationV3Dto observation) {
    Validate(observation);
    return ProjectOwned(std::move(observation));
}

RerivFaceDecisionV3Dto ProjectFaces(const DecisionV3Dto& decision) {
    return ProjectDecision(RerivDecision::FromDto(decision), decision.observation);
}

RerivFaceDecisionV3Dto ProjectFaces(const RerivGameState& state) {
    return ProjectDecision(RerivDecision::Of(state), state.Observe(state.CurrentPlayer()));
}

RerivFaceDecisionV3Dto ProjectDecision(const RerivDecision& decision, ObservationV3Dto observation) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::Classes);
    const RerivTurn turn = decision.Turn();
    RerivFaceDecisionV3Dto face{.observation = ProjectOwned(std::move(observation))};
    for (const RerivMove& move : RerivCandidateFacts::Representatives(turn, decision.moves))
        face.classes.push_back(RerivCandidateFacts::Describe(turn, move));
    return face;
}

ActionV3Dto Resolve(const RerivGameState& state, std::string_view classKey) {
    const RerivTurn turn = state.Position().Turn();
    for (const RerivMove& move : RerivEngine::LegalMoves(turn))
        if (RerivCandidateFacts::Describe(turn, move).Key() == classKey) return move.ToDto();
    throw ArgumentError("No currently legal action has this v3 class key.", "classKey");
}

} // namespace RerivObservation

} // namespace burraco
