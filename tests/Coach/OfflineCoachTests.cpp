/*
 * Checks the coach's written answers, which are built from the observed table, the list of legal
 * moves and the selected cards. A small table with a fixed hand feeds most tests, and its
 * questions go through OfflineCoach::Reply, whatever the rule profile. The answers then differ by
 * profile: the experimental one gets detailed replies, while the Brazilian ones get shorter
 * replies with a few example moves. The last test plays real sessions to look for answers left
 * untranslated.
 */
#include "Coach/Offline/OfflineCoach.h"
#include "Coach/Offline/ProfileTableCoach.h"
#include "Session/LocalTableSession.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Engines/TableProfiles.h"
#include "Support/Locale/LanguageScope.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using enum Language;
using testing::HasSubstr;
using testing::StartsWith;

/// The person has drawn, and may open one run or discard any card.
struct Table {
    // The view is filled by its initialiser before this body runs, so the hand is ready although
    // it is declared further down. That gives nine legal actions: the run and eight discards.
    explicit Table(const char* profile) {
        view.ruleProfile = profile;
        legal.push_back(CreateMeldAction(MeldKind::Run, CardsNamed("4H 5H 6H"), 4, 2));
        for (int card : view.ownHand) legal.push_back(DiscardAction(card));
    }

    // The selection is written in the same short notation as the hand, and leaving it out means
    // that no card is selected.
    std::string Ask(const char* question, Language language, const std::string& selected = {}) const {
        return OfflineCoach::Reply(question, {view, legal, CardsNamed(selected)}, language).toStdString();
    }

    ObservationDto view{.phase = Phase::Play,
                        .ownHand = CardsNamed("3C 9C KD 4H 5H 6H 8S QS"),
                        .handCounts = {8, 1, 11, 7},
                        .stockCount = 30,
                        .discard = CardsNamed("7D AS"),
                        .scores = {120, -5}};
    std::vector<GameAction> legal;
};

TEST(OfflineCoach, ClassifiesQuestions) {
    using enum OfflineCoach::Intent;
    // The cases sit close to the borders between intents: "this" contains "hi" but is no greeting,
    // asking whether it is better to discard a king is about strategy, and marks without a word
    // ask for help.
    const std::pair<const char*, OfflineCoach::Intent> cases[] = {
        {"?!", Help},
        {"Che carte hanno gli avversari?", Hidden},
        {"Quale carta hanno?", Unknown},
        {"È meglio scartare il re?", Strategy},
        {"how do we win", Strategy},
        {"Are you an AI?", Identity},
        {"Spiegami la selezione", Selection},
        {"Come funzionano gli scarti?", Discards},
        {"Cosa posso giocare?", Moves},
        {"What's the score?", Score},
        {"Who's playing?", Turn},
        {"hi", Help},
        {"this", Unknown},
    };
    for (const auto& [question, intent] : cases) EXPECT_EQ(OfflineCoach::Classify(question), intent) << question;
    EXPECT_TRUE(OfflineCoach::AsksAboutGesture("perché non posso metterla qui?"));
    // "quindi" begins with "qui", so the word for "here" has to match as a whole.
    EXPECT_FALSE(OfflineCoach::AsksAboutGesture("quindi?"));
}

TEST(OfflineCoach, ExplainsAClassicTable) {
    Table table(RuleProfile::ExperimentalId);
    // The joker is not in the hand, so the answer must leave it out. Six cards are named and "2
    // more" makes the hand's eight; with the joker it would say 3.
    table.legal.push_back(DiscardAction(CardNamed("JK")));
    EXPECT_EQ(table.Ask("What can I play?", English),
              "It's your turn: you have already taken cards, and your turn ends with a discard.\n"
              "Possible new melds (1): Meld a run 4–6: 4 of hearts, 5 of hearts, 6 of hearts.\n"
              "You can discard one of these cards: 3 of clubs, 9 of clubs, King of diamonds, 4 of hearts, 5 of hearts, "
              "6 of hearts and 2 more.\n"
              "These are allowed moves, not ranked by how good they are.");

    // Each case gives a question, the selection and a part of the answer. The selections go from
    // cards not in the hand, over a complete run in another order and two cards lacking a third,
    // to a run with a card too many.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Che carte ha il mio compagno?", "", "il tuo compagno ha 11 carte, l'avversario dopo di te 1 carta, quello"},
        {"Punti?", "", "Punti provvisori sul tavolo: Noi 120, Loro -5."},
        {"Gli scarti?", "", "Ora negli scarti ci sono 2 carte; in cima c'è A di picche."},
        {"La selezione?", "AC AD QS",
         "2 carte selezionate non sono nella tua mano: le ignoro.\nHai selezionato Q di picche."},
        {"La selezione?", "6H 4H 5H", "Con questa selezione puoi: Cala scala 4–6: "},
        {"La selezione?", "4H 5H", "Con una terza carta puoi calare: Cala scala 4–6: "},
        {"La selezione?", "3C 4H 5H",
         "non formano un gioco consentito ora.\nUna alla volta puoi scartare o attaccare: 3 di"},
        {"La selezione?", "3C 4H 5H 6H", "Tra le carte selezionate puoi calare: "},
    };
    for (const auto& [question, selected, part] : cases)
        EXPECT_THAT(table.Ask(question, Italian, selected), HasSubstr(part));

    Table run(RuleProfile::ExperimentalId);
    run.view.ownHand = CardsNamed("4H 5H 6H 7H 8H QS");
    // The only legal move takes all five hearts. Four of them are selected, so the coach must
    // neither offer the run nor suggest that the selection can be played.
    run.legal = {CreateMeldAction(MeldKind::Run, CardsNamed("4H 5H 6H 7H 8H"), 4, 2)};
    EXPECT_EQ(run.Ask("La selezione?", Italian, "4H 5H 7H 8H"),
              "Hai selezionato 4 carte: 4 di cuori, 5 di cuori, 7 di cuori, 8 di cuori.\n"
              "Nessuna mossa consentita usa esattamente questa selezione.\n"
              "Ogni mossa usa tre carte (nuovo gioco) oppure una sola (attacco o scarto).")
        << "the run needs the unselected 6 of hearts";

    // The legal moves are still in the list, but out of turn the answer must begin with whose turn
    // it is.
    table.view.currentPlayer = 2;
    EXPECT_THAT(table.Ask("Moves?", English), StartsWith("It's not your turn right now: it's up to your partner."));
    // The current player is still the partner, so this also shows that the end of the round comes
    // before the question of whose turn it is.
    table.view.phase = Phase::Ended;
    table.view.terminalReason = TerminalReason::Closed;
    table.view.closingTeam = 1;
    EXPECT_EQ(table.Ask("Moves?", English), "The round is over: the opponents went out. There are no more moves.");
}

