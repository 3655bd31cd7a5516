#pragma once

#include "GameCore/Classic/CandidateFact.h"
#include "GameCore/Classic/TrackedGame.h"

namespace burraco {

/// Works out the facts of a classic position and of its moves, from nothing but what the seat can see.
/// Documents are refused with an `ArgumentError`.
namespace CandidateFacts {

/// For moves of the seat to act, which are taken to be legal.
std::vector<CandidateFact> Compute(const TrackedGame& game, std::span<const GameAction> legal);
CandidateFact Of(const TrackedGame& game, const GameAction& action);
ObservationFactsDto ForObservation(const GameState& state, int viewer);

DecisionV2Dto DecisionV2(const TrackedGame& game, std::span<const GameAction> legal);
/// The decision with both kinds of facts worked out anew.
DecisionV2Dto WithFacts(DecisionV2Dto document);

/// The blocked card when the viewer is the seat that plays; otherwise -1.
int OwnBlockedDiscard(const GameState& state, int viewer);
MeldBonusClass BonusClass(const MeldDto& meld);
int BonusPoints(MeldBonusClass bonus);

/// The checks that every reader of version-2 documents makes.
bool HasZoneSizes(const ObservationV2Dto& observation);
/// `parameter` names the document in the error.
void CheckKnownFaces(const ObservationV2Dto& observation, const std::string& parameter = {});
void CheckInHand(const ActionDto& action, std::span<const int> hand);
void CheckObservationFacts(const ObservationFactsDto& facts, std::size_t meldCount);

} // namespace CandidateFacts

namespace ActionPreview {

/// Raises `InvalidOperationError` for a stock draw, whose card is hidden, and for an illegal move.
CandidateFact Of(const TrackedGame& game, const GameAction& action);

} // namespace ActionPreview

} // namespace burraco
