#pragma once

#include "GameCore/CardCodes.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace burraco {

class IRandomSource;

enum class Suit { Clubs, Diamonds, Hearts, Spades, Joker };

enum class Rank { Joker, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };

/// One of the 108 physical cards; `CardCodes` explains the ids.
class Card {
public:
    Card() = default;
    /// Raises `OutOfRangeError` outside 0..107.
    explicit Card(int id);

    int Id() const { return id_; }
    int Pack() const { return id_ / CardCodes::PackSize; }
    burraco::Suit Suit() const { return static_cast<burraco::Suit>(CardCodes::Suit(id_)); }
    burraco::Rank Rank() const { return static_cast<burraco::Rank>(CardCodes::Rank(id_)); }
    bool IsWild() const { return CardCodes::IsWild(id_); }
    int Points() const { return CardCodes::Points(id_); }
    /// "Ten Hearts" or "Joker": for diagnostics, not for players.
    std::string ToString() const;

    bool operator==(const Card&) const = default;

private:
    int id_ = 0;
};

/// A face is what a card shows, whichever pack it comes from: 0..51 as the ids of the first pack, 52 for every joker.
namespace CardFaces {

inline constexpr int Count = 53;
inline constexpr int Joker = 52;

constexpr bool IsValid(int face) {
    return face >= 0 && face < Count;
}

/// Raises the `OutOfRangeError` of an id that is no card.
[[noreturn]] void FailCard(int card);

/// Raises `OutOfRangeError` outside 0..107.
inline int Of(int card) {
    if (!CardCodes::IsValid(card)) FailCard(card);
    return CardCodes::IsJoker(card) ? Joker : card % CardCodes::PackSize;
}
/// How many cards show the face. Raises `OutOfRangeError` outside 0..52.
int Copies(int face);
/// The faces of the cards, in their order.
std::vector<int> OfAll(std::span<const int> cards);

} // namespace CardFaces

namespace Deck {

std::array<Card, CardCodes::DeckSize> Create();
/// The card ids after a Fisher-Yates shuffle from the last position down.
std::array<int, CardCodes::DeckSize> Shuffle(IRandomSource& random);

} // namespace Deck

} // namespace burraco
