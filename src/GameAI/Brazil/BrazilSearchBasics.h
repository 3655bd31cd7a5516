#pragma once

#include "GameCore/Brazil/BrazilActingBundle.h"

/// What the two Brazilian searches share.
namespace burraco::BrazilSearchBasics {

/// Raises `OutOfRangeError` outside 1..4096 worlds and 1..65536 actions.
void CheckLimits(int worlds, int rolloutActionCap);

/// A copy with its candidates in key order. Raises `ArgumentError` unless it is an acting decision in faces whose
/// candidates have distinct keys.
BrazilDecisionDto CheckedCopy(const BrazilDecisionDto& decision);

/// The bundle of a world sampled for a checked copy. Raises `ArgumentError` unless it has the same candidates.
BrazilActingBundle MatchingBundle(const BrazilGameState& world, const BrazilDecisionDto& decision);
[[noreturn]] void RefuseMismatch();

/// The team's score less the other's. A round still running counts as if its stock had run out.
int Margin(const BrazilGameState& state, int team);

} // namespace burraco::BrazilSearchBasics
