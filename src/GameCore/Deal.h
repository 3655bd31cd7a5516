#pragma once

#include "GameCore/Seats.h"

#include <span>
#include <vector>

namespace burraco {

inline constexpr int HandSize = 11;
inline constexpr int PotSize = 11;
inline constexpr int PotCount = 2;

/// Where the cards of a shuffled deck go at the start of a round.
struct Deal {
    /// By seat, each ascending.
    std::vector<std::vector<int>> hands;
    std::vector<std::vector<int>> pots;
    int firstDiscard = -1;
    std::vector<int> stock;

    /// The hands go round one card at a time from `firstSeat`. Then come one pot after the other, the first discard
    /// and the stock, in deck order.
    static Deal From(std::span<const int> deck, int firstSeat);
};

} // namespace burraco
