/*
 * Fills a page with two grids of deck tiles from the store's catalogue: installed decks as
 * buttons, then decks still to be fetched with a download control. Build records which revision of
 * the catalogue it drew, and the listener set up in the constructor compares against that to
 * decide whether the page is out of date. Both kinds of tile take their look from Describe and
 * their action from Chooses.
 */
#include "Screens/Decks/DeckGalleryPanel.h"

#include "CardArt/TableArt.h"
#include "Screens/Decks/DeckDownloadControl.h"
#include "Screens/Decks/DeckStoreViews.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

DeckGalleryPanel::DeckGalleryPanel(const ElementPtr& parent, double width, double height, TableArt& art,
                                   DeckStoreService& store, QString back,
                                   std::function<void(const std::string&)> choose, Action close)
    : MenuScreen(parent, width, height),
      art_(art),
      store_(store),
      back_(std::move(back)),
      choose_(std::move(choose)),
      close_(std::move(close)) {
    DeckStoreRuntime& runtime = store.Runtime();
    // Build reads the catalogue, so it has to be loaded first.
    runtime.EnsureLoaded();
    Build();
    // A notice without a deck id concerns the store as a whole. The revision test keeps notices
    // that bring no new catalogue from rebuilding the page.
    overlay_->Keep(runtime.OnChanged([this, &runtime](const std::optional<std::string>& deckId) {
        if (!deckId && runtime.Catalog().StoreRevision() != shownRevision_) Rebuild();
    }));
    // Asked for after the listener is in place, so that a new catalogue finds it listening.
    overlay_->After(0, [&store] { store.RefreshCatalog(DeckStoreService::Refresh::WhenDue); });
}

void DeckGalleryPanel::Build() {
    const DeckCatalog& catalog = store_.Runtime().Catalog();
    // If this were left behind, each later notice without a deck id would rebuild the page again.
    shownRevision_ = catalog.StoreRevision();
    const auto column = Frame(
        back_, close_, L("Scegli il mazzo", "Choose your deck"),
        L("Stesse carte e stesse regole per tutti: cambia solo l'aspetto. Gli indici restano grandi in ogni mazzo.",
          "The same cards and rules for everyone: only the look changes. Every deck keeps the large indices."));
    const auto grid = Grid(column, 18);
    for (const DeckInfo& deck : catalog.All()) {
        if (art_.Installed(deck.id)) Tile(grid, deck);
    }
    DownloadSection(column);
}

void DeckGalleryPanel::DownloadSection(const ElementPtr& column) const {
    // A list of its own, so erasing the installed decks leaves the catalogue untouched.
    std::vector<DeckInfo> missing = store_.Runtime().Catalog().In(DeckCollection::World);
    std::erase_if(missing, [this](const DeckInfo& deck) { return art_.Installed(deck.id); });
    if (missing.empty()) return;

    SectionTitle(column, L("Altri mazzi da scaricare", "More decks to download"), u_);
    DeckStoreNote(column, store_, u_);
    const auto grid = Grid(column, 6);
    for (const DeckInfo& deck : missing) {
        // A deck without store data gets no tile, but the heading and the note above remain, and
        // with them the link to check again.
        if (deck.store) DownloadTile(grid, deck);
    }
}

ElementPtr DeckGalleryPanel::Grid(const ElementPtr& column, double above) const {
    auto grid = Row(column, Justify::SpaceBetween);
    // Two tiles of 48.5% fill 97% of a row, and SpaceBetween leaves the other 3% as the gap
    // between them.
    grid->Restyle().FlexWrap().AlignItems(Align::Stretch).MarginTop(above * u_);
    return grid;
}

void DeckGalleryPanel::Tile(const ElementPtr& grid, const DeckInfo& deck) const {
    const bool inUse = deck.id == art_.Deck();
    const auto tile = TileButton(grid, {}, Chooses(deck), inUse, u_);
    Describe(tile, deck, inUse);
    if (inUse) Chip(tile, L("In uso", "In use"), u_, true)->Restyle().MarginTop(8 * u_).MarginRight(0);
}

void DeckGalleryPanel::DownloadTile(const ElementPtr& grid, const DeckInfo& deck) const {
    const auto tile = grid->Add(TileStyle(false, u_));
    Describe(tile, deck, false);
    tile->Add<DeckDownloadControl>(store_, art_, deck, u_, Chooses(deck))->Restyle().Width(Percent(100));
}

void DeckGalleryPanel::Describe(const ElementPtr& tile, const DeckInfo& deck, bool inUse) const {
    const QString name = deck.Name(TableLocale::Current());
    const QString theme = deck.Theme(TableLocale::Current());
    tile->SetTooltip(name + " · " + theme);
    tile->Restyle()
        .Width(Percent(48.5))
        .MarginBottom(12 * u_)
        .AlignItems(Align::Center)
        .PaddingX(10 * u_)
        .PaddingY(14 * u_);

    // Only decks in the build can supply the three separate cards of the fan; the others show the
    // store's single picture.
    if (art_.InBuild(deck.id)) {
        const auto picture = [&](const char* artwork) { return art_.Preview(deck.id, artwork); };
        CardFan(tile, {picture("back@2x"), picture("ace_of_spades"), picture("king_of_hearts")}, 52, 32, 7, u_);
    } else {
        DeckPreviewView(tile, store_.Runtime(), deck.id, QSizeF(128, 88) * u_, u_);
    }
    Text(tile, name, 18, true, inUse ? BrassHi : TableWidgets::Ivory, Anchor::MiddleCenter)
        ->Restyle()
        .MarginTop(8 * u_);
    Text(tile, theme, 13, false, Soft, Anchor::MiddleCenter)->Restyle().MarginTop(2 * u_).MinHeight(34 * u_);
}

Action DeckGalleryPanel::Chooses(const DeckInfo& deck) const {
    // The id is copied because `deck` may belong to the local list in DownloadSection, which is
    // gone before the player taps.
    return [this, id = deck.id] { choose_(id); };
}

} // namespace burraco
