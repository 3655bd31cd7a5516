#pragma once

#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckDownloadStatus.h"
#include "DeckStore/DeckStoreCatalogKeeper.h"
#include "Platform/Device.h"
#include "Platform/Reachability.h"
#include "Platform/Texture.h"

namespace burraco {

using DeckNetwork = NetworkKind;

/// The deck store's state, which `DeckStoreService` drives and the screens and the table art read. Creating it
/// touches neither disk nor network. Main thread only, but for subscribing.
class DeckStoreRuntime {
public:
    /// Takes the deck that changed; none for a change of the catalogue, its refresh or the network.
    using Listener = std::function<void(const std::optional<std::string>& deckId)>;

    explicit DeckStoreRuntime(const Device& device, DeckStoreTrust trust = DeckStoreTrust::Shipped());

    /// A listener's error is logged and does not keep the others from being called. Any thread may subscribe, and
    /// unsubscribe by dropping the subscription, which waits for the listener if the main thread is running it;
    /// listeners are called on the main thread.
    [[nodiscard]] Subscription OnChanged(Listener listener);
    void Raise(const std::optional<std::string>& deckId = std::nullopt) const { changed_.Emit(deckId); }

    const DeckStoreTrust& Trust() const { return cache_.Authority().Trust(); }
    DeckPackCache& Cache() { return cache_; }
    DeckStoreCatalogKeeper& Keeper() { return keeper_; }
    DeckNetwork Network() const { return network_.Current(); }

    /// Clears what an earlier run left half done and applies the stored catalogue. Only the first call acts.
    void EnsureLoaded();
    const DeckCatalog& Catalog() const { return catalog_; }
    /// Whether a verified store catalogue is in use.
    bool HasCatalog() const { return keeper_.Current().has_value(); }
    /// Applies the catalogue that the keeper has just accepted, and drops the previews that it no longer lists.
    void CatalogApplied();

    bool Refreshing() const { return refreshing_; }
    /// `None` when the last refresh succeeded or none ran.
    DeckStoreFailure RefreshFailure() const { return refreshFailure_; }
    void SetRefreshing(bool refreshing) { refreshing_ = refreshing; }
    void SetRefreshFailure(DeckStoreFailure failure) { refreshFailure_ = failure; }

    /// The disk is asked once for each deck, and again only after `Forget`.
    std::optional<DeckPackInstall> TryGetInstall(const std::string& deckId);
    bool HasInstall(const std::string& deckId) { return TryGetInstall(deckId).has_value(); }
    bool UpdateAvailable(const DeckInfo& deck);
    void Forget(const std::string& deckId) { installs_.erase(deckId); }
    /// Removes an installed deck whose files failed verification.
    void ReportDamaged(const std::string& deckId);

    DeckDownloadStatus StatusOf(const std::string& deckId) const;
    /// Listeners hear of progress in steps of one hundredth.
    void SetStatus(const std::string& deckId, DeckDownloadStatus status);

    /// The deck's picture for the gallery, built in or downloaded; null when there is none yet.
    TexturePtr Preview(const std::string& deckId);
    /// Whether `Preview` needs nothing from the network.
    bool HasPreview(const DeckInfo& deck);
    /// One picture of an installed pack, for rows and tiles; null when it cannot be had.
    TexturePtr PackPreview(const std::string& deckId, const std::string& artwork);

    static constexpr std::size_t MaxRemotePreviews = 64;
    static constexpr std::size_t MaxPackPreviews = 12;

private:
    struct StatusRecord {
        DeckDownloadStatus latest;
        DeckDownloadStatus announced;
    };

    TexturePtr EmbeddedPreview(const std::string& deckId);

    Reachability& network_;
    DeckPackCache cache_;
    DeckStoreCatalogKeeper keeper_{cache_};
    DeckCatalog catalog_;
    SharedSignal<std::optional<std::string>> changed_;

    bool loaded_ = false;
    bool refreshing_ = false;
    DeckStoreFailure refreshFailure_ = DeckStoreFailure::None;
    std::map<std::string, std::optional<DeckPackInstall>> installs_;
    std::set<std::string> pruned_;
    std::map<std::string, StatusRecord> statuses_;

    std::set<std::string> noEmbeddedPreview_;
    /// By the preview's digest.
    std::map<std::string, TexturePtr> remotePreviews_;
    std::map<std::string, TexturePtr> packPreviews_;
};

} // namespace burraco
