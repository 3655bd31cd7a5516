/*
 * Answers a typed question about a classic game in Italian or English with fixed sentences. Reply
 * hands any other language or rule profile to ProfileTableCoach; otherwise it builds an Answer,
 * whose constructor keeps the legal moves that the person's own view supports, and To runs the
 * handler for the classified intent. Handlers append sentences through Say, so the order of their
 * calls is the order of the lines in the reply. They share the table, the filtered moves and the
 * flag for the person's turn, and those that report missing moves test that flag first.
 */
#include "Coach/Offline/OfflineCoach.h"

#include "Coach/Offline/ProfileTableCoach.h"
#include "GameCore/RuleProfile.h"
#include "GameCore/Seats.h"
#include "Locale/ActionLabels.h"
#include "Locale/CardLabel.h"

#include <algorithm>
#include <set>

namespace burraco::OfflineCoach {
namespace {

// Caps the move descriptions quoted in one sentence; Sample only counts the rest.
constexpr int ShownMoves = 3;
constexpr int ShownCards = 6;

/// Of the Italian noun that a list names.
enum class Gender { Masculine, Feminine };

/// The answer to one question about a classic game, written sentence by sentence.
class Answer {
public:
    // Members are initialised in the order of their declaration, and mine_ reads table_, so table_
    // must stay declared before it. Once the round has ended mine_ is false, whoever currentPlayer
    // names. Off turn moves_ stays empty, so Offers and Labels find nothing then.
    Answer(const CoachView& view, Language language)
        : table_(view.observation),
          selected_(view.selected.begin(), view.selected.end()),
          language_(language),
          mine_(table_.phase != Phase::Ended && table_.viewer == table_.currentPlayer) {
        const CardSet own = CardSet::Of(table_.ownHand);
        for (const GameAction& action : view.legalActions) {
            // ProfileTableCoach applies the same filter to its examples, so both coaches accept
            // the same offers.
            if (mine_ && ProfileTableCoach::VisibleOffer(action, table_, own)) moves_.push_back(action);
        }
    }

    // Uses the Answer up: sentences_ is never cleared, so a second call would repeat the first
    // reply's lines before its own. The && makes the caller use a temporary or an explicit move.
    QString To(Intent intent) && {
        switch (intent) {
            case Intent::Help: Help(); break;
            case Intent::Hidden: Hidden(); break;
            case Intent::Strategy: Strategy(); break;
            case Intent::Identity: Identity(); break;
            case Intent::Selection: Selection(); break;
            case Intent::Discards: Discards(); break;
            case Intent::Moves: MovesWithCaveat(); break;
            case Intent::Score: Score(); break;
            case Intent::Turn: Turn(); break;
            case Intent::Unknown: Unknown(); break;
        }
        return sentences_.join(u'\n');
    }

private:
    // The Italian text comes first and the English second. Both receive the same numbered
    // arguments, so {1} must mean the same thing in both, though each language may place it
    // elsewhere.
    QString Text(const char* italian, const char* english, const auto&... arguments) const {
        return TableLocale::FForLanguage(language_, italian, english, arguments...);
    }
    // Adds one line to the reply. It returns void, which lets the handlers write return Say(...)
    // to speak and leave in one statement.
    void Say(const char* italian, const char* english, const auto&... arguments) {
        sentences_ << Text(italian, english, arguments...);
    }

    // Only a count of 1 takes the singular; 0 reads as "0 carte" or "0 cards".
    QString CardCount(int count) const {
        return count == 1 ? Text("1 carta", "1 card") : Text("{0} carte", "{0} cards", count);
    }
    QString Spoken(int card) const { return CardLabel::Spoken(card, language_); }

    // Looks only at the filtered moves, so off turn it is false whatever the kind.
    bool Offers(ActionKind kind) const { return std::ranges::count(moves_, kind, &GameAction::Kind) > 0; }

