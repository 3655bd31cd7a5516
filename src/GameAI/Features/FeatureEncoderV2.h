#pragma once

#include "GameCore/Classic/TrackedGame.h"

namespace burraco {

/// A classic decision as a model sees it. Classes are numbered as they first appear among the legal actions.
struct EncodedDecisionV2 {
    std::vector<std::int16_t> observation;
    /// The classes' rows, end to end.
    std::vector<std::int16_t> classRows;
    /// By class: the index of its first legal action, and how many it has.
    std::vector<int> representatives;
    std::vector<int> multiplicities;
    /// By legal action.
    std::vector<int> classOf;

    int ClassCount() const { return static_cast<int>(representatives.size()); }
    int RawCount() const { return static_cast<int>(classOf.size()); }
    /// Raises `OutOfRangeError`.
    std::span<const std::int16_t> ClassRow(int index) const;

    bool operator==(const EncodedDecisionV2&) const = default;
};

/// Writes the rows of `FeaturesV2` for the seat to act. A value beyond its block's bounds is clamped; a malformed
/// document raises `ArgumentError`. `partnerType` is the caller's own number for the partner seat.
namespace FeatureEncoderV2 {

/// The decision must be fact-complete. Reuses the storage of `output`.
void Encode(const DecisionV2Dto& decision, EncodedDecisionV2& output, int partnerType = 0);
EncodedDecisionV2 Encode(const DecisionV2Dto& decision, int partnerType = 0);
EncodedDecisionV2 Encode(const TrackedGame& game, int viewer, int partnerType = 0);

} // namespace FeatureEncoderV2

} // namespace burraco
