#pragma once

#include "GameCore/Reriv/RerivGameState.h"
#include "GameCore/Reriv/RerivMove.h"

namespace burraco {

/// The visible consequences of a move as plain numbers; `CandidateFactsV3Dto` adds the faces.
struct RerivEffects {
    int resultBonusPoints = 0;
    int pointsDelta = 0;
    bool wildAdded = false;
    bool wildRelocated = false;
    /// The card that a run's wild card stood for has been added.
    bool wildReplaced = false;
    bool naturalTwoConverted = false;
    bool takesPot = false;
    bool potCoveredAfter = false;
    int handSizeAfter = 0;
    int pileSizeAfter = 0;
    int blockedFaceAfter = -1;
    TerminalReason terminalReasonAfter = TerminalReason::None;
};

/// Reduces a move to what the seat to act can see of it. Moves that reduce alike form a class, and are
/// interchangeable for every computer player, model and coach. A `RerivMove` handed in must be legal in its turn.
namespace RerivCandidateFacts {

RerivEffects Effects(const RerivTurn& turn, const RerivMove& move);
RerivCandidateClassV3Dto Describe(const RerivTurn& turn, const RerivMove& move);
/// Sorts and groups the moves of one position as their class keys do.
TextOrderKey ClassOrderKey(const RerivTurn& turn, const RerivMove& move);
/// The first move of each class, in the order of the class keys.
std::vector<RerivMove> Representatives(const RerivTurn& turn, std::vector<RerivMove> moves);

/// Both raise `ArgumentError` for an illegal action.
RerivCandidateClassV3Dto Classify(const RerivGameState& state, const ActionV3Dto& action);
CandidateFactsV3Dto Compute(const RerivGameState& state, const ActionV3Dto& action);

/// The decision of the seat to act.
DecisionV3Dto DecisionV3(const RerivGameState& state);
/// The canonical JSON, by which legal actions are ordered.
std::string ActionKey(const ActionV3Dto& action);

} // namespace RerivCandidateFacts

} // namespace burraco
