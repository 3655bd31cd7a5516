/*
 * Sorts a question, in Italian or English, into an intent by looking for fixed stems in its folded
 * text. Classify first settles a blank question and one about other players' cards, then walks the
 * Intents table and returns at the first row whose list has a stem in the question. The order of
 * that table is therefore part of the rules, since many questions fit several lists.
 * AsksAboutGesture is a separate check with a list of its own, so a question can have an intent
 * and concern a gesture too.
 */
#include "Coach/Offline/FoldedQuestion.h"
#include "Coach/Offline/OfflineCoach.h"

#include <utility>

namespace burraco::OfflineCoach {
namespace {

// Half of a test: a hit here counts only together with one from HandStems. "Is my partner winning"
// has " partner" but no hand stem, so it goes on to the table and ends as Score.
constexpr Stems OthersStems{" avversari", " compagn", " altri giocator", " bot ",         " nemic",
                            " opponent",  " partner", " teammate",       " other player", " bots ",
                            " enem",      " their ",  " they "};
// Common words such as " ha " and " have " can stand here because the list is consulted only after
// a hit in OthersStems. Even so they reach far: "do they have to wait" has " they " and " have ",
// so it is Hidden before " wait" can make it Turn.
constexpr Stems HandStems{" carte",   " carta", " mano", " mani ", " ha ",  " hanno", " tiene",
                          " tengono", " card",  " hand", " hold",  " has ", " have ", " got "};
constexpr Stems HiddenStems{" nel mazzo",      " nel pozzett",   " nei pozzett",    " prossima carta",
                            " prossime carte", " cosa pesc",     " carte coperte",  " in the stock",
                            " in the deck",    " in the pot",    " in the pozzett", " next card",
                            " will i draw",    " going to draw", " face down",      " hidden card"};
// Several entries are longer forms of stems in later lists and need this list to come first: " how
// to win" and " vincere" lead to Strategy, while " win" and " vince" alone lead to Score.
constexpr Stems StrategyStems{" miglior",
                              " conviene",
                              " convenga",
                              " converrebbe",
                              " consigl",
                              " dovrei",
                              " ottimal",
                              " strateg",
                              " probabil",
                              " suggeri",
                              " vincere",
                              " e meglio",
                              " sarebbe meglio",
                              " rischi",
                              " devo scartare",
                              " cosa scarto",
                              " quale scarto",
                              " best ",
                              " better",
                              " should",
                              " recommend",
                              " advi",
                              " suggest",
                              " optimal",
                              " odds",
                              " chance",
                              " risk",
                              " worth",
                              " tips",
                              " tip ",
                              " how can i win",
                              " how do i win",
                              " how to win",
                              " how can we win",
                              " how do we win",
                              " what do i discard",
                              " which do i discard",
                              " to discard"};
// Stems left open at the end, such as " collegat", take several endings; " ia " is closed by a
// space so that longer words beginning with it do not count.
constexpr Stems IdentityStems{" chi sei",      " sei un",
                              " chatgpt",      " gpt",
                              " llm",          " intelligenza artificiale",
                              " ia ",          " collegat",
                              " online",       " modello",
                              " who are you",  " what are you",
                              " are you a ",   " are you an ",
                              " you ai ",      " an ai ",
                              " the ai ",      " ai model",
                              " ai assistant", " artificial intellig",
                              " connected",    " offline",
                              " internet",     " model"};
constexpr Stems SelectionStems{" selezion", " scelt",       " queste carte", " questa carta", " evidenziat", " select",
                               " chose",    " these cards", " this card",    " highlight",    " tapped"};
// Has to stay ahead of MovesStems: "cosa posso raccogliere" fits both, through " raccogl" here and
// " cosa posso" there, and is taken as Discards.
constexpr Stems DiscardsStems{" scart",   " raccogl", " raccolt", " pila",       " chiud",
                              " chiusur", " discard", " pick up", " picking up", " pickup",
                              " collect", " pile",    " close",   " go out",     " going out"};
constexpr Stems MovesStems{
    " giocar",       " mosse",          " mossa",     " posso fare", " cosa posso", " calare",       " attacc",
    " pesc",         " opzion",         " consentit", " legal",      " can i play", " could i play", " can we play",
    " what to play", " what do i play", " move",      " option",     " choices",    " can i do",     " what can i",
    " meld",         " lay down",       " lay off",   " add to",     " i draw",     " to draw",      " draw from",
    " draw a ",      " draw the",       " drawing",   " allowed",    " possible"};
// Here " a draw" is a tied game, while " draw a " in MovesStems is the taking of a card; only the
// word order separates them.
constexpr Stems ScoreStems{" punt",   " risultat", " vince", " perd",   " conteggi", " score", " point",
                           " result", " win",      " lose",  " losing", " lost",     " count", " total",
                           " ahead",  " behind",   " lead",  " a draw", " tie"};
// " cosa devo" is broad, but "cosa devo scartare" does not get this far: " devo scartare" has
// already made it Strategy.
constexpr Stems TurnStems{" turno",     " tocca",          " chi gioca",     " a chi",   " fase",         " cosa devo",
                          " devo fare", " aspett",         " fermo",         " bloccat", " turn",         " whose",
                          " who plays", " who is playing", " who s playing", " phase",   " what do i do", " what now",
                          " what next", " have to do",     " need to do",    " wait",    " stuck",        " frozen"};
constexpr Stems HelpStems{" aiut",
                          " help",
                          " cosa sai",
                          " cosa puoi",
                          " come funzion",
                          " come si gioca",
                          " istruzion",
                          " regol",
                          " ciao",
                          " salve",
                          " what do you know",
                          " what can you",
                          " how does",
                          " how do you play",
                          " how to play",
                          " how do i play",
                          " instruction",
                          " rule",
                          " hello",
                          " hi ",
                          " hey"};
constexpr Stems GestureStems{" trascin", " gesto", " qui ", " drag", " drop", " gesture", " here "};

/// A question that fits several takes the first: "what should I discard" asks for strategy.
constexpr std::pair<Intent, Stems> Intents[] = {
    {Intent::Hidden, HiddenStems},       {Intent::Strategy, StrategyStems}, {Intent::Identity, IdentityStems},
    {Intent::Selection, SelectionStems}, {Intent::Discards, DiscardsStems}, {Intent::Moves, MovesStems},
    {Intent::Score, ScoreStems},         {Intent::Turn, TurnStems},         {Intent::Help, HelpStems},
};

} // namespace

Intent Classify(const QString& question) {
    // The stems are in lower case and without accents, as in " e meglio", so the question has to
    // be folded before it is compared.
    const auto folded = FoldedQuestion::WithoutItalianAccents(question);
    // A blank question has nothing to match and would otherwise end as Unknown.
    if (folded.IsBlank()) return Intent::Help;
    // Stands outside the table because it needs a hit in two lists at once, and a row holds one.
    if (folded.Has(OthersStems) && folded.Has(HandStems)) return Intent::Hidden;
    for (const auto& [intent, stems] : Intents) {
        if (folded.Has(stems)) return intent;
    }
    return Intent::Unknown;
}

bool AsksAboutGesture(const QString& question) {
    return FoldedQuestion::WithoutItalianAccents(question).Has(GestureStems);
}

} // namespace burraco::OfflineCoach
