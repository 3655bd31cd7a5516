/*
 * Writes the pages of the rules guide for one variant of the game, with Italian and English side
 * by side. Each page function starts from a fixed key and a title, adds paragraphs in reading
 * order, and may then set an illustration and a note on how the variant differs from the Italian
 * rules. Numbers passed as arguments come from GameGuideFacts, while numbers written inside a
 * sentence stay as they are and must be edited by hand in both languages. The constructor calls
 * the page functions in the order in which the guide lists them.
 */
#include "Screens/Guide/GameGuide.h"

#include "DeckStore/CardArtwork.h"

namespace burraco {

namespace {

using Facts = GameGuideFacts;

// The card back shares the list of ids with the real cards, so one illustration can mix both, as
// in DealPage.
constexpr int FaceDown = CardArtwork::BackId;
// Ids run in blocks of 13 a suit, clubs, diamonds, hearts, spades, with the ace first in each. The
// nine of clubs is 8, so the nine of diamonds is 8 + 13 = 21 and the nine of hearts 8 + 26 = 34.
// The same ids serve to draw a card and to ask for its points.
constexpr int AceOfClubs = 0, TwoOfClubs = 1, ThreeOfClubs = 2, SevenOfClubs = 6, EightOfClubs = 7, KingOfClubs = 12;
constexpr int NineOfClubs = 8, NineOfDiamonds = 21, NineOfHearts = 34;
// Three full suits come before it: 3 × 13 = 39.
constexpr int AceOfSpades = 39;
// The first id after the four suits: 4 × 13 = 52.
constexpr int Joker = 52;

// Ranks count from 1 for the ace, so the 5 is 39 + 5 - 1 = 43 and the king is 51. Keep the rank
// within 1 to 13: 14 does not give a high ace but 52, the joker.
constexpr int Spade(int rank) {
    return AceOfSpades + rank - 1;
}

// Both ends are included, so Spades(5, 7) gives 43, 44 and 45. The list is empty when `lowest` is
// above `highest`.
std::vector<int> Spades(int lowest, int highest) {
    std::vector<int> run;
    for (int rank = lowest; rank <= highest; ++rank) run.push_back(Spade(rank));
    return run;
}

// Keeps both languages together instead of choosing one. The arguments fill the placeholders by
// position, the first {0}, the second {1}, and both sentences share them, so adding or moving an
// argument means renumbering the Italian and the English alike.
GuideText T(const char* italian, const char* english, auto... arguments) {
    return {italian, english, {arguments...}};
}

// Takes no facts because its wording suits every variant, and it sets neither an illustration nor
// a difference.
GuidePage ContentsPage() {
    GuidePage page{"contents", T("Un passo alla volta", "One step at a time")};
    page.Add("Scegli un capitolo o segui le pagine: bastano pochi concetti per iniziare a giocare.",
             "Choose a chapter or follow the pages: a few simple ideas will get you started.");
    page.Add("Qui trovi le regole dell’app. Le procedure arbitrali dei tornei non fanno parte della partita.",
             "These are the app’s rules. Tournament refereeing procedures are outside this game.");
    return page;
}

// Only the name of the long meld depends on the variant here; the rest of the page is common.
GuidePage GoalPage(const Facts& facts) {
    GuidePage page{"goal", T("Obiettivo e compagno", "Goal and partner")};
    page.Add("Giochi in coppia con chi siede di fronte. Nell’app, il tuo compagno è un bot.",
             "You partner with the player opposite. In the app, your partner is a bot.");
    page.Add("Forma giochi sul tavolo: gruppi validi di carte che fanno guadagnare punti alla tua coppia.",
             "Build melds on the table: valid groups of cards that earn points for your team.");
    // Both branches pass the same constant, which belongs to the class and not to one variant, so
    // only the word changes: canastra or burraco.
    if (facts.IsBrazilian()) {
        page.Add("Cerca una canastra: un gioco di almeno {0} carte, necessario per chiudere la mano.",
                 "Aim for a canastra: a meld of at least {0} cards, needed to finish the round.", Facts::BurracoSize);
    } else {
        page.Add("Cerca un burraco: un gioco di almeno {0} carte, necessario per chiudere la mano.",
                 "Aim for a burraco: a meld of at least {0} cards, needed to finish the round.", Facts::BurracoSize);
    }
    page.Add("Vince la coppia con più punti alla fine della smazzata (nell’app, una «mano»). Finire per primi non "
             "garantisce la vittoria.",
             "The team with more points at the end of the deal (a “round” in the app) wins. Finishing first does not "
             "guarantee victory.");
    // Cards 43, 44 and 45. The illustration's third value, a bonus, is left out here; BurracoPage
    // is the one page that sets it.
    page.illustration = GuideIllustration{
        Spades(5, 7), T("Un primo gioco: 5, 6 e 7 dello stesso seme.", "A first meld: 5, 6 and 7 of the same suit.")};
    return page;
}

// The points are looked up one card at a time, and one card speaks for each group of equal value.
// If a variant gave two cards of a group different points, that group's paragraph would have to be
// split.
GuidePage CardsPage(const Facts& facts) {
    GuidePage page{"cards", T("Carte e valori", "Cards and values")};
    // The total is asked of the variant because it depends on the jokers: two packs of 52 make 104
    // before any are added.
    page.Add("Si usano due mazzi: {0} carte in tutto. Ogni carta ha un valore in punti.",
             "Two decks make {0} cards in total. Each card has a point value.", facts.DeckSize());
    // Asks about jokers and not about the Brazilian family, so a Brazilian variant that has them
    // gets their value too.
    if (facts.HasJokers()) {
        page.Add("Jolly: {0} punti.", "Joker: {0} points.", facts.CardPoints(Joker));
    } else {
        page.Add("In Aberto non ci sono jolly.", "Aberto has no jokers.");
    }
    // The values are looked up the same way in both branches; only the Italian text introduces the
    // name pinella, which later pages do not rely on.
    if (facts.IsBrazilian()) {
        page.Add("Due: {0} punti. Asso: {1} punti.", "Two: {0} points. Ace: {1} points.", facts.CardPoints(TwoOfClubs),
                 facts.CardPoints(AceOfClubs));
    } else {
        page.Add("Due, chiamato pinella: {0} punti. Asso: {1} punti.",
                 "Two, called pinella: {0} points. Ace: {1} points.", facts.CardPoints(TwoOfClubs),
                 facts.CardPoints(AceOfClubs));
    }
    // The eight stands for all six ranks in the sentence.
    page.Add("K, Q, J, 10, 9, 8: {0} punti ciascuno.", "K, Q, J, 10, 9, 8: {0} points each.",
             facts.CardPoints(EightOfClubs));
    // The three stands for all five ranks. The two is not among them, since it has its own
    // paragraph above.
    page.Add("7, 6, 5, 4, 3: {0} punti ciascuno.", "7, 6, 5, 4, 3: {0} points each.", facts.CardPoints(ThreeOfClubs));
    // This paragraph brings in the words "wild" and "natural", which the pages on runs, sets,
    // wilds and the burraco use without explaining them again.
    if (facts.HasJokers()) {
        page.Add("Jolly e due sono le matte: sostituiscono una carta mancante (vedi «Le matte»). Le altre carte, usate "
                 "per il loro valore, sono «naturali».",
                 "Jokers and twos are wilds: they can stand in for a missing card (see “Wild cards”). Cards used at "
                 "their own value are “natural”.");
    } else {
        page.Add("I due sono le matte: sostituiscono una carta mancante (vedi «Le matte»). Le carte usate per il loro "
                 "valore sono «naturali».",
                 "Twos are wilds: they can stand in for a missing card (see “Wild cards”). Cards used at their own "
                 "value are “natural”.");
    }
    // One card from each group priced above, in the order ace, two, court card, low card. The
    // joker is left out, so the picture also suits a variant without jokers.
    page.illustration = GuideIllustration{{AceOfClubs, TwoOfClubs, KingOfClubs, SevenOfClubs},
                                          T("Le figure, l’asso, il due e le carte basse hanno valori diversi.",
                                            "Court cards, aces, twos and low cards have different values.")};
    // The difference is set only for variants that depart from the Italian rules; for Italian play
    // it keeps its default.
    if (facts.IsBrazilian()) {
        page.difference = T("Il due vale {0}, anche quando sostituisce una carta.",
                            "A two is worth {0}, even when used as a wild.", facts.CardPoints(TwoOfClubs));
    }
    return page;
}

// The sizes of hands and pots are constants of the facts class, so they are the same for every
// variant and only the wording branches.
GuidePage DealPage(const Facts& facts) {
    GuidePage page{"deal", T("La distribuzione", "The deal")};
    // The arguments follow the sentence: {0} cards in a hand, {1} pots, {2} cards in each pot.
    page.Add("Ogni giocatore riceve {0} carte. Al centro restano {1} riserve da {2} carte ciascuna.",
             "Each player receives {0} cards. There are {1} reserve piles of {2} cards each.", Facts::HandSize,
             Facts::PotCount, Facts::PotSize);
    // The two branches state the same rule and differ only in how they introduce the name of the
    // pots.
    if (facts.IsBrazilian()) {
        page.Add("Queste riserve sono i pozzetti: una seconda mano per ogni coppia, quando termina la prima.",
                 "These reserves are pots: a second hand for each team after emptying the first.");
    } else {
        page.Add("Queste riserve si chiamano pozzetti: una seconda mano per ogni coppia, quando termina la prima.",
                 "These reserves are called pots: a second hand for each team after emptying the first.");
    }
    page.Add("Il tallone è il mazzo coperto da cui pescare. Una carta scoperta avvia il monte degli scarti (pozzo).",
             "The stock is the face-down draw pile. One face-up card starts the discard pile.");
    page.Add("Si procede in senso orario, dopo il mazziere. Nelle nuove partite dell’app inizi tu.",
             "Play moves clockwise, starting after the dealer. You start new games in the app.");
    // Two backs stand for the stock and the one open card for the first discard. They show the
    // layout, not a number of cards.
    page.illustration =
        GuideIllustration{{FaceDown, FaceDown, Spade(5)},
                          T("Mazzo coperto e prima carta degli scarti.", "Face-down stock and the first discard.")};
    return page;
}

// Two facts shape this page: whether the discard pile is closed, and whether the variant is
// Brazilian. The first decides how the pile may be collected, both together what may be done with
// the collected card.
GuidePage TurnPage(const Facts& facts) {
    GuidePage page{"turn", T("Il tuo turno", "Your turn")};
    page.Add("Prima pesca una carta dal tallone oppure raccogli il monte degli scarti per intero.",
             "First draw one stock card or collect the entire discard pile.");
    // With a closed pile, collecting demands an immediate meld; with an open one it is free. The
    // paragraph after this branch depends on which of the two the reader has just seen.
    if (facts.ClosedDiscard()) {
        page.Add("Vedi solo lo scarto superiore. Devi usarlo subito in un gioco della tua coppia.",
                 "Only the top discard is visible. You must immediately use it in your team’s meld.");
    } else {
        page.Add("Puoi raccogliere gli scarti anche senza aprire giochi. Poi puoi giocare le carte che vuoi.",
                 "You may collect discards without opening a meld. Then play any cards you can use.");
    }
    // The Italian case is tested first, so the closed-pile test that follows concerns Brazilian
    // variants only. Swapping the two tests could show an Italian player the Brazilian rule on
    // justifying a pickup.
    if (!facts.IsBrazilian()) {
        page.Add("Se raccogli un solo scarto, puoi scartarlo subito soltanto se avevi già una carta identica.",
                 "If you collect a single discard, you may return it immediately only if you already held its twin.");
    } else if (facts.ClosedDiscard()) {
        page.Add("Per giustificare la raccolta, usa solo carte già in mano. Il resto degli scarti arriva dopo.",
                 "To justify pickup, use only cards already in your hand. The remaining discards arrive afterwards.");
    } else {
        // The limit concerns the very card picked up. Someone who held a 9 of hearts and collects
        // another may discard the one already held.
        page.Add("Se raccogli un solo scarto non puoi rimetterlo subito; una carta uguale che avevi già in mano sì.",
                 "If you collect a single discard you cannot put that same card straight back; an identical card you "
                 "already held is fine.");
    }
    page.Add("Apri giochi o aggiungi carte ai tuoi giochi. Uno scarto conclude il turno.",
             "Open melds or add to your team’s melds. A discard ends your turn.");
    // The back stands for drawing from the stock, and the 5, 6 and 7 for the meld that may follow.
    page.illustration = GuideIllustration{
        {FaceDown, Spade(5), Spade(6), Spade(7)},
        T("Scegli la pesca o la raccolta prima di giocare.", "Choose drawing or collecting before melding.")};
    // This asks about the pile and not about the Brazilian family, because a Brazilian variant
    // with an open pile has nothing to note here.
    if (facts.ClosedDiscard()) {
        page.difference = T("La raccolta e l’impiego dello scarto superiore avvengono insieme.",
                            "Pickup and playing the top discard happen together.");
    }
    return page;
}

// The same maximum is explained in two ways: in Brazilian play the last card is a second ace, in
// Italian play it is a wild.
GuidePage RunsPage(const Facts& facts) {
    GuidePage page{"runs", T("Le sequenze (scale)", "Sequences (runs)")};
    page.Add("Una sequenza, o scala, unisce almeno {0} carte consecutive dello stesso seme.",
             "A sequence, or run, contains at least {0} consecutive cards of one suit.", Facts::MinimumMeld);
    if (facts.IsBrazilian()) {
        // For a MaximumRun of 14 that is the 13 ranks from ace to king plus the high ace.
        page.Add("Puoi arrivare a {0} carte, dall’asso basso all’altro asso alto, passando per tutti i valori.",
                 "You can reach {0} cards, from low ace to another high ace through every rank.", facts.MaximumRun());
    } else {
        // The maximum counts the wild, so the naturals are one fewer: a MaximumRun of 14 reads as
        // 13 naturals plus one wild, 14 in all.
        page.Add("Il massimo è {0} carte naturali più una matta: {1} carte in totale.",
                 "The maximum is {0} natural cards plus one wild: {1} cards in total.", facts.MaximumRun() - 1,
                 facts.MaximumRun());
    }
    // Stands outside the branches because an ace may end a run on either side in every variant,
    // but never join the king to the two.
    page.Add("L’asso può precedere il due o seguire il re. K–A–2 non è una sequenza valida.",
             "Ace can precede two or follow king. K–A–2 is not a valid sequence.");
    // Each branch answers the question its own maximum raises: what becomes of an ace played high,
    // or why a second natural ace is refused.
    if (facts.IsBrazilian()) {
        page.Add("Un asso già giocato alto resta alto: non puoi spostarlo all’inizio della sequenza.",
                 "An ace already played high stays high: you cannot move it to the start.");
    } else {
        page.Add(
            "La matta sostituisce una carta mancante. Due assi naturali nella stessa sequenza non sono consentiti.",
            "A wild replaces a missing card. Two natural aces in the same sequence are not allowed.");
    }
    page.illustration = GuideIllustration{
        Spades(5, 7), T("5–6–7 di picche: una sequenza valida.", "5–6–7 of spades: a valid sequence.")};
    // The note compares with Italian play, so it has to change if the Italian branch above ever
    // allows two aces.
    if (facts.IsBrazilian()) {
        page.difference = T("La sequenza naturale asso–asso è consentita; nell’italiano non lo è.",
                            "The natural ace-to-ace run is allowed; Italian rules do not allow it.");
    }
    return page;
}

// The page is kept even where sets are forbidden, so the guide has the same chapters in every
// variant and the player finds the prohibition where the rule would be.
GuidePage SetsPage(const Facts& facts) {
    GuidePage page{"sets", T("Le combinazioni", "Equal-rank sets")};
    if (facts.AllowsSets()) {
        page.Add("Una combinazione raggruppa carte dello stesso valore. I semi possono essere diversi o ripetuti.",
                 "A set groups cards of the same rank. Suits may differ or repeat.");
        // As with runs, the maximum includes the wild: a MaximumSet of 9 reads as 8 naturals plus
        // one wild, 9 cards. The minimum of 2 naturals and the limit of 1 wild are written in the
        // text and do not follow the facts.
        page.Add("Servono almeno {0} carte, con almeno 2 carte naturali più al massimo 1 matta. Il limite è {1} "
                 "naturali più una matta: {2} carte.",
                 "You need at least {0} cards, including at least 2 natural cards and at most 1 wild. The limit is {1} "
                 "naturals plus one wild: {2} cards.",
                 Facts::MinimumMeld, facts.MaximumSet() - 1, facts.MaximumSet());
    } else {
        page.Add("Questa variante permette soltanto sequenze. Carte dello stesso valore non formano un gioco valido.",
                 "This variant allows sequences only. Equal-rank cards do not form a valid meld.");
        // Refers to the three nines in the illustration below, so the advice and the picture have
        // to change together.
        page.Add("Per usare i tuoi nove, cerca otto e dieci dello stesso seme, formando una sequenza.",
                 "To use your nines, look for eights and tens of the same suit to form runs.");
    }
    // The same three nines, ids 8, 21 and 34, serve as a valid example or as a forbidden one; only
    // the caption changes.
    page.illustration = GuideIllustration{
        {NineOfClubs, NineOfDiamonds, NineOfHearts},
        facts.AllowsSets()
            ? T("Tre nove: una combinazione valida.", "Three nines: a valid set.")
            : T("Tre nove: qui non sono un gioco consentito.", "Three nines: not an allowed meld here.")};
    // The text names the variants it speaks of, so a new variant, or a change in what AllowsSets
    // answers, calls for new wording here.
    if (!facts.AllowsSets()) {
        page.difference = T("Aberto e STBL non consentono combinazioni. Fechado le consente.",
                            "Aberto and STBL do not allow sets. Fechado does.");
    }
    return page;
}

// Which cards are wild depends on the jokers, how a wild may move depends on the Brazilian family,
// and the two questions are asked separately.
GuidePage WildsPage(const Facts& facts) {
    GuidePage page{"wilds", T("Le matte", "Wild cards")};
    if (facts.HasJokers()) {
        page.Add("Jolly e due possono essere matte: sostituiscono carte mancanti. È ammessa una sola matta per gioco.",
                 "Jokers and twos can be wild: they replace missing cards. Only one wild is allowed per meld.");
    } else {
        page.Add(
            "Il due può essere una matta: sostituisce una carta mancante. È ammessa una sola sostituzione per gioco.",
            "A two can be wild: it replaces a missing card. Only one substitution is allowed per meld.");
    }
    // This is why a run can hold a two and another wild: in 2–3–4 of one suit the two counts as
    // itself and leaves the one wild still free.
    page.Add("Il due del seme giusto, subito sotto il tre, è naturale: può convivere con una matta.",
             "A suited two immediately below three is natural: another wild may coexist with it.");
    // The branches differ on two points: where a wild may go once it has been played, and whether
    // it may be the closing card.
    if (facts.IsBrazilian()) {
        page.Add("Aggiungendo carte puoi spostare la matta nello stesso gioco, mantenendo valide le carte naturali, e "
                 "il due può tornare naturale al suo posto.",
                 "When adding cards, you may move the wild within its meld while keeping natural cards valid, and a "
                 "two can become natural in its own slot.");
        page.Add(
            "Non puoi riordinare senza aggiungere carte; le carte giocate non tornano in mano né passano ad altri "
            "giochi.",
            "You cannot rearrange without adding cards; played cards never return to your hand or move between melds.");
        page.Add("Puoi scartare una matta anche come carta di chiusura, se hai i requisiti per chiudere.",
                 "You may discard a wild even as your closing card if you meet the closing requirements.");
    } else {
        // For example, when the 6 joins 5–two–7 of spades, the two is freed and goes below the 5.
        // In a run that starts with the ace there is no place below, so it goes above the highest
        // card.
        page.Add(
            "Sostituisci una matta interna solo con la carta naturale mancante: la matta liberata resta nello stesso "
            "gioco, al capo basso della sequenza (sotto il numero più basso), o in alto se in basso c’è l’asso.",
            "Replace an internal wild only with its missing natural card: the freed wild stays in that meld, at the "
            "low end of the run (below the lowest rank), or at the high end if the low end is an ace.");
        page.Add("Nell’app non riempie un nuovo buco e non torna in mano né passa ad altri giochi; il due può tornare "
                 "naturale sotto il tre.",
                 "In the app it cannot fill a new gap, return to your hand or move to another meld; a two can become "
                 "natural below three.");
        // ClosingPage repeats this exception among the conditions for closing; keep the two in
        // agreement.
        page.Add("Una matta si può scartare in qualsiasi momento, tranne come carta di chiusura.",
                 "You may discard a wild at any time, except as your closing card.");
    }
    // The two is of clubs, id 1, so it cannot pass for a natural two in a run of spades and
    // plainly stands for the missing 6.
    page.illustration = GuideIllustration{
        {Spade(5), TwoOfClubs, Spade(7)},
        T("5–due–7: qui il due sostituisce il 6 di picche.", "5–two–7: the two stands for the 6 of spades.")};
    if (facts.IsBrazilian()) {
        page.difference = T("La matta può cambiare posizione durante un’aggiunta valida, sempre nello stesso gioco.",
                            "A wild may change position during a valid extension, always within the same meld.");
    }
    return page;
}

// Takes no facts: whose melds may be extended is the same everywhere. The text says "an allowed
// meld" so that it holds with or without sets.
GuidePage AttachPage() {
    GuidePage page{"attach", T("Legare le carte", "Adding cards")};
    page.Add("Legare significa aggiungere carte a un gioco già aperto dalla tua coppia, anche dal compagno.",
             "Adding cards means extending a meld your team already opened, including your partner’s melds.");
    page.Add("Puoi allungare una sequenza o completare un gioco consentito. Il risultato deve restare valido.",
             "You may lengthen a sequence or extend an allowed meld. The result must remain valid.");
    page.Add("Non puoi aggiungere carte ai giochi avversari, né recuperare in mano carte già sul tavolo.",
             "You cannot add to opponents’ melds or take played cards back into your hand.");
    page.Add("Nell’app seleziona le carte, poi tocca il gioco. Se serve, scegli fra le aggiunte consentite.",
             "In the app, select cards and tap the meld. If needed, choose an allowed extension.");
    // Shows the result, ids 43 to 46, and leaves it to the caption to say that the 8 is the card
    // added.
    page.illustration = GuideIllustration{
        Spades(5, 8), T("Aggiungi l’8 di picche alla sequenza 5–6–7.", "Add the 8 of spades to the 5–6–7 run.")};
    return page;
}

// Brazilian and Italian play share the clean and dirty bonuses and part ways on the rest: long
// natural runs in the first, semi-clean melds in the second.
GuidePage BurracoPage(const Facts& facts) {
    // The key stays "burraco" for both, and only the title follows the variant's own word, so the
    // page can be found by the same key everywhere.
    GuidePage page{"burraco", facts.IsBrazilian() ? T("La canastra", "The canastra") : T("Il burraco", "The burraco")};
    page.Add("Un gioco di almeno {0} carte dà un bonus, oltre al valore delle carte giocate.",
             "A meld of at least {0} cards earns a bonus, besides the cards’ own points.", Facts::BurracoSize);
    if (facts.IsBrazilian()) {
        page.Add("Pulito: {0} punti, senza matte. Il due naturale del seme giusto non sporca il gioco.",
                 "Clean: {0} points, with no wilds. A natural suited two does not make it dirty.", Facts::CleanBonus);
        page.Add("Sporco: {0} punti, con una matta. Qui non esiste il bonus semipulito.",
                 "Dirty: {0} points, with one wild. There is no semi-clean bonus here.", Facts::DirtyBonus);
        // Placeholders come in pairs of length and bonus: {0} and {1} for ace to king, {2} and {3}
        // for ace to ace. Ace to king is 13 cards, so the sentence is true for a MaximumRun of 14.
        page.Add("Una scala naturale asso–re di {0} carte vale {1}; asso–asso di {2} carte vale {3}.",
                 "A natural ace–king run of {0} cards earns {1}; ace–ace with {2} cards earns {3}.",
                 facts.MaximumRun() - 1, Facts::LongCleanBonus, facts.MaximumRun(), Facts::RoyalBonus);
        // Without this a reader could add the clean bonus to the long one, since such a run is
        // also a clean meld.
        page.Add("I bonus lunghi sostituiscono quello pulito: non si sommano fra loro.",
                 "Long-run bonuses replace the clean bonus: they do not add together.");
    } else {
        page.Add("Burraco pulito: {0} punti, senza matte. Il due naturale del seme giusto non sporca il gioco.",
                 "Clean burraco: {0} points, with no wilds. A natural suited two does not make it dirty.",
                 Facts::CleanBonus);
        // BurracoSize counts only the naturals here. The smallest such meld therefore has
        // BurracoSize + 1 cards: the unbroken stretch and the wild beyond it.
        page.Add("Semipulito: {0} punti con almeno {1} naturali consecutive e una matta esterna a quel tratto.",
                 "Semi-clean: {0} points with at least {1} consecutive naturals and a wild outside that stretch.",
                 Facts::SemiCleanBonus, Facts::BurracoSize);
        // Depends on the paragraph before it: a meld with a wild is dirty only once the semi-clean
        // conditions have been ruled out.
        page.Add("Sporco: {0} punti, con una matta e senza i requisiti del semipulito.",
                 "Dirty: {0} points, with a wild and without the semi-clean requirements.", Facts::DirtyBonus);
        // {1} is used twice because both sizes earn the same bonus. With a MaximumSet of 9 the
        // text gives it to 8 and to 9 cards.
        page.Add(
            "Combinazioni con matta: {0} carte valgono {1}. Nell’app anche {2} carte valgono {1}, provvisoriamente.",
            "Sets with a wild: {0} cards earn {1}. In this app, {2} cards also earn {1}, provisionally.",
            facts.MaximumSet() - 1, Facts::SemiCleanBonus, facts.MaximumSet());
    }
    // Spades(5, 11) runs from the 5 to the jack, 11 - 5 + 1 = 7 cards. The ribbon takes its amount
    // from CleanBonus, but the caption has 7 and 200 written out, so a change to either constant
    // must be copied into both languages.
    page.illustration = GuideIllustration{Spades(5, 11),
                                          T("Da 7 carte il gioco si ripiega e compare il nastro «PULITO 200».",
                                            "From 7 cards the meld folds up and a ribbon shows “CLEAN 200”."),
                                          Facts::CleanBonus};
    if (facts.IsBrazilian()) {
        page.difference = T("Niente semipulito; sono previsti bonus per le scale naturali lunghe.",
                            "No semi-clean category; long natural runs have special bonuses.");
    }
    return page;
}

// The rules on taking a pot are common; only the moment when a covered pot may be looked at
// depends on the variant.
GuidePage PotsPage(const Facts& facts) {
    GuidePage page{"pots", T("I pozzetti", "The pots")};
    page.Add("Ogni coppia prende al massimo un pozzetto. Il primo disponibile va alla prima coppia che svuota la mano.",
             "Each team takes at most one pot. The first available pot goes to the first team emptying a hand.");
    // This paragraph and the next cover the two ways to empty a hand: by melding, which lets the
    // turn go on, or by discarding, which ends it and leaves the pot covered.
    page.Add("Se giochi l’ultima carta senza scartare, prendi il pozzetto al volo e continui lo stesso turno.",
             "If you meld your last card without discarding, take the pot immediately and continue your turn.");
    page.Add("Se termini con lo scarto, il pozzetto resta coperto. Lo giocherai al tuo prossimo turno, dopo pesca o "
             "raccolta.",
             "If you finish by discarding, the pot stays covered. Play it next turn, after drawing or collecting.");
    // Both branches continue the case of the pot taken by discarding; a pot taken by melding is
    // played at once and raises no question of when to look.
    if (facts.IsBrazilian()) {
        page.Add("Potrai vedere le carte soltanto all’inizio del tuo prossimo turno: il compagno non le anticipa.",
                 "You can see the cards only when your next turn starts: your partner’s turn does not reveal them.");
    } else {
        page.Add("Potrai vedere le carte dopo lo scarto del compagno. Fino a quel momento restano nascoste anche a te.",
                 "You can see the cards after your partner discards. Until then, they stay hidden even from you.");
    }
    // Three backs stand for the whole pot, and the caption gives the true number from PotSize.
    page.illustration = GuideIllustration{{FaceDown, FaceDown, FaceDown},
                                          T("Un pozzetto coperto: {0} carte ancora da scoprire.",
                                            "A covered pot: {0} cards still hidden.", Facts::PotSize)};
    if (facts.IsBrazilian()) {
        page.difference = T("Il pozzetto indiretto si scopre al turno del destinatario, più tardi che nell’italiano.",
                            "An indirect pot is revealed on its recipient’s turn, later than under Italian rules.");
    }
    return page;
}

// What a team needs in order to close comes first, then how the last card may be played, then what
// happens as the stock runs out. The Italian and Brazilian texts disagree on all three.
GuidePage ClosingPage(const Facts& facts) {
    GuidePage page{"closing", T("Chiudere la mano", "Finishing the round")};
    // Three cases: Italian, Brazilian with a clean canastra required, and Brazilian where a dirty
    // one is enough. RequiresCleanCanastra is asked only once the variant is known to be
    // Brazilian.
    if (!facts.IsBrazilian()) {
        page.Add("La tua coppia deve avere preso il pozzetto e realizzato almeno un burraco, anche sporco.",
                 "Your team must have taken its pot and made at least one burraco, even a dirty one.");
    } else if (facts.RequiresCleanCanastra()) {
        page.Add("Per chiudere serve una canastra pulita e il diritto al pozzetto della tua coppia.",
                 "To finish, you need a clean canastra and your team’s pot entitlement.");
    } else {
        page.Add("Per chiudere basta una canastra, anche sporca, e il diritto al pozzetto della tua coppia.",
                 "To finish, any canastra qualifies, even dirty, along with your team’s pot entitlement.");
    }
    // Both branches pass the same ClosingBonus; the difference lies in whether the last card may
    // be melded and which cards may be discarded.
    if (facts.IsBrazilian()) {
        page.Add(
            "Puoi chiudere giocando l’ultima carta o scartandola, anche un 2 o un jolly. La chiusura vale {0} punti.",
            "You may finish by melding or discarding your last card, even a 2 or a joker. Closing earns {0} points.",
            Facts::ClosingBonus);
        // Explains the "pot entitlement" named above: a team with no pot may still close, but only
        // when no pot is left to take and at least one has gone into the stock.
        page.Add("Puoi chiudere se la tua coppia ha un pozzetto (anche coperto), oppure se i pozzetti sono tutti presi "
                 "o finiti nel tallone e almeno uno è finito nel tallone.",
                 "You may close if your team has a pot (even covered), or if all pots have been taken or recycled into "
                 "stock and at least one was recycled into stock.");
        page.Add("Se il tallone finisce, un pozzetto non preso diventa tallone. Puoi continuare quel turno.",
                 "When the stock empties, an unclaimed pot becomes stock. That turn may continue.");
        // Applies only once the case before it is exhausted: while an unclaimed pot remains, it
        // refills the stock and the turn goes on.
        page.Add(
            "Senza pozzetti disponibili, l’ultima pesca termina subito la mano: niente gioco, scarto o bonus di "
            "chiusura.",
            "With no unclaimed pots, the last draw ends the round immediately: no melding, discard or closing bonus.");
    } else {
        page.Add("Devi scartare l’ultima carta: non può essere un jolly né un 2. La chiusura vale {0} punti.",
                 "You must discard the last card, and it cannot be a joker or a 2. Closing earns {0} points.",
                 Facts::ClosingBonus);
        // Only {0} follows the facts. "Third-last" is written out and fits an UnplayableStock of
        // 2: drawing the third-last card leaves two.
        page.Add("Quando nel tallone restano {0} carte (dopo la pesca della terzultima), chi l’ha pescata finisce il "
                 "turno con lo scarto e la smazzata termina.",
                 "When {0} stock cards remain (after drawing the third-last card), the player who drew it finishes the "
                 "turn by discarding and the round ends.",
                 facts.UnplayableStock());
        page.Add(
            "Niente bonus di chiusura, salvo che quello scarto chiuda davvero la mano; gli scarti non si raccolgono.",
            "There is no closing bonus unless that discard actually closes the round; the discards cannot be "
            "collected.");
        // Describes which plays the app offers, so it has to follow any change in that choice. The
        // first sentence covers being left with one card that cannot close, the second being left
        // with none to discard.
        page.Add("Se una giocata ti lascerebbe una sola carta che non potresti scartare per chiudere (un jolly, un 2, "
                 "oppure senza burraco), l’app non la offre. Dopo che la tua coppia ha preso il pozzetto, l’app non "
                 "offre neppure di calare tutte le carte senza tenerne una da scartare.",
                 "The app does not offer a play leaving just one card you could not discard to close (a joker, a 2, or "
                 "without a burraco). Once your team has taken its pot, it also does not offer melding out without "
                 "keeping a card to discard.");
    }
    // The same seven cards as in BurracoPage, but without a bonus value, since the point here is
    // the order of the two steps.
    page.illustration = GuideIllustration{Spades(5, 11), T("Prima prepara il gioco richiesto, poi libera la mano.",
                                                           "First build the required meld, then empty your hand.")};
    // The "two-card" reserve is written out and refers to the Italian stock rule above.
    if (facts.IsBrazilian()) {
        page.difference = T("Scarto finale facoltativo; nessuna riserva di due carte nel tallone.",
                            "Final discard is optional; no two-card stock reserve.");
    }
    return page;
}

// The cards and bonuses count alike everywhere; the branches are about pots, where the same
// situation costs a team differently.
GuidePage ScoringPage(const Facts& facts) {
    GuidePage page{"scoring", T("Il punteggio", "Scoring a round")};
    page.Add("Somma il valore delle carte nei giochi e i bonus. Sottrai le carte rimaste in mano.",
             "Add the melded cards’ values and bonuses. Subtract the cards left in your hands.");
    if (facts.IsBrazilian()) {
        // The one fixed penalty replaces the value of the covered cards, so an unplayed pot is
        // never charged twice.
        page.Add("Pozzetto non giocato: −{0}, anche se coperto o riciclato nel tallone. Le carte coperte non si "
                 "sottraggono nuovamente.",
                 "Unplayed pot: −{0}, even if covered or recycled into stock. Covered cards are not deducted again.",
                 Facts::UntakenPotPenalty);
        page.Add("Le carte di un pozzetto già scoperto e rimaste in mano contano normalmente come penalità.",
                 "Cards from an already revealed pot still in your hand count as normal hand penalties.");
    } else {
        // The Italian penalty depends on the other team: it falls on the side without a pot only
        // if the opponents took theirs.
        page.Add("Pozzetto non preso: −{0}, se l’altra coppia lo ha preso. Se nessuno lo prende, nessuna penalità.",
                 "Untaken pot: −{0} if the other team took theirs. If neither team takes one, neither is penalized.",
                 Facts::UntakenPotPenalty);
        // The reverse of the Brazilian rule: here the covered cards are charged by value, and the
        // fixed penalty stays reserved for a pot never taken.
        page.Add("Un pozzetto preso ma ancora coperto costa il valore delle sue carte, non la penalità del pozzetto "
                 "mancante.",
                 "A taken but still covered pot costs its cards’ values, not the untaken-pot penalty.");
    }
    page.Add("Durante la partita i punti visibili escludono le mani nascoste. Il risultato finale include tutte le "
             "penalità.",
             "During play, visible scores exclude hidden hands. The final result includes every penalty.");
    // The total is added up from the facts card by card, ids 43, 44 and 45, so the caption follows
    // the variant's values. The run has three cards, too few for a bonus.
    page.illustration = GuideIllustration{
        Spades(5, 7),
        T("5–6–7: {0} punti in carte; nessun bonus prima di {1} carte.",
          "5–6–7: {0} card points; no bonus before {1} cards.",
          facts.CardPoints(Spade(5)) + facts.CardPoints(Spade(6)) + facts.CardPoints(Spade(7)), Facts::BurracoSize)};
    if (facts.IsBrazilian()) {
        page.difference = T("Un pozzetto non giocato costa {0} anche se nessuna coppia ne ha giocato uno.",
                            "An unplayed pot costs {0} even if neither team played one.", Facts::UntakenPotPenalty);
    }
    return page;
}

// Takes no facts, as the controls do not depend on the rules. The names of options and menus are
// quoted in the text, so renaming one in the app means changing it here in both languages.
GuidePage AppPage() {
    GuidePage page{"app", T("Giocare nell’app", "Playing in the app")};
    page.Add("Tocca le carte per selezionarle. Trascinale sul tavolo per aprire un gioco, o sugli scarti per scartare.",
             "Tap cards to select them. Drag them onto the table to meld, or onto discards to discard.");
    page.Add("Per legare, seleziona le carte e tocca un gioco della tua coppia. L’app mostra le scelte valide.",
             "To extend, select cards and tap your team’s meld. The app shows the legal choices.");
    page.Add("Scorri la mano lateralmente per vedere le altre carte. In Opzioni, sotto «Carte in mano», scegli Comfort "
             "o XL.",
             "Swipe the hand sideways to see more cards. In Options, under “Cards in hand”, choose Comfort or XL.");
    page.Add("In alto leggi turno, punti e carte dei giocatori. Al centro trovi tallone, scarti e pozzetti.",
             "At the top, read the turn, scores and player card counts. Stock, discards and pots sit centrally.");
    page.Add(
        "I controlli disponibili indicano le azioni possibili. Puoi riaprire questa guida da Opzioni › Istruzioni (o "
        "dalla copertina).",
        "Available controls show possible actions. Reopen this guide from Options › How to play (or from the cover).");
    page.illustration =
        GuideIllustration{Spades(5, 7), T("Seleziona le carte che vuoi giocare, poi scegli dove metterle.",
                                          "Select the cards to play, then choose where to place them.")};
    return page;
}

} // namespace

// The order of the list is the order of the chapters: goal and cards come before the turn, and the
// melds before pots, closing and scoring, which build on them. Texts and numbers are worked out
// here for the facts given, so another variant needs a guide of its own.
GameGuide::GameGuide(const GameGuideFacts& facts)
    : facts_(facts), pages_{ContentsPage(),     GoalPage(facts),    CardsPage(facts), DealPage(facts),
                            TurnPage(facts),    RunsPage(facts),    SetsPage(facts),  WildsPage(facts),
                            AttachPage(),       BurracoPage(facts), PotsPage(facts),  ClosingPage(facts),
                            ScoringPage(facts), AppPage()} {}

} // namespace burraco
