#pragma once

#include "GameCore/Reriv/RerivMeld.h"

#include <vector>

namespace burraco {

/// Lists the melds that a pool of cards can form. Openings and extensions both come from here.
class RerivShapes {
public:
    /// Every meld holds all of `required`, which is part of `pool`, and has at least `minimumLength` cards.
    /// Melds are appended to `found`.
    RerivShapes(int team, CardSet pool, CardSet required, int minimumLength, std::vector<RerivMeld>& found)
        : team_(team), pool_(pool), required_(required), minimumLength_(minimumLength), found_(found) {}

    /// The sets of a rank with no wild card, and with each wild card of the pool.
    void AddSets(int rank);
    /// The runs of a suit with no wild card, and with each wild card of the pool.
    void AddRuns(int suit);
    /// The runs in which `wild`, a card or `RerivMeld::NoWild`, has the wild role, by ascending first rank.
    void AddRuns(int suit, int wild);

private:
    struct RunPlan;

    void AddSets(int rank, int wild, CardSet chosen, CardSet undecided);
    void AddRunsFrom(RunPlan plan);
    void PlaceWild(RunPlan plan, unsigned missing);
    void Fill(const RunPlan& plan, RerivMeld::CardList layout);

    int team_;
    CardSet pool_;
    CardSet required_;
    int minimumLength_;
    std::vector<RerivMeld>& found_;
};

} // namespace burraco
