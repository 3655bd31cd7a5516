/*
 * Maps a card id to its picture name by table lookup, with the back handled first because its id
 * is not a card.
 */
#include "DeckStore/CardArtwork.h"

#include "GameCore/Cards.h"

namespace burraco::CardArtwork {

namespace {

// The empty entry puts the ace at index 1, so a rank's value is its index.
constexpr std::array Ranks{"", "ace", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
constexpr std::array Suits{"clubs", "diamonds", "hearts", "spades"};
constexpr std::array Jokers{"black_joker", "red_joker", "black_joker_botanical", "red_joker_heraldic"};

} // namespace

std::string Name(int id) {
    if (id == BackId) return "back@2x";
    const Card card(id);
    // The pack adds 0 or 2 to the joker's place within its pack, so the second joker of pack 1
    // gets index 3, `red_joker_heraldic`.
    if (card.Rank() == Rank::Joker) return Jokers[2 * card.Pack() + id % CardCodes::PackSize - CardFaces::Joker];
    return std::string(Ranks[static_cast<int>(card.Rank())]) + "_of_" + Suits[static_cast<int>(card.Suit())];
}

} // namespace burraco::CardArtwork
