/*
 * Shows one deck's state in the store and offers the actions that fit it. Each store change that
 * concerns the deck leads to `Show`, which gathers what matters into a `Situation` and rebuilds
 * the elements only if that differs from the last one; progress just updates the bar and its
 * caption. Taps go to the store or to the mobile data prompt. A change in the prompt alone is not
 * announced by the store, so the code that causes it calls `Show` itself.
 */
#include "Screens/Decks/DeckDownloadControl.h"

#include "CardArt/TableArt.h"
#include "Locale/TableLocale.h"
#include "Screens/Decks/DeckStoreText.h"
#include "Screens/PageParts.h"

#include <cmath>

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using TableLocale::F;
using TableLocale::T;

// Nothing is drawn here, since adding children uses `shared_from_this`, which works only once a
// shared pointer owns the control. Drawing waits for the attach event. A change without a deck id
// counts for every deck, and one with an id only for its own.
DeckDownloadControl::DeckDownloadControl(DeckStoreService& store, TableArt& art, DeckInfo deck, double u, Action use)
    : Element(Style().MarginTop(8 * u).PassThrough()),
      store_(store),
      art_(art),
      deck_(std::move(deck)),
      u_(u),
      use_(std::move(use)) {
    On(EventType::Attach, [this] { Show(); });
    Keep(store.Runtime().OnChanged([this](const std::optional<std::string>& changed) {
        if (!changed || changed == deck_.id) Show();
    }));
}

// The prompt hears of the current network, and is dismissed during a download, before `Asking` is
// read below; otherwise the situation could hold an outdated question.
void DeckDownloadControl::Show() {
    DeckStoreRuntime& runtime = store_.Runtime();
    const DeckDownloadStatus status = runtime.StatusOf(deck_.id);
    prompt_.Observe(runtime.Network());
    if (status.Active()) prompt_.Dismiss();

    const bool installed = art_.Installed(deck_.id);
    const Situation situation{
        status.phase,         status.failure,  installed, installed && runtime.UpdateAvailable(deck_),
        runtime.HasCatalog(), prompt_.Asking()};
    // `shown_` starts empty and an empty optional equals no situation, so the first call always
    // draws. The redraw must come before `Progress`, which writes to the bar and caption that
    // `Active` creates.
    if (std::exchange(shown_, situation) != situation) Redraw(situation);
    if (status.Active()) Progress(status);
}

// The order of the cases decides: a running download hides all else, even for an installed deck,
// and an installed deck stays usable even if it has no store entry.
void DeckDownloadControl::Redraw(const Situation& situation) {
    Clear();
    if (DeckDownloadStatus{situation.phase}.Active()) {
        Active();
    } else if (situation.installed) {
        Installed(situation);
    } else if (deck_.store) {
        NotInstalled(situation);
    } else {
        Unavailable(situation.hasCatalog);
    }
}

// Keeps the bar and the caption in fields for `Progress`, which fills both in right after the
// redraw.
void DeckDownloadControl::Active() {
    const auto track = Add(Style().Height(8 * u_).MarginTop(4 * u_).Radius(4 * u_).Clip().PassThrough());
    track->Restyle().Background(Mist(0.16));
    fill_ = track->Add(Style().Height(Percent(100)).Background(Brass).PassThrough());
    caption_ = Message({}, PageParts::Soft);
    caption_->Restyle().MarginTop(6 * u_);
    SmallLink(T("Annulla", "Cancel"), [this] { store_.Cancel(deck_.id); });
}

// Clamping keeps the bar within its track. A progress of 0.426 gives a width of 42.6% and the text
// 43%. In the other active phase the caption has no number.
void DeckDownloadControl::Progress(const DeckDownloadStatus& status) const {
    const float percent = std::clamp(status.progress, 0.f, 1.f) * 100;
    fill_->Restyle().Width(Percent(percent));
    caption_->SetText(status.phase == DeckDownloadPhase::Downloading
                          ? F("Scaricamento… {0}%", "Downloading… {0}%", std::lrint(percent))
                          : T("Controllo del mazzo…", "Checking the deck…"));
}

