/*
 * Fills a column with one scrolling page: a greeting, a list of proposed questions, and two
 * buttons. A tap on a question passes its text to `openChat`, and the main button passes an empty
 * text to the same callback, so both ways into the chat share one path. Nothing is kept here after
 * building; the callbacks live on in the buttons.
 */
#include "Screens/Coach/CoachWelcome.h"

#include "Locale/TableLocale.h"
#include "Screens/Coach/CoachWidgets.h"
#include "Screens/PageParts.h"
#include "Ui/ScrollView.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using PageParts::Soft;
using TableLocale::T;

namespace {

// Only the badge and the kicker share a row; the title and the text go straight into the page
// below it. The kicker may shrink, so it gives way beside the badge on a narrow page.
void Introduction(const ElementPtr& page, double u) {
    const auto row = PageParts::Row(page);
    row->Restyle().MarginTop(6 * u);
    CoachWidgets::Medallion(row, 58, u)->Restyle().MarginRight(14 * u);
    const QString kicker = T("COACH REGOLE · ANTEPRIMA", "RULES COACH · PREVIEW");
    Words(row, kicker, 12 * u, true, Anchor::MiddleLeft, Brass)->Restyle().LetterSpacing(2.4 * u).Shrink(1);

    const QString title = T("Il tuo coach\nal tavolo", "Your coach\nat the table");
    Words(page, title, 34 * u, true, Anchor::MiddleLeft, IvoryPale)->Restyle().MarginTop(14 * u);
    const QString text = T("Ti aiuto a leggere la mano e a capire le azioni disponibili durante la partita.",
                           "I help you understand your hand and the actions available during the game.");
    Words(page, text, 16 * u, false, Anchor::MiddleLeft, Soft)->Restyle().MarginTop(8 * u).MarginBottom(6 * u);
}

// Each row's callback holds its own copies of `openChat` and the question, because the prompts are
// local and gone by the time of a tap. The last row is recognized by its address, so the loop must
// go over the array by reference; a copied prompt would never match.
void Questions(const ElementPtr& page, const std::function<void(QString)>& openChat, double u) {
    SectionTitle(page, T("Chiedi subito", "Ask right away"), u);
    const auto group = Group(page, u);
    const std::array prompts = CoachWidgets::Prompts();
    for (const CoachWidgets::Prompt& prompt : prompts) {
        const auto ask = [openChat, question = prompt.question] { openChat(question); };
        MenuRow(group, prompt.glyph, prompt.question, {}, ask, u, {.last = &prompt == &prompts.back()});
    }
}

} // namespace

// The scroll view starts from a basis of 0 and grows, so it takes the height left in the column
// rather than that of its content.
void BuildCoachWelcome(const ElementPtr& column, const std::function<void(QString)>& openChat, Action play, double u) {
    const ElementPtr page = column->Add<ScrollView>(Style().Grow().Basis(0))->Content();
    page->Restyle().PaddingBottom(18 * u);
    Introduction(page, u);
    Questions(page, openChat, u);

    // `openChat` is copied here as in the rows above, while `play` serves a single button and can
    // be moved.
    const auto talk = [openChat] { openChat({}); };
    Primary(page, T("PARLA CON IL COACH", "TALK TO YOUR COACH"), talk, u, 58)->Restyle().MarginTop(18 * u);
    Secondary(page, T("Inizia a giocare", "Start playing"), std::move(play), u, 54)->Restyle().MarginTop(10 * u);
    const QString note =
        T("Regole e azioni disponibili, anche a voce.\nConversazione libera in arrivo.",
          "Rules and available actions, with voice input and output.\nOpen conversation is coming later.");
    Words(page, note, 13 * u, false, Anchor::MiddleCenter, Soft)->Restyle().MarginTop(16 * u);
}

} // namespace burraco
