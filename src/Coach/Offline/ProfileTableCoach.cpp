/*
 * Answers a short question with one text, for whichever rule profile the table uses. Reply folds
 * the question and tests it against keyword stems in a fixed order: hidden cards, rules and score
 * come first and are answered in each phase, then the end of the round or another player's turn
 * cuts the rest short, and only then come the turn and the move examples. The functions keep no
 * state and work from the view passed in. VisibleOffer filters the engine's moves both for the
 * examples here and for OfflineCoach.
 */
#include "Coach/Offline/ProfileTableCoach.h"

#include "Coach/Offline/FoldedQuestion.h"
#include "GameCore/RuleProfile.h"
#include "GameCore/Seats.h"
#include "Locale/ActionLabels.h"
#include "Locale/TableRuleChoices.h"

#include <algorithm>

namespace burraco::ProfileTableCoach {
namespace {

using TableLocale::FForLanguage;
using TableLocale::T;

constexpr int ShownMoves = 3;

// Stems open with a space so that they are written to match from the start of a word, and a
// closing space, as in " tem ", pins the whole word. They carry no accents, as in " mao", because
// the question is folded before the test.
constexpr Stems OthersStems{" avversar", " opponent",     " partner",        " compagn",     " socio",
                            " adversar", " oponente",     " rival",          " parceiro",    " companhe",
                            " companer", " otro jugador", " outros jogador", " other player"};
// Words such as " card" also occur in questions about the person's own hand, so Reply refuses only
// when one of these meets one of OthersStems.
constexpr Stems HandStems{" cart", " card", " mano", " mao", " hand", " tiene", " tem ", " has ", " hold"};
// Unlike the two lists above, one of these is enough for the refusal.
constexpr Stems HiddenStems{" nascost",     " copert",           " hidden",         " ocult",
                            " escondid",    " proxima carta",    " next card",      " carta seguinte",
                            " stock order", " ordine del mazzo", " ordem do monte", " orden del mazo"};
constexpr Stems RulesStems{" regol", " rule", " regra", " regla"};
constexpr Stems ScoreStems{" punt", " pont", " score", " result", " placar", " marcador"};
constexpr Stems TurnStems{" turno",     " turn ",       " tocca",     " vez ", " toca",
                          " quem joga", " quien juega", " who plays", " fase", " phase"};
// These matter only when nothing is selected: Moves then asks for a selection and doesn't list
// general examples.
constexpr Stems SelectionStems{" selezion", " select",      " selec",       " escolh",
                               " elegid",   " estas carta", " essas carta", " these card"};

QString Rules(const std::string& profile, Language language) {
    if (profile == RuleProfile::ExperimentalId) {
        return T(language,
                 "Regole sperimentali: pesca dal mazzo o raccogli gli scarti; gioca e termina il turno con uno scarto. "
                 "Un nuovo gioco usa tre carte.",
                 "Experimental rules: draw from the stock or pick up the discards; play and end your turn with a "
                 "discard. A new meld uses three cards.");
    }
    const TableRuleChoice& choice = TableRuleChoices::For(profile);
    // The returned choice is described only if its id is the one asked for, so an unknown profile
    // never gets the description of another ruleset.
    if (choice.id == profile) return choice.Name(language) + ". " + choice.Description(language);
    return T(language, "Non ho una descrizione di questo regolamento. Posso elencare solo le mosse offerte dal motore.",
             "I do not have a description of this ruleset. I can list only the moves offered by the engine.");
}

QString Score(const ObservationDto& view, Language language) {
    // TeamOf and the two reads below need a real seat and one score for each team, so both are
    // checked first.
    if (view.scores.size() != TeamCount || !IsSeat(view.viewer))
        return T(language, "Il punteggio non è disponibile.", "The score is not available.");
    const int ours = view.scores[TeamOf(view.viewer)];
    const int theirs = view.scores[1 - TeamOf(view.viewer)];
    if (view.phase == Phase::Ended) {
        return FForLanguage(language, "Punteggio finale: noi {0}, avversari {1}.",
                            "Final score: us {0}, opponents {1}.", ours, theirs);
    }
    return FForLanguage(
        language,
        "Punteggio attuale sul tavolo: noi {0}, avversari {1}. Il conteggio finale segue il regolamento scelto.",
        "Current table score: us {0}, opponents {1}. Final scoring follows the selected rules.", ours, theirs);
}

QString Turn(Phase phase, Language language) {
    // Reply has already left for an ended round or another player's turn, so anything but Draw is
    // treated as the time to play.
    if (phase == Phase::Draw) {
        return T(language, "Tocca a te: pesca dal mazzo o scegli una raccolta consentita degli scarti.",
                 "It is your turn: draw from the stock or choose an allowed discard pickup.");
    }
    return T(language, "Tocca a te: puoi giocare le mosse consentite e terminare con uno scarto.",
             "It is your turn: you can play the allowed moves and finish with a discard.");
}

/// The first visible moves, of those that use exactly the picked cards if any are.
QStringList Examples(const CoachView& view, CardSet own, CardSet picked, Language language) {
    QStringList examples;
    for (const GameAction& action : view.legalActions) {
        if (!VisibleOffer(action, view.observation, own)) continue;
        // With nothing picked each visible offer counts. Otherwise the sets must be equal, which
        // also drops a stock draw, since it names no cards.
        if (!picked.Empty() && CardSet::Of(action.ToDto().cards) != picked) continue;
        examples << ActionLabels::Describe(action, view.observation.melds, language);
        // Stops at the third example, so the text shows the first ones in the engine's order and
        // gives no total.
        if (examples.size() == ShownMoves) break;
    }
    return examples;
}

QString Moves(const CoachView& view, bool asksAboutSelection, Language language) {
    const CardSet own = CardSet::Of(view.observation.ownHand);
    // A foreign card ends the answer here, whereas OfflineCoach ignores it and explains the rest
    // of the selection.
    if (!own.Holds(view.selected)) {
        return T(language, "La selezione contiene carte che non sono nella tua mano. Seleziona di nuovo le tue carte.",
                 "The selection includes cards outside your hand. Select your own cards again.");
    }
    const CardSet picked = CardSet::Of(view.selected);
    if (picked.Empty() && asksAboutSelection) {
        return T(language,
                 "Non hai selezionato carte. Tocca le carte della tua mano e chiedimi di spiegare la selezione.",
                 "You have not selected any cards. Tap cards in your hand and ask me to explain the selection.");
    }

    const QStringList examples = Examples(view, own, picked, language);
    if (!examples.isEmpty()) {
        return FForLanguage(
            language,
            "Esempi di mosse consentite dal regolamento scelto: {0}. Questi esempi non sono ordinati per convenienza.",
            "Examples of legal moves for the selected rules: {0}. These examples are not ranked by strength.",
            examples.join("; "));
    }
    // With a selection, an empty result means that no visible move uses exactly those cards;
    // without one, it means that no offer passed the filter at all.
    if (!picked.Empty()) {
        return T(language,
                 "Nessuna mossa consentita usa esattamente questa selezione. Prova un'altra combinazione o consulta le "
                 "mosse disponibili.",
                 "No current legal move uses exactly this selection. Choose another combination or inspect the "
                 "available moves.");
    }
    return T(
        language,
        "Non ho ricevuto mosse consentite per questa posizione. Il tavolo deve aggiornarsi prima che possa elencarle.",
        "I received no allowed moves for this position. The table needs to update before I can list them.");
}

} // namespace

QString Reply(const QString& question, const CoachView& view, Language language) {
    const ObservationDto& table = view.observation;
    const auto folded = FoldedQuestion::WithoutAnyAccents(question);
    // This test comes first, so a question that also mentions rules or points still gets the
    // refusal. "What is my opponent's score?" has no stem from HandStems and goes on to Score.
    if ((folded.Has(OthersStems) && folded.Has(HandStems)) || folded.Has(HiddenStems)) {
        return T(language,
                 "Vedo solo le tue carte e il tavolo pubblico. Non conosco le altre mani, le carte coperte o l'ordine "
                 "del mazzo.",
                 "I can see only your cards and the public table. I do not know the other hands, face-down cards or "
                 "stock order.");
    }
    if (folded.Has(RulesStems)) return Rules(table.ruleProfile, language);
    if (folded.Has(ScoreStems)) return Score(table, language);
    // The end is tested before the player, because nobody is to move then, whatever currentPlayer
    // holds.
    if (table.phase == Phase::Ended) {
        return T(language, "Questa mano è terminata. Puoi iniziarne una nuova.",
                 "This round is over. You can start a new one.");
    }
    if (table.viewer != table.currentPlayer) {
        return T(language,
                 "Ora tocca a un altro giocatore. Le tue mosse disponibili si aggiornano all'inizio del tuo turno.",
                 "It is another player's turn. Your available moves update when your turn begins.");
    }
    if (folded.Has(TurnStems)) return Turn(table.phase, language);
    // Also takes each question that matched no stem, so an unclear question on the person's own
    // turn gets move examples.
    return Moves(view, folded.Has(SelectionStems), language);
}

bool VisibleOffer(const GameAction& action, const ObservationDto& view, CardSet own) {
    const ActionDto& move = action.ToDto();
    if (!own.Holds(move.cards)) return false;

    // std::ssize gives a signed count. With the unsigned size(), a meldIndex of -1 would turn into
    // a huge number in the comparisons below.
    const auto meldCount = std::ssize(view.melds);
    // Requiring at least one card here is what lets OfflineCoach read the first card of a Discard.
    const bool plays = view.phase == Phase::Play && !move.cards.empty();
    switch (move.kind) {
        case ActionKind::DrawStock: return view.phase == Phase::Draw && move.cards.empty();
        case ActionKind::CollectDiscard:
            // A pick-up that opens a meld names the index which that meld will get.
            return view.phase == Phase::Draw && !view.discard.empty() && move.meldIndex >= -1 &&
                   move.meldIndex <= meldCount;
        // Only a meld already on the table can be extended. With two melds the indices 0 and 1
        // pass, while 2, which a pick-up may name, is refused.
        case ActionKind::ExtendMeld: return plays && move.meldIndex >= 0 && move.meldIndex < meldCount;
        case ActionKind::CreateMeld:
        case ActionKind::Discard: return plays;
    }
    // Reached only by a kind that none of the cases covers; such a move is not shown.
    return false;
}

} // namespace burraco::ProfileTableCoach