// A failure is told only while there is still an update to try again; otherwise the deck is simply
// offered for use. `use_` is copied, as a later redraw needs it again.
void DeckDownloadControl::Installed(const Situation& situation) {
    const bool failed = situation.phase == DeckDownloadPhase::Failed;
    if (failed && situation.updateAvailable) Message(DeckStoreText::Failure(situation.failure), Danger);
    ActionButton(T("Usa questo mazzo", "Use this deck"), use_, 50);
    if (situation.updateAvailable) Offer(T("Aggiorna il mazzo · {0}", "Update the deck · {0}"), failed);
}

// While the mobile data question is open, the outcome of an earlier attempt is left out, so only
// the question shows.
void DeckDownloadControl::NotInstalled(const Situation& situation) {
    const bool failed = situation.phase == DeckDownloadPhase::Failed;
    if (!situation.asking && failed) Message(DeckStoreText::Failure(situation.failure), Danger);
    if (!situation.asking && situation.phase == DeckDownloadPhase::Cancelled) {
        Message(T("Download annullato.", "Download cancelled."), Danger);
    }
    Offer(T("Scarica e prova · {0}", "Download and try · {0}"), failed);
}

// Reads `deck_.store` without testing it, so call this only for a deck that has a store entry.
QString DeckDownloadControl::PackSize() const {
    // A tile is narrow enough to break the line between the number and its unit.
    return DeckStoreFormat::Size(deck_.store->packBytes).replace(u' ', QChar::Nbsp);
}

// An open question takes the place of the button. Otherwise `retry` swaps the given format for
// "Try again", and both have a {0} for the size.
void DeckDownloadControl::Offer(const QString& format, bool retry) {
    if (prompt_.Asking()) return MobileDataQuestion();
    const QString text = FillPlaceholders(retry ? T("Riprova · {0}", "Try again · {0}") : format, {PackSize()});
    const auto start = [this] { StartDownload(); };
    ActionButton(text, start, 54);
}

void DeckDownloadControl::MobileDataQuestion() {
    Message(
        F("Stai usando i dati mobili. Questo mazzo pesa {0}.", "You're on mobile data. This deck is {0}.", PackSize()),
        TableWidgets::Ivory);
    // Cancelling changes only the prompt, so `Show` has to follow; `asking` is then false and the
    // download button returns.
    const auto confirm = [this] { ConfirmMobileData(); };
    ActionButton(T("Scarica con dati mobili", "Download on mobile data"), confirm, 50);
    SmallLink(T("Annulla", "Cancel"), [this] {
        prompt_.Dismiss();
        Show();
    });
}

// With a catalog at hand, a deck without a store entry is not offered yet. Without one that can't
// be known, so the person can fetch the catalog instead.
void DeckDownloadControl::Unavailable(bool hasCatalog) {
    if (hasCatalog) {
        Chip(shared_from_this(), T("Non ancora disponibile", "Not available yet"), u_)
            ->Restyle()
            .AlignSelf(Align::Center);
        return;
    }
    Message(DeckStoreText::NeedsConnection(), PageParts::Soft);
    SmallLink(DeckStoreText::CheckForDecks(), [this] { store_.RefreshCatalog(DeckStoreService::Refresh::Now); });
}

// If the prompt wants consent first, nothing is downloaded; the redraw puts the question on
// screen, and `ConfirmMobileData` goes on from there.
void DeckDownloadControl::StartDownload() {
    if (prompt_.Tap(store_.Runtime().Network()) == DeckTransferStart::AskMobileData) return Show();
    store_.Download(deck_.id, MobileDataConsent::NotGiven);
}

// The network is passed in again, as it may have changed since the question appeared. If the
// prompt does not accept the confirmation, the tap is handled as a fresh start, and consent is
// passed on only when it does.
void DeckDownloadControl::ConfirmMobileData() {
    if (!prompt_.Confirm(store_.Runtime().Network())) return StartDownload();
    store_.Download(deck_.id, MobileDataConsent::Given);
}

LabelPtr DeckDownloadControl::Message(const QString& text, Color color) {
    return Words(shared_from_this(), text, 13.5 * u_, false, Anchor::MiddleCenter, color);
}

void DeckDownloadControl::ActionButton(const QString& text, Action click, double height) {
    const auto button = Secondary(shared_from_this(), text, std::move(click), u_, height, false, 15);
    button->Restyle().TextColor(BrassHi).MarginTop(6 * u_);
}

void DeckDownloadControl::SmallLink(const QString& text, Action click) {
    Link(shared_from_this(), text, std::move(click), u_, 15);
}

} // namespace burraco
