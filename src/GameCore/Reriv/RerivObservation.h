#pragma once

#include "GameCore/Reriv/RerivGameState.h"
#include "GameCore/Reriv/RerivMove.h"

namespace burraco {

/// A decision in packed form: the seat's view of the present and its legal moves.
struct RerivDecision {
    RerivTable table;
    CardSet hand;
    int blockedDiscard = -1;
    std::vector<RerivMove> moves;

    static RerivDecision Of(const RerivGameState& state);
    /// Checks a received document in full: the observation, each move as far as the seat can see, and each move's
    /// facts. Raises `ArgumentError`.
    static RerivDecision FromDto(const DecisionV3Dto& dto);

    RerivTurn Turn() const { return {table, hand, blockedDiscard}; }
};

/// What a seat sees, with every card turned into its face. Documents are checked first, and refused with an
/// `ArgumentError`; a state is trusted.
namespace RerivObservation {

/// Checks the structure of a card-level observation, and that it shows no more than its viewer may see.
void Validate(const ObservationV3Dto& observation);
/// Checks that the action is legal as far as the observing seat can see.
void ValidateCandidate(const ObservationV3Dto& observation, const ActionV3Dto& action);

ObservationV3Dto ProjectFaces(ObservationV3Dto observation);
RerivFaceDecisionV3Dto ProjectFaces(const DecisionV3Dto& decision);
RerivFaceDecisionV3Dto ProjectFaces(const RerivGameState& state);
/// For a decision and the card-level observation that it was made from.
RerivFaceDecisionV3Dto ProjectDecision(const RerivDecision& decision, ObservationV3Dto observation);

/// The first legal action of a class. Raises `ArgumentError` when the position has no such class.
ActionV3Dto Resolve(const RerivGameState& state, std::string_view classKey);

} // namespace RerivObservation

} // namespace burraco
