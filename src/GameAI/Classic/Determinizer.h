#pragma once

#include "GameAI/UnseenCards.h"
#include "GameCore/Classic/TrackedGame.h"

namespace burraco {

/// Samples worlds: classic states that agree with everything one seat knows, whether or not it is to act.
/// Sampling changes nothing but the random source.
class Determinizer {
public:
    static constexpr std::uint64_t SampleSeed = 0;

    /// Checks the observation against its own events. Raises `ArgumentError` when no world fits it.
    explicit Determinizer(ObservationV2Dto observation);

    /// One of many independent random sources under a seed.
    static SeededRandom SamplingRandom(std::uint64_t seed, std::uint64_t stream);

    StateDto Sample(IRandomSource& random) const;
    GameState SampleState(IRandomSource& random) const;
    TrackedGame SampleTracked(IRandomSource& random) const;

private:
    void CheckKnownFaces();
    void CheckCardCount(int unseen) const;
    void CheckAgainstEvents() const;
    void DeduceActingHand(CardSet unseen);

    std::array<int, PotCount> PotSizes() const;
    HiddenCards DealHiddenCards(IRandomSource& random) const;
    int BlockedDiscard(CardSet actingHand) const;

    ObservationV2Dto seen_;
    UnseenCards unseen_;
    PublicLog log_;
    /// The lone card that another seat has just collected and must still hold, or -1.
    int forcedPick_ = -1;
    /// Another seat plays on with one unknown card after its pot, so that card can close: it is not wild.
    bool loneNatural_ = false;
};

} // namespace burraco
