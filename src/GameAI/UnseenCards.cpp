/*
 * Keeps the unseen cards grouped by face and deals them out as a possible world. Cards known to
 * lie somewhere are taken out first, the rest is listed, and the deal hands that list out from
 * front to back, so its order alone decides who gets what.
 */
#include "GameAI/UnseenCards.h"

namespace burraco {

UnseenCards::UnseenCards(CardSet cards) {
    for (int card : cards) copies_[CardFaces::Of(card)].push_back(card);
}

bool UnseenCards::Cover(const std::vector<std::vector<int>>& knownFaces, int viewer) const {
    std::array<int, CardFaces::Count> known{};
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat == viewer) continue;
        // Counts run across all the other seats: if two of them are each known to hold a face with
        // one copy left, the second makes this fail.
        for (int face : knownFaces[seat])
            if (++known[face] > copies_[face].size()) return false;
    }
    return true;
}

int UnseenCards::TakeAny(int face, IRandomSource& random) {
    return TakeAt(face, random.NextInt(copies_[face].size()));
}

void UnseenCards::Take(int card) {
    const int face = CardFaces::Of(card);
    TakeAt(face, static_cast<int>(std::ranges::find(copies_[face], card) - copies_[face].begin()));
}

std::vector<int> UnseenCards::Rest() const {
    std::vector<int> rest;
    for (const auto& copies : copies_) rest.insert(rest.end(), copies.begin(), copies.end());
    return rest;
}

int UnseenCards::TakeAt(int face, int index) {
    auto& copies = copies_[face];
    const int card = copies[index];
    // Fills the gap with the last copy: taking index 0 of a, b, c leaves c, b.
    copies[index] = copies.back();
    copies.pop_back();
    return card;
}

void HiddenCards::Deal(std::span<const int> cards, const std::array<int, SeatCount>& handSizes,
                       const std::array<int, PotCount>& potSizes) {
    auto next = cards.begin();
    // Cards already in a hand count towards its size, so a hand of 11 that holds 3 draws 8 more.
    for (int seat = 0; seat < SeatCount; ++seat)
        for (int held = hands[seat].Count(); held < handSizes[seat]; ++held) hands[seat].Add(*next++);
    for (int pot = 0; pot < PotCount; ++pot) {
        pots[pot].assign(next, next + potSizes[pot]);
        next += potSizes[pot];
    }
    stock.assign(next, cards.end());
}

std::vector<std::vector<int>> HiddenCards::SortedHands() const {
    std::vector<std::vector<int>> sorted;
    for (CardSet hand : hands) sorted.push_back(hand.ToVector());
    return sorted;
}

} // namespace burraco