    /// The distinct descriptions of the moves that pass the test.
    QStringList Labels(const auto& passes) const {
        QStringList labels;
        for (const GameAction& move : moves_) {
            if (passes(move.ToDto())) labels << ActionLabels::Describe(move, table_.melds, language_);
        }
        // Moves that read the same once described are merged here, so the totals that Plays prints
        // count distinct descriptions, not moves.
        labels.removeDuplicates();
        return labels;
    }

    // Given an ActionKind, both overloads match equally well and C++ prefers the one that is not a
    // template, so this one is chosen; a lambda goes to the other.
    QStringList Labels(ActionKind kind) const {
        return Labels([&](const ActionDto& move) { return move.kind == kind; });
    }

    // Joins up to limit items and tells how many were left out. With a limit of 3, five labels
    // give the first three and "and 2 more", four give "and one more", and three or fewer are
    // listed whole. An empty list gives an empty string, which NearbyOpenings uses to stay silent.
    // The gender changes only the Italian ending.
    QString Sample(const QStringList& items, int limit, const char* separator, Gender gender) const {
        const QString shown = items.mid(0, limit).join(separator);
        // The size is signed, so a list shorter than the limit gives a negative rest and not a
        // huge wrapped one.
        const qsizetype rest = items.size() - limit;
        const bool feminine = gender == Gender::Feminine;
        if (rest <= 0) return shown;
        if (rest == 1) return shown + Text(feminine ? " e un'altra" : " e un altro", " and one more");
        return shown + Text(feminine ? " e altre {0}" : " e altri {0}", " and {0} more", rest);
    }

    // The default gender agrees with giochi and attacchi, the Italian nouns that introduce the
    // lists in Plays.
    QString MoveSample(const QStringList& labels, Gender gender = Gender::Masculine) const {
        return Sample(labels, ShownMoves, "; ", gender);
    }
    QString CardSample(const QStringList& names) const { return Sample(names, ShownCards, ", ", Gender::Feminine); }

    // Names a seat by its distance from the viewer in playing order. SeatCount is added first
    // because % keeps the sign of a negative number in C++. With four seats, viewer 3 and seat 0
    // give (0 - 3 + 4) % 4 = 1, the opponent who plays next. The Italian texts carry their own
    // preposition, because "tocca {0}" in Waiting has none.
    QString Seat(int seat) const {
        switch ((seat - table_.viewer + SeatCount) % SeatCount) {
            case 0: return Text("a te", "you");
            case 1: return Text("all'avversario che gioca dopo di te", "the opponent who plays after you");
            case 2: return Text("al tuo compagno", "your partner");
            default: return Text("all'avversario che gioca prima di te", "the opponent who plays before you");
        }
    }

    // Gives a clause without capital or full stop, which Waiting and Score set into a sentence.
    // closingTeam is read only once the reason is known to be Closed; the other endings return
    // before that.
    QString Ending() const {
        if (table_.terminalReason == TerminalReason::StockExhausted)
            return Text("il mazzo è esaurito", "the stock ran out");
        if (table_.terminalReason != TerminalReason::Closed) return Text("il gioco è terminato", "the game ended");
        return table_.closingTeam == TeamOf(table_.viewer)
                   ? Text("la tua squadra ha chiuso", "your team went out")
                   : Text("gli avversari hanno chiuso", "the opponents went out");
    }

    // Names the ways to take cards that are on offer, joined by "or" when both are. If neither is,
    // the general wording keeps the sentences in Turn and Selection whole.
    QString TakeChoice() const {
        QStringList ways;
        if (Offers(ActionKind::DrawStock)) ways << Text("pescare dal mazzo", "draw from the stock");
        if (Offers(ActionKind::CollectDiscard)) ways << Text("raccogliere gli scarti", "pick up the discard pile");
        return ways.isEmpty() ? Text("prendere carte", "take cards") : ways.join(Text(" o ", " or "));
    }

