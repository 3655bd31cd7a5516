#pragma once

#include "GameCore/Reriv/RerivPosition.h"

/// A broken invariant is an `ArgumentError` with the message "Invalid v3 state: " and its name.
namespace burraco::RerivInvariants {

/// Proves a document consistent and returns its position. The checks run in a fixed order; the first failure counts.
RerivPosition Validate(const StateV3Dto& state);

/// What a legal move can still break, though only after a document that no play could have led to.
/// The engine keeps every other invariant by construction.
void ValidateSuccessor(const RerivPosition& position);

/// Whether the lists by seat, team and pot have their sizes.
bool HasZoneSizes(const PublicStateV3Dto& open);

} // namespace burraco::RerivInvariants
