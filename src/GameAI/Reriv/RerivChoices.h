#pragma once

#include "GameCore/Reriv/RerivObservation.h"

#include <variant>

namespace burraco {

/// One decision as the computer players see it: the classes of interchangeable moves, in the order of their keys,
/// each represented by its first legal move. It tells nothing that the seat to act cannot see, and makes documents
/// and key texts only when asked. It is valid for its own position alone.
class RerivChoices {
public:
    /// Raises `ArgumentError` when the round has ended.
    explicit RerivChoices(const RerivGameState& state);
    /// For a state whose decision has been made already.
    RerivChoices(const RerivGameState& state, RerivDecision decision);
    /// Checks the document in full, and that `legal` holds its legal actions in some order. Raises `ArgumentError`.
    RerivChoices(const DecisionV3Dto& decision, std::span<const ActionV3Dto> legal);

    RerivTurn Turn() const { return decision_.Turn(); }
    /// In the decision's order.
    const std::vector<RerivMove>& LegalMoves() const { return decision_.moves; }
    /// One move for each class.
    const std::vector<RerivMove>& Representatives() const { return representatives_; }
    int ClassCount() const { return static_cast<int>(representatives_.size()); }

    /// The seat's observation, in card ids.
    ObservationV3Dto Observation() const;
    RerivFaceDecisionV3Dto Face() const;

    std::string ClassKey(int classIndex) const;
    std::string ClassKeyOfAction(int actionIndex) const;
    /// The representative of a class. Raises `ArgumentError` for a key that is no class of this decision.
    const RerivMove& Resolve(std::string_view classKey) const;

private:
    RerivDecision decision_;
    std::variant<RerivGameState, ObservationV3Dto> source_;
    std::vector<RerivMove> representatives_;
};

} // namespace burraco
