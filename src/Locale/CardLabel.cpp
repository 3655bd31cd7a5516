/*
 * Names cards in a short form with suit signs and a spoken form with words. Each public function
 * that takes an id asks for the joker first, because a joker is named without rank or suit. The
 * rest is put together from a rank name and a suit, both looked up in tables.
 */
#include "Locale/CardLabel.h"

#include "GameCore/Cards.h"

namespace burraco::CardLabel {
namespace {

/// Ace, Jack, Queen and King; the other ranks are numbers in every language.
using CourtNames = std::array<const char*, 4>;

struct CardWords {
    CourtNames courts;
    const char* of;
    std::array<const char*, CardCodes::SuitCount> suits;
};

constexpr CourtNames Letters{"A", "J", "Q", "K"};
// Indexed by `CardCodes::Suit`, so the signs must keep the same suit order as the `suits` of every
// language in `Words`.
constexpr std::array SuitSigns{"♣", "♦", "♥", "♠"};

/// In the order of `Language`.
constexpr std::array<CardWords, AllLanguages.size()> Words{{
    {Letters, " di ", {"fiori", "quadri", "cuori", "picche"}},
    {{"Ace", "Jack", "Queen", "King"}, " of ", {"clubs", "diamonds", "hearts", "spades"}},
    {{"as", "jota", "reina", "rey"}, " de ", {"tréboles", "diamantes", "corazones", "picas"}},
    {{"ás", "valete", "dama", "rei"}, " de ", {"paus", "ouros", "copas", "espadas"}},
}};

const CardWords& WordsOf(Language language) {
    return Words[static_cast<std::size_t>(language)];
}

bool IsJoker(int id) {
    return Card(id).Rank() == Rank::Joker;
}

QString JokerName(Language language) {
    return TableLocale::T(language, "Jolly", "Joker");
}

QString RankName(int id, const CourtNames& courts) {
    const int rank = CardCodes::Rank(id);
    if (rank == 1) return courts[0];
    // Ranks 11 to 13 map to entries 1 to 3, entry 0 being the ace: 12 gives `courts[2]`, the
    // Queen, while 10 stays a number.
    return rank > 10 ? courts[rank - 10] : QString::number(rank);
}

} // namespace

QString Short(int id, Language language) {
    return IsJoker(id) ? JokerName(language) : RankName(id, Letters) + SuitSigns[CardCodes::Suit(id)];
}

QString Face(int id) {
    return IsJoker(id) ? "JK" : RankName(id, Letters) + "\n" + SuitSigns[CardCodes::Suit(id)];
}

QString Spoken(int id, Language language) {
    if (IsJoker(id)) return JokerName(language);
    return OfSuit(RankName(id, WordsOf(language).courts), CardCodes::Suit(id), language);
}

QString OfSuit(const QString& name, int suit, Language language) {
    // `at` raises `std::out_of_range` for a suit outside 0..3, so callers with a doubtful suit
    // must check it first.
    return name + WordsOf(language).of + WordsOf(language).suits.at(suit);
}

} // namespace burraco::CardLabel