TEST(ProfileTableCoach, AnswersInFourLanguages) {
    const Table table(BrazilProfile::StblId);
    // "Well?" has no topic of its own, so the selection decides: a foreign card is reported, 3C 9C
    // fits no move, KD leads to its discard, and with nothing selected three examples are given
    // out of nine legal moves.
    const std::tuple<const char*, Language, const char*, const char*> cases[] = {
        {"¿Qué cartas tiene el compañero?", Spanish, "", "Solo veo tus cartas"},
        {"Quais são as regras?", PortugueseBrazilian, "", "Brasileiro · STBL. Só sequências"},
        {"Punteggio?", Italian, "", "Punteggio attuale sul tavolo: noi 120, avversari -5."},
        {"Explain my selection", English, "", "You have not selected any cards."},
        {"Well?", English, "AC", "The selection includes cards outside your hand."},
        {"Well?", English, "3C 9C", "No current legal move uses exactly this selection."},
        {"Well?", English, "KD", "Examples of legal moves for the selected rules: Discard King of diamonds. These"},
        {"Well?", English, "",
         "Examples of legal moves for the selected rules: Meld a run 4–6: 4 of hearts, 5 of hearts, "
         "6 of hearts; Discard 3 of clubs; Discard 9 of clubs. These"},
    };
    for (const auto& [question, language, selected, start] : cases)
        EXPECT_THAT(table.Ask(question, language, selected), StartsWith(start));
}

TEST(ProfileTableCoach, KnowsOfAPickUpThatOpensANewMeld) {
    Table table(BrazilProfile::FechadoId);
    table.view.phase = Phase::Draw;
    table.view.discard = CardsNamed("7H");
    // The action lists just the two cards from the hand. The 7 of hearts comes from the discard
    // pile, so selecting 5 and 6 has to be explained as a run from 5 to 7.
    table.legal = {GameAction({ActionKind::CollectDiscard, CardsNamed("5H 6H"), MeldKind::Run, 5, 2, 0})};
    EXPECT_THAT(table.Ask("Explain my selection", English, "5H 6H"), HasSubstr("run 5–7 · new meld"));
}

TEST(OfflineCoach, EveryAnswerOfARealRoundIsTranslated) {
    for (const Language language : {PortugueseBrazilian, Spanish}) {
        // Reply is called below without a language and then takes the one set by this scope.
        const LanguageScope scope(language);
        for (const char* profile : TableProfiles) {
            for (int turn : {0, 1, 8, 1000}) {
                const LocalTableSession session(42, true, profile, turn);
                const ObservationDto observation = session.Observation();
                const std::vector<GameAction> legal = session.HumanActions();
                const CoachView view{observation, legal};
                // The questions stay Portuguese in the Spanish pass too, because the language of
                // the answer must follow the setting and not the question.
                for (const char* question : {"regras", "placar", "minha vez", "seleção", "carta oculta", "jogadas"}) {
                    const QString reply = OfflineCoach::Reply(question, view);
                    EXPECT_FALSE(reply.isEmpty());
                    // An answer that lacks a translation would come out the same as the Italian or
                    // English one, so being different from both is the sign that it was
                    // translated.
                    for (const Language source : {Italian, English})
                        EXPECT_NE(reply, OfflineCoach::Reply(question, view, source)) << profile << ' ' << question;
                }
            }
        }
    }
}

} // namespace
} // namespace burraco
