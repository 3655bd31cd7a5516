/*
 * Counts connected cards by intersecting the set with a mask of neighbours, one per code of a
 * pack, built at compile time.
 */
#include "GameAI/Connectivity.h"

#include <array>

namespace burraco {
namespace {

constexpr bool Connected(int a, int b) {
    const int distance = CardCodes::Rank(a) - CardCodes::Rank(b);
    return distance == 0 || (CardCodes::Suit(a) == CardCodes::Suit(b) && distance >= -2 && distance <= 2);
}

constexpr auto Neighbours = [] {
    std::array<CardSet, CardCodes::PackSize> neighbours;
    for (int code = 0; code < CardCodes::PackSize; ++code)
        for (int other = 0; other < CardCodes::DeckSize; ++other)
            if (Connected(code, other)) neighbours[code].Add(other);
    return neighbours;
}();

} // namespace

int Connectivity(int card, CardSet cards) {
    // The remainder finds the card's mask, which spans the whole deck; the card itself counts too
    // if it is in `cards`.
    return (cards & Neighbours[card % CardCodes::PackSize]).Count();
}

} // namespace burraco
