/*
 * Groups the legal moves of one decision into classes and answers questions about them by index or
 * by key. The moves come either from a game state or from a document, and the document is checked
 * against the caller's list of actions first. Both ways end in one list of representatives in key
 * order, on which the lookup by key depends. Observations and key texts are worked out anew at
 * each call and not stored.
 */
#include "GameAI/Reriv/RerivChoices.h"

#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivPerformance.h"

namespace burraco {
namespace {

void RequireMoves(bool any) {
    if (!any) throw ArgumentError("No legal actions.", "legal");
}

std::vector<RerivMove> ClassesOf(const RerivTurn& turn, std::vector<RerivMove> movesInKeyOrder) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::Classes);
    return RerivCandidateFacts::Representatives(turn, std::move(movesInKeyOrder));
}

std::vector<std::string> SortedKeys(std::span<const ActionV3Dto> actions) {
    std::vector<std::string> keys;
    std::ranges::transform(actions, std::back_inserter(keys), RerivCandidateFacts::ActionKey);
    std::ranges::sort(keys);
    return keys;
}

// The keys are made and sorted only when the plain comparison fails, so lists in the same order
// cost little. Repeats count: two copies of an action do not match one.
bool SameActions(std::span<const ActionV3Dto> a, std::span<const ActionV3Dto> b) {
    return std::ranges::equal(a, b) || SortedKeys(a) == SortedKeys(b);
}

} // namespace

RerivChoices::RerivChoices(const RerivGameState& state) : RerivChoices(state, RerivDecision::Of(state)) {}

// The representatives are computed from decision_, which must therefore stay declared before them
// in the class.
RerivChoices::RerivChoices(const RerivGameState& state, RerivDecision decision)
    : decision_(std::move(decision)), source_(state), representatives_(ClassesOf(Turn(), decision_.moves)) {
    RequireMoves(!representatives_.empty());
}

RerivChoices::RerivChoices(const DecisionV3Dto& decision, std::span<const ActionV3Dto> legal)
    : decision_(RerivDecision::FromDto(decision)), source_(decision.observation) {
    RequireMoves(!legal.empty());
    std::vector<RerivMove> distinct = decision_.moves;
    // Repeated moves collapse here, so a document that lists an action twice is refused even if
    // `legal` repeats it too: three actions with two equal keys leave two distinct moves, and 2 !=
    // 3.
    SortFirstOfEachKey(distinct, &RerivMove::OrderKey);
    if (distinct.size() != legal.size() || !SameActions(legal, decision.legalActions))
        throw ArgumentError("Legal actions must match the decision.", "legal");
    representatives_ = ClassesOf(Turn(), std::move(distinct));
}

ObservationV3Dto RerivChoices::Observation() const {
    // A state is projected for its current player alone, so the other hands do not leave through
    // this method.
    if (const auto* state = std::get_if<RerivGameState>(&source_)) return state->Observe(state->CurrentPlayer());
    return std::get<ObservationV3Dto>(source_);
}

RerivFaceDecisionV3Dto RerivChoices::Face() const {
    return RerivObservation::ProjectDecision(decision_, Observation());
}

std::string RerivChoices::ClassKey(int classIndex) const {
    return RerivCandidateFacts::Describe(Turn(), representatives_.at(classIndex)).Key();
}

std::string RerivChoices::ClassKeyOfAction(int actionIndex) const {
    return RerivCandidateFacts::Describe(Turn(), decision_.moves.at(actionIndex)).Key();
}

const RerivMove& RerivChoices::Resolve(std::string_view classKey) const {
    const auto keyOf = [&](const RerivMove& move) { return RerivCandidateFacts::Describe(Turn(), move).Key(); };
    // The binary search makes keys just for the classes it probes. It finds the first key not less
    // than the one asked for, so equality still has to be tested.
    const auto found = std::ranges::lower_bound(representatives_, classKey, std::less(), keyOf);
    if (found == representatives_.end() || keyOf(*found) != classKey)
        throw ArgumentError("Unknown decision class.", "classKey");
    return *found;
}

} // namespace burraco
