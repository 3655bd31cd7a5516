#pragma once

#include "Coach/Server/CoachAnalysisResult.h"

/// Trusts nothing in a reply: every class must be one that the request offered, with the very facts that were sent.
namespace burraco::CoachAnalysisResponseValidator {

inline constexpr std::size_t MaximumRanked = 10;
inline constexpr int MaximumExplanation = 1000;

/// `accountId` is the user of the session under which the request was sent. Raises `CommerceClientException`
/// "invalid_coach_analysis" unless every check passes. It exists for both protocols of both rule families.
template <class Analysis>
CoachAnalysisResult Validate(const CoachAnalysisEnvelopeWire<Analysis>& reply, const CoachAnalysisRequest& request,
                             const std::string& accountId);

} // namespace burraco::CoachAnalysisResponseValidator