    void Help() {
        Say("Posso aiutarti con ciò che vedi al tavolo e con le mosse consentite.",
            "I can help with what you see on the table and with the allowed moves.");
        Topics();
        // Ends with the person's actual position; Turn itself switches to the waiting or
        // round-over message when they can't play.
        Turn();
    }

    void Unknown() {
        Say("Non so rispondere a questa domanda in questa anteprima.", "I can't answer that question in this preview.");
        Topics();
    }

    void Topics() {
        Say("Puoi chiedermi: \"Cosa posso giocare?\", \"Spiegami la selezione\", \"Come funzionano gli scarti?\", \"A "
            "chi tocca?\" oppure \"Qual è il punteggio?\".",
            "You can ask me: \"What can I play?\", \"Explain my selection\", \"How do discards work?\", \"Whose turn "
            "is it?\" or \"What's the score?\".");
    }

    void Identity() {
        Say("Sono il Coach di questa anteprima. La conversazione libera con un assistente AI non è ancora attiva.",
            "I'm the Coach of this preview. Free-form conversation with an AI assistant is not active yet.");
        Say("Posso aiutarti con le regole, le tue carte e le mosse consentite. Non vedo le carte degli altri "
            "giocatori.",
            "I can help with the rules, your cards and the allowed moves. I can't see the other players' cards.");
    }

    void Strategy() {
        Say("Non posso dirti quale mossa sia la migliore. Posso spiegarti le mosse consentite; i consigli strategici "
            "personalizzati arriveranno più avanti.",
            "I can't tell you which move is best. I can explain the allowed moves; personalized strategy advice will "
            "come later.");
        // Calls Moves and not MovesWithCaveat, since the sentence above has already said that no
        // move is picked as the best.
        Moves();
    }

    // Serves both cases in which mine_ is false. The end of the round is tested first, because
    // naming a player to wait for would mislead when nobody will move again.
    void Waiting() {
        if (table_.phase == Phase::Ended) {
            return Say("La smazzata è finita: {0}. Non ci sono più mosse.",
                       "The round is over: {0}. There are no more moves.", Ending());
        }
        Say("Ora non è il tuo turno: tocca {0}. Potrai giocare quando tornerà il tuo turno.",
            "It's not your turn right now: it's up to {0}. You can play when your turn comes round again.",
            Seat(table_.currentPlayer));
    }

    void Turn() {
        if (!mine_) return Waiting();
        // Once mine_ holds, the phase can't be Ended, so anything but Draw is read as cards
        // already taken.
        if (table_.phase != Phase::Draw) {
            return Say("Tocca a te: hai già preso carte; il turno finisce quando scarti una carta.",
                       "It's your turn: you have already taken cards; your turn ends when you discard a card.");
        }
        Say("Tocca a te: prima devi {0}, poi potrai calare o attaccare e infine scartare.",
            "It's your turn: first you need to {0}, then you can meld or add to melds, and finally discard.",
            TakeChoice());
    }

    void Hidden() {
        Say("Non vedo le carte nascoste: né le mani degli altri giocatori, né il mazzo, né i pozzetti.",
            "I can't see hidden cards: not the other players' hands, not the stock and not the pots.");
        // The counts are indexed by seat number, so a list of another length is not read and the
        // sentence is left out.
        if (table_.handCounts.size() == SeatCount) {
            // Offsets count seats from the viewer in playing order. With four seats and viewer 1,
            // the partner is seat (1 + 2) % 4 = 3, the next opponent seat 2 and the previous one
            // seat 0.
            const auto held = [&](int offset) {
                return CardCount(table_.handCounts[(table_.viewer + offset) % SeatCount]);
            };
            Say("So solo quante carte hanno: il tuo compagno ha {0}, l'avversario dopo di te {1}, quello prima di te "
                "{2}; nel mazzo restano {3}.",
                "I only know how many cards they hold: your partner has {0}, the opponent after you {1}, the opponent "
                "before you {2}; the stock has {3} left.",
                held(2), held(1), held(3), CardCount(table_.stockCount));
        }
        Say("Giochi calati e scarti sono pubblici: li vedi sul tavolo.",
            "Melds and discards are public: you can see them on the table.");
    }

