/*
 * Names a meld from its kind and cards, falling back to the bare word for a run or set when the
 * suit or rank cannot be told.
 */
#include "Locale/PublicMeldLabel.h"

#include "GameCore/Cards.h"
#include "Locale/CardLabel.h"

#include <algorithm>

namespace burraco::PublicMeldLabel {
namespace {

struct MeldWords {
    const char* run;
    const char* set;
    const char* threeOf;
    const char* setOf;
    /// The plurals of Ace, Jack, Queen and King, and what makes a number plural.
    std::array<const char*, 4> courts;
    const char* numberSuffix;
};

/// In the order of `Language`.
constexpr std::array<MeldWords, AllLanguages.size()> Words{{
    {"Scala", "Combinazione", "Tris di ", "Combinazione di ", {"assi", "fanti", "regine", "re"}, ""},
    {"Run", "Set", "Three ", "Set of ", {"aces", "jacks", "queens", "kings"}, "s"},
    {"Escalera", "Grupo", "Trío de ", "Grupo de ", {"ases", "jotas", "reinas", "reyes"}, ""},
    {"Sequência", "Grupo", "Trinca de ", "Grupo de ", {"ases", "valetes", "damas", "reis"}, ""},
}};

QString PluralRank(int rank, const MeldWords& words) {
    if (rank == 1) return words.courts[0];
    // The suffix goes on numbers only: in English 7 gives "7s", while 12 gives `courts[2]`,
    // "queens".
    return rank > 10 ? words.courts[rank - 10] : QString::number(rank) + words.numberSuffix;
}

} // namespace

QString Kind(const MeldDto& meld, Language language) {
    const MeldWords& words = Words[static_cast<std::size_t>(language)];
    if (meld.kind == MeldKind::Run) {
        // OfSuit raises for a suit outside the table, so a run without a valid suit is called just
        // "Run".
        const bool hasSuit = meld.suit >= 0 && meld.suit < CardCodes::SuitCount;
        return hasSuit ? CardLabel::OfSuit(words.run, meld.suit, language) : words.run;
    }
    // A wild card may stand for another rank, so the first card that is not wild names the set. If
    // there is none, no rank is known and the iterator must not be read.
    const auto natural = std::ranges::find_if(meld.cards, [](int id) { return !Card(id).IsWild(); });
    if (natural == meld.cards.end()) return words.set;
    // Wild cards count towards the size: two aces and a wild card are "Three aces", and four cards
    // "Set of aces".
    return (meld.cards.size() == 3 ? words.threeOf : words.setOf) + PluralRank(CardCodes::Rank(*natural), words);
}

} // namespace burraco::PublicMeldLabel
