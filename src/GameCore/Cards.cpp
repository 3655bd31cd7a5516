/*
 * Checks card ids, names cards, maps them to faces and creates or shuffles the double deck,
 * raising `OutOfRangeError` for ids and faces out of range.
 */
#include "GameCore/Cards.h"

#include "Contracts/Errors.h"
#include "GameCore/SeededRandom.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace burraco {
namespace {

[[noreturn]] void FailCardId(int id, const char* parameter) {
    throw OutOfRangeError(fmt::format("There is no card {}.", id), parameter);
}

} // namespace

Card::Card(int id) : id_(id) {
    if (!CardCodes::IsValid(id)) FailCardId(id, "id");
}

std::string Card::ToString() const {
    static constexpr std::array RankNames{"Joker", "Ace",   "Two",  "Three", "Four", "Five",  "Six",
                                          "Seven", "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
    static constexpr std::array SuitNames{"Clubs", "Diamonds", "Hearts", "Spades"};
    const char* rank = RankNames[CardCodes::Rank(id_)];
    // A joker has suit 4, past the end of the suit names, so it must be told apart before the
    // lookup. Id 63 is 9 within its pack, which gives rank 10 and suit 0: "Ten Clubs".
    return CardCodes::IsJoker(id_) ? rank : fmt::format("{} {}", rank, SuitNames[CardCodes::Suit(id_)]);
}

void CardFaces::FailCard(int card) {
    FailCardId(card, "card");
}

std::vector<int> CardFaces::OfAll(std::span<const int> cards) {
    // Sized beforehand, because the transform writes into existing elements.
    std::vector<int> faces(cards.size());
    std::ranges::transform(cards, faces.begin(), Of);
    return faces;
}

int CardFaces::Copies(int face) {
    if (!IsValid(face)) throw OutOfRangeError(fmt::format("There is no card face {}.", face), "face");
    // Each of the two packs has two jokers but only one card of any other face.
    return face == Joker ? 4 : 2;
}

std::array<Card, CardCodes::DeckSize> Deck::Create() {
    std::array<Card, CardCodes::DeckSize> cards;
    for (int id = 0; id < CardCodes::DeckSize; ++id) cards[id] = Card(id);
    return cards;
}

std::array<int, CardCodes::DeckSize> Deck::Shuffle(IRandomSource& random) {
    std::array<int, CardCodes::DeckSize> ids;
    // The shuffle starts from every id once, in ascending order.
    std::iota(ids.begin(), ids.end(), 0);
    random.Shuffle(ids);
    return ids;
}

} // namespace burraco