    void MovesWithCaveat() {
        Moves();
        // The caveat follows only a list of moves to play: the draw phase gives no such list, and
        // off turn moves_ is empty.
        if (moves_.empty() || table_.phase != Phase::Play) return;
        Say("Queste sono mosse consentite, senza una classifica di convenienza.",
            "These are allowed moves, not ranked by how good they are.");
    }

    // The order of the tests matters. Off turn the list is empty on purpose, so that case leaves
    // first. An empty list on the person's own turn then means that no usable move came from the
    // engine, and without the second test Plays would present it as having nothing to meld or
    // discard.
    void Moves() {
        if (!mine_) return Waiting();
        if (moves_.empty()) {
            return Say("Tocca a te, ma non ho ricevuto mosse consentite dal motore: non posso elencarle.",
                       "It's your turn, but I received no allowed moves from the game engine, so I can't list them.");
        }
        table_.phase == Phase::Draw ? Draws() : Plays();
    }

    void Draws() {
        Say("Tocca a te: prima devi prendere carte.", "It's your turn: first you need to take cards.");
        // The stock is mentioned only when drawing from it is offered, while PileChoice speaks
        // about the pile in each case.
        if (Offers(ActionKind::DrawStock)) {
            const QString left = table_.stockCount == 1
                                     ? Text("1 carta rimasta", "1 card left")
                                     : Text("{0} carte rimaste", "{0} cards left", table_.stockCount);
            Say("Puoi pescare dal mazzo ({0}).", "You can draw from the stock ({0}).", left);
        }
        PileChoice();
        Say("Dopo potrai calare, attaccare e infine scartare.", "Then you can meld, add to melds and finally discard.");
    }

    void Plays() {
        Say("Tocca a te: hai già preso carte e il turno finisce con uno scarto.",
            "It's your turn: you have already taken cards, and your turn ends with a discard.");
        const QStringList openings = Labels(ActionKind::CreateMeld);
        const QStringList additions = Labels(ActionKind::ExtendMeld);
        // The number is the full count of distinct descriptions, while MoveSample shows at most
        // three: five openings print as (5), with three of them and "and 2 more".
        if (!openings.isEmpty())
            Say("Nuovi giochi possibili ({0}): {1}.", "Possible new melds ({0}): {1}.", openings.size(),
                MoveSample(openings));
        if (!additions.isEmpty()) {
            Say("Attacchi possibili ({0}): {1}.", "Possible additions to melds ({0}): {1}.", additions.size(),
                MoveSample(additions));
        }
        if (openings.isEmpty() && additions.isEmpty())
            Say("Ora non puoi calare né attaccare.", "Right now you can't meld or add to a meld.");
        DiscardChoice();
    }

    // Tells an empty pile apart from a pick-up that is not allowed, so the person learns which of
    // the two stops them. The last element of the pile is its top card.
    void PileChoice() {
        const std::vector<int>& pile = table_.discard;
        if (pile.empty()) {
            return Say("Gli scarti sono vuoti: non c'è niente da raccogliere.",
                       "The discard pile is empty: there's nothing to pick up.");
        }
        if (!Offers(ActionKind::CollectDiscard))
            return Say("Ora non puoi raccogliere gli scarti.", "You can't pick up the discard pile right now.");
        if (pile.size() == 1)
            return Say("Puoi raccogliere l'unico scarto: {0}.", "You can pick up the only discard: {0}.",
                       Spoken(pile[0]));
        Say("Puoi raccogliere tutti i {0} scarti; in cima c'è {1}.",
            "You can pick up all {0} discards; the {1} is on top.", pile.size(), Spoken(pile.back()));
    }

