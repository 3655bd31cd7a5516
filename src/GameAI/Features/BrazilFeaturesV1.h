#pragma once

#include "GameAI/Features/BrazilFeatureLayout.h"
#include "GameAI/Features/BrazilMeldFacts.h"
#include "GameCore/Cards.h"

namespace burraco {

/// One checked decision, ready to be written into rows that the caller owns. The decision must outlive it.
/// Bad input raises `ArgumentError`, and a value beyond 16 bits `std::overflow_error`.
class BrazilFeatureContext {
public:
    explicit BrazilFeatureContext(const BrazilDecisionDto& decision);

    int Count() const { return static_cast<int>(decision_.candidates.size()); }
    void WriteObservation(std::span<std::int16_t> obs) const;
    void WriteCandidate(int index, std::span<std::int16_t> row) const;

private:
    using FaceCounts = std::array<int, CardFaces::Count>;
    class ObservationWriter;
    class CandidateWriter;

    const BrazilDecisionDto& decision_;
    const BrazilProfile& profile_;
    FaceCounts hand_{};
    FaceCounts knownPile_{};
    std::vector<BrazilMeldFacts> melds_;
};

/// The published input format of a Brazilian move ranker; `BrazilFeatureLayout` has its blocks.
namespace BrazilFeaturesV1 {

inline constexpr char EncoderId[] = "brazil-features-v1";
inline constexpr char DecisionContract[] = "brazil-decision-v1";
inline constexpr int MaxMelds = 36;
/// How many of the newest events are encoded one by one.
inline constexpr int EventWindow = 8;

void EncodeObservation(const BrazilDecisionDto& decision, std::span<std::int16_t> obs);
/// One row after the other, in the decision's order.
void EncodeCandidates(const BrazilDecisionDto& decision, std::span<std::int16_t> cand);

} // namespace BrazilFeaturesV1

} // namespace burraco
