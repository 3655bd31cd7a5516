#pragma once

#include "Screens/Menus/MenuScreen.h"

namespace burraco {

class DeckStoreService;
class TableArt;
struct DeckInfo;

/// The choice of a deck: those that can be played now, and below them those that the store offers.
/// Opening it asks the store for its catalogue; a new one rebuilds the page.
class DeckGalleryPanel final : public MenuScreen {
public:
    /// `back` is the caption of the back pill. The deck in use is that of `art`.
    DeckGalleryPanel(const ui::ElementPtr& parent, double width, double height, TableArt& art, DeckStoreService& store,
                     QString back, std::function<void(const std::string& deckId)> choose, ui::Action close);

private:
    void Build() override;
    void DownloadSection(const ui::ElementPtr& column) const;
    ui::ElementPtr Grid(const ui::ElementPtr& column, double above) const;
    void Tile(const ui::ElementPtr& grid, const DeckInfo& deck) const;
    void DownloadTile(const ui::ElementPtr& grid, const DeckInfo& deck) const;
    /// Shapes `tile`, and fills it with the deck's cards, name and theme.
    void Describe(const ui::ElementPtr& tile, const DeckInfo& deck, bool inUse) const;
    ui::Action Chooses(const DeckInfo& deck) const;

    TableArt& art_;
    DeckStoreService& store_;
    QString back_;
    std::function<void(const std::string&)> choose_;
    ui::Action close_;
    std::int64_t shownRevision_ = 0;
};

} // namespace burraco