    void DiscardChoice() {
        QStringList names;
        for (const GameAction& move : moves_) {
            // VisibleOffer lets a Discard through only if it names a card, so cards[0] exists.
            if (move.Kind() == ActionKind::Discard) names << Spoken(move.ToDto().cards[0]);
        }
        // Cards with the same spoken name are merged, so "only" below means one name, even if the
        // hand holds two such cards.
        names.removeDuplicates();
        if (names.isEmpty()) return Say("Ora nessuno scarto è consentito.", "No discard is allowed right now.");
        if (names.size() == 1) return Say("Puoi scartare solo {0}.", "You can only discard the {0}.", names[0]);
        Say("Puoi scartare una di queste carte: {0}.", "You can discard one of these cards: {0}.", CardSample(names));
    }

    // The rules and the state of the pile are told in each phase and off turn. What the person can
    // do now comes after them, because it depends on the turn and on the moves received.
    void Discards() {
        DiscardRules();
        Pile();
        if (!mine_) return Waiting();
        if (moves_.empty()) {
            return Say("Non ho ricevuto mosse consentite dal motore per questo turno.",
                       "I received no allowed moves from the game engine for this turn.");
        }
        if (table_.phase == Phase::Play) return DiscardChoice();
        if (Offers(ActionKind::CollectDiscard)) {
            return Say("Puoi raccoglierli adesso, al posto della pesca dal mazzo.",
                       "You can pick them up now, instead of drawing from the stock.");
        }
        // Pile has already said so when there are no discards, so this line is kept for a pile
        // that has cards but can't be taken.
        if (!table_.discard.empty()) Say("Ora non puoi raccoglierli.", "You can't pick them up right now.");
    }

    // These sentences are fixed text and are not derived from the engine. They describe the
    // experimental profile alone, the one profile that Reply lets through to an Answer, so a
    // change to its rules has to be made here as well.
    void DiscardRules() {
        Say("Nelle regole sperimentali di questa anteprima, a inizio turno peschi dal mazzo oppure raccogli tutta la "
            "pila degli scarti; il turno finisce sempre scartando una carta.",
            "Under this preview's experimental rules, you start your turn by drawing from the stock or picking up the "
            "whole discard pile; your turn always ends with a discard.");
        Say("Se raccogli un solo scarto, non puoi riscartarlo nello stesso turno, a meno che tu abbia già in mano una "
            "carta identica.",
            "If you pick up a single discard, you can't discard it again in the same turn unless you already hold an "
            "identical card.");
        Say("Per chiudere servono il pozzetto preso, almeno un burraco (un gioco di 7 o più carte) e uno scarto finale "
            "che non sia un jolly né una pinella (2).",
            "To go out you need your pot (pozzetto) taken, at least one burraco (a meld of 7 or more cards) and a "
            "final discard that is neither a joker nor a pinella (a 2).");
    }

    void Pile() {
        const std::vector<int>& pile = table_.discard;
        if (pile.empty()) return Say("Ora la pila degli scarti è vuota.", "The discard pile is empty right now.");
        if (pile.size() == 1)
            return Say("Ora negli scarti c'è solo {0}.", "Right now the only discard is the {0}.", Spoken(pile[0]));
        Say("Ora negli scarti ci sono {0} carte; in cima c'è {1}.",
            "Right now the discard pile has {0} cards, with the {1} on top.", pile.size(), Spoken(pile.back()));
    }

