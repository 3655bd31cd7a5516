#pragma once

#include "Contracts/PolicyDocuments.h"
#include "GameCore/Classic/TrackedGame.h"

/// Turns a classic decision into what a policy model consumes, and the model's answer, a class key, back into a move.
/// Refusals are `ArgumentError`s.
namespace burraco::PolicyView {

PolicyObservationDto Project(const ObservationV2Dto& observation);
/// The decision must be fact-complete.
PolicyDecisionDto Project(const DecisionV2Dto& decision);

/// The first legal move of that class.
GameAction Resolve(const TrackedGame& game, std::string_view classKey);

} // namespace burraco::PolicyView
