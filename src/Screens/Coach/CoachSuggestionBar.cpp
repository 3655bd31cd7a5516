/*
 * Shows the coach's suggested move with a button that plays it, or a note that the table has
 * changed. Offer, SetSuppressed and a tap on a stale move change the state, and each then calls
 * Render, which rebuilds the whole bar from it. Suppressing the bar keeps the suggestion, so it
 * can return once there is room.
 */
#include "Screens/Coach/CoachSuggestionBar.h"

#include "Locale/TableLocale.h"
#include "Screens/PageParts.h"
#include "Widgets/FormWidgets.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using TableLocale::T;

CoachSuggestionBar::CoachSuggestionBar(const ElementPtr& column, Action beforePlaying, double u)
    : bar_(column->Add(Style().NoShrink().Display(false))), beforePlaying_(std::move(beforePlaying)), u_(u) {
    bar_->Restyle().Background({0.16, 0.13, 0.06, 0.94}).Radius(16 * u).Border(Brass, Hairline(1.5 * u));
    bar_->Restyle().PaddingX(14 * u).PaddingTop(10 * u).PaddingBottom(12 * u).MarginBottom(10 * u);
}

void CoachSuggestionBar::Offer(std::optional<CoachSuggestion> suggestion) {
    suggestion_ = std::move(suggestion);
    outdated_ = false;
    Render();
}

void CoachSuggestionBar::SetSuppressed(bool suppressed) {
    suppressed_ = suppressed;
    Render();
}

void CoachSuggestionBar::Render() {
    bar_->Clear();
    // Validity is asked only when the bar is drawn, so a move that goes stale afterwards stays
    // visible until a tap or another Render. The note needs no suggestion, which Play has dropped
    // by then.
    const bool shown = !suppressed_ && (outdated_ || (suggestion_ && suggestion_->stillValid()));
    bar_->Restyle().Display(shown);
    if (!shown) return;

    const QString heading = T("MOSSA CONSIGLIATA DAL COACH", "MOVE SUGGESTED BY THE COACH");
    Words(bar_, heading, 11 * u_, true, Anchor::MiddleLeft, Brass)->Restyle().LetterSpacing(2 * u_);
    if (outdated_) {
        const QString note = T("La situazione al tavolo è cambiata: chiedi di nuovo al Coach.",
                               "The table has changed: ask your coach again.");
        Words(bar_, note, 14.5 * u_, false, Anchor::MiddleLeft, IvoryPale)->Restyle().MarginTop(6 * u_);
        return;
    }

    const auto row = PageParts::Row(bar_);
    row->Restyle().MarginTop(6 * u_);
    const auto label = Words(row, suggestion_->label, 16 * u_, true, Anchor::MiddleLeft, IvoryPale);
    label->Restyle().Grow().Shrink(1).Basis(0).MarginRight(12 * u_);
    const auto play = Primary(
        row, T("Esegui", "Play it"), [this] { Play(); }, u_, 46, true);
    play->Restyle().Width(132 * u_).NoShrink();
}

void CoachSuggestionBar::Play() {
    // Asked again, since the table may have changed after the bar was drawn.
    if (suggestion_->stillValid()) {
        beforePlaying_();
        return suggestion_->execute();
    }
    suggestion_.reset();
    // Keeps the note up until the next Offer clears it.
    outdated_ = true;
    Render();
}

} // namespace burraco