    void Score() {
        // Both teams' entries are read below, so a shorter list has to end here.
        if (table_.scores.size() < TeamCount)
            return Say("Il punteggio non è disponibile.", "The score isn't available.");
        const int team = TeamOf(table_.viewer);
        // The two teams are numbered 0 and 1, so 1 - team is the other one. The viewer's own team
        // comes first, whichever number it has.
        const QString scores =
            Text("Noi {0}, Loro {1}", "Us {0}, Them {1}", table_.scores[team], table_.scores[1 - team]);
        if (table_.phase == Phase::Ended) {
            Say("La smazzata è finita: {0}.", "The round is over: {0}.", Ending());
            return Say("Punteggio finale della smazzata: {0}.", "Final score for the round: {0}.", scores);
        }
        Say("Punti provvisori sul tavolo: {0}.", "Provisional points on the table: {0}.", scores);
        Say("Contano solo le carte calate e i bonus dei burraco: chiusura, carte rimaste in mano e pozzetto mancante "
            "si conteggiano a fine smazzata.",
            "Only melded cards and burraco bonuses count for now: going out, cards left in hand and a missing pot are "
            "scored at the end of the round.");
        Say("Non faccio previsioni su chi vincerà.", "I don't make predictions about who will win.");
    }

    void Selection() {
        // Starting from the hand and not from the selection keeps the cards in hand order and
        // drops a selected card that the hand lacks.
        std::vector<int> picked = table_.ownHand;
        std::erase_if(picked, [&](int card) { return !selected_.contains(card); });
        NameSelection(picked);
        // The selection is named even off turn; only its uses depend on whose turn it is.
        if (!mine_) return Waiting();
        // This is also reached when the selection held nothing but foreign cards, after
        // NameSelection has said that they are ignored.
        if (picked.empty()) {
            return Say("Non hai selezionato carte della tua mano. Una carta si può scartare o attaccare; con tre carte "
                       "si cala un nuovo gioco.",
                       "You haven't selected any cards from your hand. One card can be discarded or added to a meld; "
                       "three cards can start a new meld.");
        }
        // New melds, additions and discards pass VisibleOffer only in the play phase, so before
        // cards are taken the selection could not be matched with them.
        if (table_.phase == Phase::Draw) {
            return Say("Prima devi {0}; dopo potrai usare queste carte.",
                       "First you need to {0}; after that you can use these cards.", TakeChoice());
        }
        if (moves_.empty()) {
            return Say("Non ho ricevuto mosse consentite dal motore: non posso spiegarti la selezione.",
                       "I received no allowed moves from the game engine, so I can't explain your selection.");
        }
        UsesOf(CardSet::Of(picked));
    }

    void NameSelection(const std::vector<int>& picked) {
        // Both sizes are unsigned, and the difference holds because picked is a part of selected_,
        // provided that the hand lists a card once. With cards 5, 9 and 40 selected and only 5 and
        // 9 in hand, it is 3 - 2 = 1.
        const std::size_t foreign = selected_.size() - picked.size();
        if (foreign == 1) {
            Say("Una carta selezionata non è nella tua mano: la ignoro.",
                "One selected card isn't in your hand, so I'm ignoring it.");
        } else if (foreign > 1) {
            Say("{0} carte selezionate non sono nella tua mano: le ignoro.",
                "{0} selected cards aren't in your hand, so I'm ignoring them.", foreign);
        }
        QStringList names;
        for (int card : picked) names << Spoken(card);
        if (names.size() == 1) Say("Hai selezionato {0}.", "You selected the {0}.", names[0]);
        if (names.size() > 1)
            Say("Hai selezionato {0} carte: {1}.", "You selected {0} cards: {1}.", names.size(), names.join(", "));
    }

    void UsesOf(CardSet picked) {
        // Compares sets, so the order of the cards in a move doesn't matter. One picked card can
        // match several moves, such as its discard and its addition to a meld, and the sample
        // covers them all.
        const QStringList exact = Labels([&](const ActionDto& move) { return CardSet::Of(move.cards) == picked; });
        if (!exact.isEmpty()) {
            return Say("Con questa selezione puoi: {0}.", "With this selection you can: {0}.",
                       MoveSample(exact, Gender::Feminine));
        }
        Say("Nessuna mossa consentita usa esattamente questa selezione.",
            "No allowed move uses exactly this selection.");
        NearbyOpenings(picked);
        // A one-card move with a single picked card would have been an exact match above, so only
        // larger selections can gain from this step.
        if (picked.Count() > 1) SingleUses(picked);
    }

