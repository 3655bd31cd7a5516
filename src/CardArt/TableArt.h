#pragma once

#include "DeckStore/CardArtwork.h"
#include "DeckStore/DeckStoreRuntime.h"

namespace burraco {

/// The pictures of the chosen deck, from the built-in artwork or an installed pack, with the default deck to fall
/// back on. Main thread only. A texture stays good for whoever holds it, whatever happens to its deck.
class TableArt {
public:
    explicit TableArt(DeckStoreRuntime& store) : store_(store) {}

    const std::string& Deck() const { return deck_; }
    /// A deck that cannot be played now gives the default deck. Choosing the current deck again keeps the cache,
    /// unless the store has installed a newer pack of it.
    void SetDeck(const std::string& deck);

    /// A card's face, or the plain back for `CardArtwork::BackId`. Never null: it throws as `Load` does.
    TexturePtr Card(int id);
    /// One of the worn backs, chosen by any number that varies from place to place.
    TexturePtr Back(int slot);
    /// A required built-in picture below "TablePreview/". Throws `InvalidOperationError` when it is missing.
    TexturePtr Load(const std::string& name);

    /// Whether the deck can be played now.
    bool Installed(const std::string& deck);
    /// Whether the deck's pictures come from the built-in artwork.
    bool InBuild(const std::string& deck);
    /// One picture of any deck, for galleries and rows; null when there is none.
    TexturePtr Preview(const std::string& deck, const std::string& name);

    std::size_t CachedTextureCount() const { return deckTextures_.size() + loadedTextures_.size(); }
    std::int64_t CachedTextureNativeBytes() const;

    /// The pack failed in the middle of a `Card` or `Back`, and the default deck has taken over. Whatever shows the old
    /// deck should be drawn again, once the drawing under way is over.
    Signal<> fellBack;

private:
    using TextureCache = std::map<std::string, TexturePtr, std::less<>>;

    std::optional<DeckInfo> FindDeck(const std::string& deck);
    bool ResourcesComplete(const std::string& deck);
    bool NewerPackInstalled();
    void Bind(const std::string& deck);
    /// Null when the deck lacks the picture; a pack that does is given up for the default deck.
    TexturePtr FromDeck(const std::string& name);
    /// Only a pack proved damaged is removed from the device.
    void GiveUpPack(bool damaged);

    DeckStoreRuntime& store_;
    std::string deck_ = DeckCatalog::Jumbo;
    std::optional<DeckPackInstall> pack_;
    TextureCache deckTextures_, loadedTextures_;
    std::map<std::string, bool, std::less<>> verified_;
};

} // namespace burraco
