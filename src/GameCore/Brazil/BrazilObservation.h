#pragma once

#include "GameCore/Brazil/BrazilAction.h"
#include "GameCore/Brazil/BrazilGameState.h"

/// A Brazilian position by faces, so that two positions that differ only in the packs of their cards look the same.
/// Refusals are `ArgumentError`s.
namespace burraco::BrazilObservation {

BrazilObservationDto Faces(const BrazilGameState& state, int viewer, PublicHistory history);

/// The candidate of a move that the caller knows to be legal, without the key, which costs a hash.
BrazilCandidateDto DescribeUnkeyed(const BrazilGameState& state, const BrazilAction& action);
/// "br1:" and the hash of a candidate whose own key is still empty.
std::string CandidateKey(const BrazilProfile& profile, const BrazilCandidateDto& unkeyed);
/// The candidate of a move that the caller knows to be legal.
BrazilCandidateDto DescribeLegal(const BrazilGameState& state, const BrazilAction& action);
/// The candidate of a move from outside.
BrazilCandidateDto Describe(const BrazilGameState& state, const BrazilActionDto& action);

/// The acting seat's view and its candidates in key order; an ended round has none.
BrazilDecisionDto Decision(const BrazilGameState& state, PublicHistory history);
/// The first legal move that the candidate key names. A decision key, if given, must be that of the current decision.
BrazilAction Resolve(const BrazilGameState& state, std::string_view candidateKey,
                     std::optional<std::string_view> decisionKey, PublicHistory history);

} // namespace burraco::BrazilObservation
