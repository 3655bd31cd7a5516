/*
 * Provides two views that keep themselves up to date with the deck store: a deck's picture and a
 * line on the catalogue's state. Both go through Follow, which draws once and then again on each
 * matching notice; the picture follows one deck id, the note follows notices without an id.
 */
#include "Screens/Decks/DeckStoreViews.h"

#include "DeckStore/DeckStoreService.h"
#include "Locale/TableLocale.h"
#include "Screens/Decks/DeckStoreText.h"
#include "Screens/PageParts.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using TableLocale::T;

namespace {

struct StoreStatus {
    QString text;
    bool offerCheck = false;
};

// The order of the tests decides what is shown: a refresh under way hides the last failure, and a
// failure is reported even when an earlier catalogue is present. The check is not offered while a
// refresh runs.
StoreStatus StatusOf(const DeckStoreRuntime& store) {
    if (!store.Trust().IsConfigured()) {
        return {
            T("Questa versione dell'app non ha un negozio di mazzi.", "This version of the app has no deck store.")};
    }
    if (store.Refreshing()) return {T("Cerco nuovi mazzi…", "Looking for new decks…")};
    if (store.RefreshFailure() != DeckStoreFailure::None) return {DeckStoreText::Failure(store.RefreshFailure()), true};
    return store.HasCatalog() ? StoreStatus() : StoreStatus{DeckStoreText::NeedsConnection(), true};
}

/// Calls `show` now, and whenever the store announces `subject`, for as long as `view` is in the tree.
void Follow(const ElementPtr& view, DeckStoreRuntime& store, const std::optional<std::string>& subject,
            const Action& show) {
    show();
    // Captured by value, since `subject` and `show` are references that end with this call.
    view->Keep(store.OnChanged([=](const std::optional<std::string>& changed) {
        if (changed == subject) show();
    }));
}

} // namespace

ElementPtr DeckPreviewView(const ElementPtr& parent, DeckStoreRuntime& store, const std::string& deckId, QSizeF size,
                           double u) {
    auto view = parent->Add(Style().Size(size.width(), size.height()).NoShrink().Centered().PassThrough());
    const auto picture = TableWidgets::Picture(view, nullptr, White, ScaleMode::Fit);
    const auto placeholder = IconDisc(view, "deck", 38, u, false);
    // `store` is named as a reference because a plain [=] would copy the store itself.
    Follow(view, store, deckId, [=, &store] {
        picture->SetTexture(store.Preview(deckId));
        // The placeholder gives way as soon as the picture has a texture, and returns if it loses
        // it.
        placeholder->Restyle().Display(!picture->GetTexture());
    });
    return view;
}

ElementPtr DeckStoreNote(const ElementPtr& parent, DeckStoreService& store, double u) {
    auto note = parent->Add(Style().PassThrough());
    const auto line = Words(note, {}, 14 * u, false, Anchor::MiddleLeft, PageParts::Soft);
    line->Restyle().MarginLeft(4 * u).MarginBottom(4 * u);
    const auto refresh = [&store] { store.RefreshCatalog(DeckStoreService::Refresh::Now); };
    const auto check = Link(note, DeckStoreText::CheckForDecks(), refresh, u, 15);
    check->Restyle().AlignSelf(Align::Start);

    // The empty subject equals only notices that carry no deck id, so progress on a single deck
    // does not redraw the note.
    Follow(note, store.Runtime(), std::nullopt, [=, &store] {
        const StoreStatus status = StatusOf(store.Runtime());
        line->SetText(status.text);
        line->Restyle().Display(!status.text.isEmpty());
        check->Restyle().Display(status.offerCheck);
    });
    return note;
}

} // namespace burraco
