#pragma once

#include "GameCore/Brazil/BrazilGameState.h"
#include "GameCore/SeededRandom.h"

namespace burraco {

/// Samples worlds: valid states that agree with all that the acting seat of a Brazilian round can know.
/// Sampling changes nothing but the random source.
class BrazilDeterminizer {
public:
    /// Raises `ArgumentError` when no world fits the observation, which must be in faces.
    explicit BrazilDeterminizer(const BrazilObservationDto& faces);
    explicit BrazilDeterminizer(const BrazilDecisionDto& decision) : BrazilDeterminizer(decision.observation) {}

    BrazilGameState Sample(IRandomSource& random) const;

private:
    int Take(int face);
    std::vector<int> TakeSorted(std::vector<int> faces);
    void PlaceOwnHand(const BrazilObservationDto& faces);
    void PlaceMeld(BrazilMeldDto meld);
    void PlacePile(const BrazilPublicStateDto& open);
    void PlaceHiddenZones(const BrazilObservationDto& faces);
    BrazilGameState Build(std::span<const int> unknownCards) const;

    /// The state with -1 for every card that is not known.
    BrazilStateDto template_;
    CardSet unknown_;
    bool withHistory_ = false;
};

} // namespace burraco
