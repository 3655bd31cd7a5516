/*
 * Splits a deck by one iterator that only moves forward, so no card is dealt twice. The deck must
 * cover the hands, the pots and the first discard; the stock takes whatever remains.
 */
#include "GameCore/Deal.h"

#include <algorithm>

namespace burraco {

Deal Deal::From(std::span<const int> deck, int firstSeat) {
    Deal deal;
    auto next = deck.begin();

    deal.hands.resize(SeatCount);
    for (int dealt = 0; dealt < SeatCount * HandSize; ++dealt)
        deal.hands[(firstSeat + dealt) % SeatCount].push_back(*next++);
    for (std::vector<int>& hand : deal.hands) std::ranges::sort(hand);

    for (int pot = 0; pot < PotCount; ++pot, next += PotSize) deal.pots.emplace_back(next, next + PotSize);
    deal.firstDiscard = *next++;
    deal.stock.assign(next, deck.end());
    return deal;
}

} // namespace burraco
