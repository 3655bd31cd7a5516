/*
 * Checks how cards, melds and moves read in words. Fixed cases come first: a text is built in
 * every language and joined with " | ", so that one literal covers them all. The last test plays
 * whole rounds on each table profile and describes the moves that really come up, which reaches
 * combinations that the fixed cases leave out.
 */
#include "Locale/ActionLabels.h"
#include "Locale/CardLabel.h"
#include "Locale/PublicMeldLabel.h"
#include "Session/LocalTableSession.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Engines/TableProfiles.h"
#include "Support/Locale/LanguageScope.h"

#include <gtest/gtest.h>

#include <set>

namespace burraco {
namespace {

/// The text in Italian, English, Spanish and Portuguese.
std::string InEachLanguage(auto text) {
    QStringList texts;
    for (Language language : AllLanguages) texts << text(language);
    return texts.join(" | ").toStdString();
}

// Wraps a hand-written display with an empty set of identity keys, for offers whose start, suit
// and meld index a test wants to choose itself.
GameAction Offer(ActionDto display) {
    return GameAction(std::move(display), {std::make_shared<const OfferIdentity::Keys>()});
}

TEST(CardLabel, NamesCards) {
    const auto spoken = [](const char* card) {
        return InEachLanguage([&](Language language) { return CardLabel::Spoken(CardNamed(card), language); });
    };
    EXPECT_EQ(spoken("AC"), "A di fiori | Ace of clubs | as de tréboles | ás de paus");
    EXPECT_EQ(spoken("QD'"), "Q di quadri | Queen of diamonds | reina de diamantes | dama de ouros");
    EXPECT_EQ(spoken("JK"), "Jolly | Joker | Comodín | Coringa");
    EXPECT_EQ(CardLabel::Short(CardNamed("TH")).toStdString(), "10♥");
    EXPECT_EQ(CardLabel::Face(CardNamed("KS")).toStdString(), "K\n♠");
    // Two packs of 54 cards are numbered 0 to 107, so 108 is the first number past the end.
    EXPECT_THROW(CardLabel::Short(108), OutOfRangeError);
}

TEST(PublicMeldLabel, NamesMelds) {
    // The last number of a run is its suit: 2 reads as hearts, while 4 is past the four suits and
    // leaves the bare word for a run. A set takes its rank from its natural cards, so a joker in
    // front of three sevens doesn't matter; twos with a joker name no rank.
    const std::pair<MeldDto, const char*> cases[] = {
        {{0, MeldKind::Run, {}, 3, 2}, "Scala di cuori | Run of hearts | Escalera de corazones | Sequência de copas"},
        {{0, MeldKind::Run, {}, 3, 4}, "Scala | Run | Escalera | Sequência"},
        {{0, MeldKind::Set, CardsNamed("AC AD AH")}, "Tris di assi | Three aces | Trío de ases | Trinca de ases"},
        {{0, MeldKind::Set, CardsNamed("JK 7C 7D 7H")}, "Combinazione di 7 | Set of 7s | Grupo de 7 | Grupo de 7"},
        {{0, MeldKind::Set, CardsNamed("2C 2D JK")}, "Combinazione | Set | Grupo | Grupo"},
    };
    for (const auto& [meld, names] : cases)
        EXPECT_EQ(InEachLanguage([&](Language language) { return PublicMeldLabel::Kind(meld, language); }), names);
}

TEST(ActionLabels, DescribeMoves) {
    const std::vector<MeldDto> melds{{1, MeldKind::Run, CardsNamed("5H JK 7H"), 5, 2}};
    // A run's end follows from its start and its final length. Two cards from the hand and the
    // discard make three, so a start of 6 gives 6–8; the discard added to the three cards of meld
    // #1 makes four, so 5 gives 5–8. Index 1 equals the number of melds and so means a new one,
    // while index 0 is shown as #1.
    const std::pair<GameAction, const char*> cases[] = {
        {CollectDiscardAction(), "Pick up the discard pile"},
        {Offer({ActionKind::CollectDiscard, CardsNamed("7S 8S"), MeldKind::Run, 6, 3, 1}),
         "Pick up the discard pile and play: 7 of spades, 8 of spades · run 6–8 · new meld"},
        {Offer({ActionKind::CollectDiscard, {}, MeldKind::Run, 5, 2, 0}),
         "Pick up the discard pile · run 5–8 · meld #1"},
        {CreateMeldAction(MeldKind::Run, CardsNamed("QS KS AS"), 12, 3),
         "Meld a run 12–14: Queen of spades, King of spades, Ace of spades"},
        {ExtendMeldAction(0, CardNamed("4H"), true), "Add 4 of hearts to meld #1 at the start"},
        {DiscardAction(CardNamed("JK")), "Discard Joker"},
    };
    for (const auto& [move, text] : cases)
        EXPECT_EQ(ActionLabels::Describe(move, melds, Language::English).toStdString(), text);
    EXPECT_EQ(ActionLabels::MeldRow(0, melds[0]).toStdString(), "#1 Loro: 5♥ Jolly 7♥");

    // The joker stands for the 6, so a real 6 frees it to move to either end: the four cards
    // become 4–7 or 5–8. Both offers would read alike without the range, which is why
    // DescribeChoices adds it to them and leaves the discard as it is.
    const auto addSix = [](int start) {
        return Offer({ActionKind::ExtendMeld, CardsNamed("6H"), MeldKind::Run, start, 2, 0});
    };
    const std::vector choices{addSix(4), addSix(5), DiscardAction(CardNamed("6H"))};
    EXPECT_EQ(ActionLabels::DescribeChoices(choices, melds, Language::English).join(" | ").toStdString(),
              "Add 6 of hearts to meld #1 · run 4–7 | Add 6 of hearts to meld #1 · run 5–8 | Discard 6 of hearts");
}

TEST(ActionLabels, NameEveryMoveOfARealRoundInEveryLanguage) {
    for (const char* profile : TableProfiles) {
        LocalTableSession session(42, false, profile);
        while (!session.IsTerminal()) {
            // The melds are copied before the move, because StepBot also plays it and the
            // description must refer to the table as it was. SuggestHuman only proposes, so the
            // human's move is committed at the end of the loop.
            const std::vector<MeldDto> melds = session.Observation().melds;
            const bool human = session.HumanTurn();
            const GameAction move = human ? session.SuggestHuman() : session.StepBot();
            std::set<QString> texts;
            for (Language language : AllLanguages) {
                const LanguageScope scope(language);
                texts.insert(ActionLabels::Describe(move, melds));
                // The texts are dropped here; the call is made so that a choice which can't be
                // described throws and fails the test.
                ActionLabels::DescribeChoices(session.HumanActions(), session.Observation().melds);
            }
            // A set drops equal texts, so its full size shows that each language has its own
            // wording. A Spanish text left in English would make it one short.
            EXPECT_EQ(texts.size(), AllLanguages.size());
            if (human) session.CommitHuman(move);
        }
    }
}

} // namespace
} // namespace burraco
