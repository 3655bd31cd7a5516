#pragma once

#include "Contracts/RerivDocuments.h"
#include "GameAI/Features/EncodedDecision.h"

namespace burraco {

using EncodedDecisionV3 = EncodedDecision;

/// Writes the rows of `FeaturesV3`. A document that does not fit them raises `ArgumentError`.
namespace FeatureEncoderV3 {

/// For the decision of the seat to act; that of an ended round has no classes.
EncodedDecisionV3 Encode(const RerivFaceDecisionV3Dto& decision);
EncodedDecisionV3 Encode(const DecisionV3Dto& decision);

} // namespace FeatureEncoderV3

} // namespace burraco
