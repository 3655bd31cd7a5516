#pragma once

#include "GameAI/UnseenCards.h"
#include "GameCore/Reriv/RerivGameState.h"

namespace burraco {

/// Samples worlds: full states that agree with everything the seat to act can see, the faces known to be in the other
/// hands included. Sampling changes nothing but the random source.
class RerivDeterminizer {
public:
    /// Raises `ArgumentError` when no world fits the document.
    explicit RerivDeterminizer(const DecisionV3Dto& decision);
    explicit RerivDeterminizer(ObservationV3Dto observation);

    /// The random source of one world under a decision's seed.
    static SeededRandom SamplingRandom(std::uint64_t seed, std::uint64_t stream);

    int Viewer() const { return observation_.viewer; }

    StateV3Dto Sample(IRandomSource& random) const;
    RerivGameState SampleState(IRandomSource& random) const;
    /// The same world without its history: for rollouts.
    RerivPosition SamplePosition(IRandomSource& random) const;

private:
    void CountHiddenCards(int unseen);
    HiddenCards DealHiddenCards(IRandomSource& random) const;

    ObservationV3Dto observation_;
    /// By seat; 0 for the viewer.
    std::array<int, SeatCount> hiddenHand_{};
    UnseenCards unseen_;
    /// One world, which the engine has validated; the others differ from it only in their hidden cards.
    RerivPosition trial_;
};

} // namespace burraco