    /// The new melds that a few more cards would give to one or two picked cards, or that a few of four or more
    /// picked cards already make: a meld that needs a card left out is no meld among the selected ones.
    void NearbyOpenings(CardSet picked) {
        // A new meld qualifies if it contains a selection of one or two cards, or fits inside a
        // larger one. With 5 and 6 picked, a meld of 5, 6 and 7 is suggested; with 5, 6, 7 and 20
        // picked, the same meld is found among them.
        const QString openings = MoveSample(Labels([&](const ActionDto& move) {
            const CardSet cards = CardSet::Of(move.cards);
            if (move.kind != ActionKind::CreateMeld) return false;
            return picked.Count() < 3 ? cards.ContainsAll(picked) : picked.ContainsAll(cards);
        }));
        // Says nothing when no meld qualified, since the sentence would otherwise end in an empty
        // list.
        const auto suggest = [&](const char* italian, const char* english) {
            if (!openings.isEmpty()) Say(italian, english, openings);
        };
        switch (picked.Count()) {
            case 1: return suggest("Puoi usarla in un nuovo gioco: {0}.", "You can use it in a new meld: {0}.");
            case 2:
                Say("Un nuovo gioco richiede tre carte; attacchi e scarti usano una carta alla volta.",
                    "A new meld needs three cards; additions to melds and discards use one card at a time.");
                return suggest("Con una terza carta puoi calare: {0}.", "With a third card you can meld: {0}.");
            // The openings are not used here: a meld of exactly these three cards would have been
            // an exact match in UsesOf.
            case 3:
                return Say("Queste tre carte non formano un gioco consentito ora.",
                           "These three cards don't form an allowed meld right now.");
            default:
                Say("Ogni mossa usa tre carte (nuovo gioco) oppure una sola (attacco o scarto).",
                    "Each move uses either three cards (a new meld) or a single card (an addition to a meld or a "
                    "discard).");
                return suggest("Tra le carte selezionate puoi calare: {0}.",
                               "Among the selected cards you can meld: {0}.");
        }
    }

    void SingleUses(CardSet picked) {
        CardSet usable;
        for (const GameAction& move : moves_) {
            // Takes in additions and discards alike. A move that needs more cards is left out,
            // because the sentence below promises that each card can be used alone.
            if (move.ToDto().cards.size() == 1) usable.Add(move.ToDto().cards[0]);
        }
        QStringList names;
        // The intersection drops playable cards that the person didn't pick.
        for (int card : picked& usable) names << Spoken(card);
        names.removeDuplicates();
        if (names.isEmpty()) return;
        Say("Una alla volta puoi scartare o attaccare: {0}.", "One at a time, you can discard or add to a meld: {0}.",
            CardSample(names));
    }

    // Refers to the caller's observation without copying it, so an Answer must not outlive the
    // view it was built from. Reply keeps to this by using up a temporary within one expression.
    const ObservationDto& table_;
    // As a set it counts a card that was selected twice only once, which the subtraction in
    // NameSelection needs.
    std::set<int> selected_;
    Language language_;
    /// It is the person's turn.
    bool mine_;
    /// The legal moves that the person's own view bears out.
    std::vector<GameAction> moves_;
    QStringList sentences_;
};

} // namespace

QString Reply(const QString& question, const CoachView& view, Language language) {
    // The sentences in Answer exist in just these two languages, and its rules text fits just the
    // experimental profile. A mismatch in either passes the question on unchanged, before Classify
    // is run.
    const bool hasSentences = language == Language::Italian || language == Language::English;
    if (!hasSentences || view.observation.ruleProfile != RuleProfile::ExperimentalId)
        return ProfileTableCoach::Reply(question, view, language);
    return Answer(view, language).To(Classify(question));
}

} // namespace burraco::OfflineCoach
