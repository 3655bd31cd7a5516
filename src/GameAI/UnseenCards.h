#pragma once

#include "GameCore/CardSet.h"
#include "GameCore/Cards.h"
#include "GameCore/Deal.h"
#include "GameCore/InlineVector.h"
#include "GameCore/SeededRandom.h"

namespace burraco {

/// The cards that a seat cannot see, by face, from which a determinizer deals a world. Taking a card moves the last
/// copy of its face into its place; sampled worlds depend on that order.
class UnseenCards {
public:
    UnseenCards() = default;
    explicit UnseenCards(CardSet cards);

    /// Whether there are enough copies for all the faces, which must be valid, that the other seats are known to hold.
    bool Cover(const std::vector<std::vector<int>>& knownFaces, int viewer) const;

    /// One of the copies that are left of a face, with one draw.
    int TakeAny(int face, IRandomSource& random);
    /// For a card that is still there.
    void Take(int card);
    /// Face by face.
    std::vector<int> Rest() const;

private:
    int TakeAt(int face, int index);

    std::array<InlineVector<int, 4>, CardFaces::Count> copies_;
};

/// What a determinizer deals.
struct HiddenCards {
    std::array<CardSet, SeatCount> hands;
    std::array<std::vector<int>, PotCount> pots;
    std::vector<int> stock;

    /// Fills the hands up to their sizes, then the pots, and leaves the rest as the stock. There must be enough cards.
    void Deal(std::span<const int> cards, const std::array<int, SeatCount>& handSizes,
              const std::array<int, PotCount>& potSizes);
    std::vector<std::vector<int>> SortedHands() const;
};

} // namespace burraco
