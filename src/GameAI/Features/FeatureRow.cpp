/*
 * Raises the errors of `FeatureRow`, naming the block when a position or value is out of range.
 */
#include "GameAI/Features/FeatureRow.h"

#include "Contracts/Errors.h"

#include <fmt/core.h>

namespace burraco {

void RefuseFeature(const FeatureBlock& block) {
    throw ArgumentError(fmt::format("Out of range: {}", block.name));
}

void RefuseFace() {
    throw ArgumentError("Invalid face.");
}

} // namespace burraco
