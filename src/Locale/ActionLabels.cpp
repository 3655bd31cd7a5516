/*
 * Words moves and melds for the player in one line each. Describe picks the text by the kind of
 * move, and the helpers above it add the cards, the run's range and the meld concerned.
 * DescribeChoices calls Describe for each move and then lengthens rows that came out equal. Melds
 * are indexed from 0 in the data and numbered from 1 in the text, so the "#2" of a move is the
 * "#2" of MeldRow.
 */
#include "Locale/ActionLabels.h"

#include "Locale/CardLabel.h"

#include <QHash>

namespace burraco::ActionLabels {
namespace {

using TableLocale::FForLanguage;
using TableLocale::T;

// Both ends are included: a start of 3 and a length of 4 give "3–6".
QString Range(int startRank, std::size_t length) {
    return QString("%1–%2").arg(startRank).arg(startRank + static_cast<int>(length) - 1);
}

QString RunName(int startRank, std::size_t length, Language language) {
    return FForLanguage(language, "scala {0}", "run {0}", Range(startRank, length));
}

QString SpokenList(const std::vector<int>& cards, Language language) {
    QStringList names;
    for (int card : cards) names << CardLabel::Spoken(card, language);
    return names.join(", ");
}

/// A closed pile is picked up by melding its top card, which the move's cards leave out.
QString DescribePickup(const ActionDto& move, const std::vector<MeldDto>& melds, Language language) {
    // Without cards and without a meld index nothing is melded, so the bare sentence is the whole
    // text.
    QString text = T(language, "Raccogli gli scarti", "Pick up the discard pile");
    if (move.cards.empty() && move.meldIndex < 0) return text;
    if (!move.cards.empty()) text += T(language, " e gioca: ", " and play: ") + SpokenList(move.cards, language);

    // An index outside the list, such as the -1 of a new meld, counts as no extension and adds no
    // existing cards to the length.
    const bool extends = move.meldIndex >= 0 && move.meldIndex < std::ssize(melds);
    // The 1 is the pile's top card. A meld of 3 extended with one card from the hand has 3 + 1 + 1
    // = 5 cards, so with start rank 4 it reads "4–8".
    const std::size_t length = (extends ? melds[move.meldIndex].cards.size() : 0) + move.cards.size() + 1;
    const QString kind =
        move.meldKind == MeldKind::Run ? RunName(move.startRank, length, language) : T(language, "combinazione", "set");
    const QString target = extends ? FForLanguage(language, " · gioco #{0}", " · meld #{0}", move.meldIndex + 1)
                                   : " · " + T(language, "nuovo gioco", "new meld");
    return text + " · " + kind + target;
}

QString DescribeExtension(const GameAction& action, const std::vector<MeldDto>& melds, Language language) {
    const ActionDto& move = action.ToDto();
    // The kind comes from the meld on the table, and `at` raises for an index that is not there.
    const bool run = melds.at(move.meldIndex).kind == MeldKind::Run;
    const QString text = FForLanguage(language, "Aggiungi {0} al gioco #{1}", "Add {0} to meld #{1}",
                                      SpokenList(move.cards, language), move.meldIndex + 1);
    // Only a classic move adds at one end and leaves the rest where it is.
    if (!run || action.Offer().keys) return text;
    return text + (move.prepend ? T(language, " in testa", " at the start") : T(language, " in coda", " at the end"));
}

QString DescribeOpening(const ActionDto& move, Language language) {
    const QString verb =
        move.meldKind == MeldKind::Run
            ? FForLanguage(language, "Cala scala {0}: ", "Meld a run {0}: ", Range(move.startRank, move.cards.size()))
            : T(language, "Cala combinazione: ", "Meld a set: ");
    return verb + SpokenList(move.cards, language);
}

} // namespace

QString MeldRow(int index, const MeldDto& meld, Language language) {
    QStringList cards;
    for (int card : meld.cards) cards << CardLabel::Short(card, language);
    const QString side = meld.team == 0 ? T(language, "Noi: ", "Us: ") : T(language, "Loro: ", "Them: ");
    return QString("#%1 ").arg(index + 1) + side + cards.join(u' ');
}

QString Describe(const GameAction& action, const std::vector<MeldDto>& melds, Language language) {
    const ActionDto& move = action.ToDto();
    switch (move.kind) {
        case ActionKind::DrawStock: return T(language, "Pesca dal mazzo", "Draw from the stock");
        case ActionKind::CollectDiscard: return DescribePickup(move, melds, language);
        case ActionKind::Discard:
            return T(language, "Scarta ", "Discard ") + CardLabel::Spoken(move.cards.at(0), language);
        case ActionKind::ExtendMeld: return DescribeExtension(action, melds, language);
        // Leaves the switch for the opening text below, so the function returns on every path
        // without a default case.
        case ActionKind::CreateMeld: break;
    }
    return DescribeOpening(move, language);
}

QStringList DescribeChoices(std::span<const GameAction> actions, const std::vector<MeldDto>& melds, Language language) {
    QStringList rows;
    QHash<QString, int> uses;
    // All rows are written and counted before any is changed. Lengthening a row during this pass
    // would hide its twin from the count.
    for (const GameAction& action : actions) {
        rows << Describe(action, melds, language);
        ++uses[rows.back()];
    }
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const ActionDto& move = actions[row].ToDto();
        // The counts are not updated below, so each of several equal rows gets its run name, not
        // just the later ones.
        if (uses[rows[row]] == 1 || move.kind != ActionKind::ExtendMeld || move.meldKind != MeldKind::Run) continue;
        // The index needs no check here, since Describe has already raised for an extension of a
        // missing meld. A start rank of 3 with 3 + 1 cards adds "run 3–6" in English.
        rows[row] += " · " + RunName(move.startRank, melds[move.meldIndex].cards.size() + move.cards.size(), language);
    }
    return rows;
}

} // namespace burraco::ActionLabels
