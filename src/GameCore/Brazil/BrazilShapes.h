#pragma once

#include "GameCore/Brazil/BrazilMeld.h"
#include "GameCore/Brazil/BrazilProfile.h"

#include <functional>

namespace burraco {

/// Finds every Brazilian meld that some cards can form, each once: the runs by suit and first rank, each run before
/// those that grow out of it, then the sets by rank. Only melds that use all the `required` cards of the hand are
/// reported.
class BrazilShapes {
public:
    /// Gets a meld and the cards that it takes from the hand.
    using Visitor = std::function<void(const BrazilMeld& meld, CardSet added)>;

    static void Openings(const BrazilProfile& profile, CardSet hand, int team, CardSet required, const Visitor& visit);
    static void Extensions(const BrazilMeld& before, CardSet hand, CardSet required, const Visitor& visit);

private:
    BrazilShapes(int team, CardSet hand, CardSet required, const Visitor& visit);

    void KeepCardsOf(const BrazilMeld& before);
    void Runs(int suit);
    /// Reports the run, when it is long enough and holds the cards it must, and then every longer one, up to
    /// `longest` cards, that it grows into one rank at a time. The run and its cards come back as they were.
    void GrowRun(BrazilMeld& run, CardSet& used, int longest) const;
    void Sets(int rank) const;
    void ReportSet(int rank, CardSet naturals, CardSet wild) const;

    int team_;
    CardSet hand_;
    /// The hand, and the cards of the meld that grows.
    CardSet pool_;
    CardSet required_;
    const Visitor& visit_;
    int minimumLength_ = 3;
    /// The natural cards of the run that grows stay where they are: bit r - 1 is set when rank r has one.
    unsigned fixedRanks_ = 0;
    const BrazilMeld* before_ = nullptr;
};

} // namespace burraco
