/*
 * Keeps the store's state in memory in front of the disk cache and announces changes through one
 * signal. Installs and textures are looked up when first asked for and then remembered, so whoever
 * changes the disk must also call `Forget`, `ReportDamaged` or `CatalogApplied`. `EnsureLoaded`
 * has to run before the catalogue is read, or a stored one stays unseen.
 */
#include "DeckStore/DeckStoreRuntime.h"

#include "DeckStore/DeckPng.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"

#include <cmath>

namespace burraco {

namespace {

constexpr float ProgressStep = 0.01f;

void LogErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception&) {
        Log::Exception(std::current_exception());
    }
}

/// The texture under `key`; else what `make` gives, as long as there is room to keep it.
TexturePtr Remembered(std::map<std::string, TexturePtr>& textures, std::size_t capacity, const std::string& key,
                      const std::function<TexturePtr()>& make) {
    if (const auto known = textures.find(key); known != textures.end()) return known->second;
    // Nothing is evicted here. Once the map is full, known keys are still served, but a new one
    // gives null without calling `make`: with a capacity of 12, the thirteenth picture is not
    // built. A null result is not stored, so the next call tries again.
    const TexturePtr texture = textures.size() < capacity ? make() : nullptr;
    if (texture) textures[key] = texture;
    return texture;
}

} // namespace

DeckStoreRuntime::DeckStoreRuntime(const Device& device, DeckStoreTrust trust)
    : network_(device.network), cache_(device.files, device.dataFolder / "deck-store", std::move(trust)) {}

Subscription DeckStoreRuntime::OnChanged(Listener listener) {
    return changed_.Connect([listener = std::move(listener)](const std::optional<std::string>& deckId) {
        LogErrorOf([&] { listener(deckId); });
    });
}

void DeckStoreRuntime::EnsureLoaded() {
    // The flag is set before the work, so a failure is logged once and not repeated on later
    // calls.
    if (std::exchange(loaded_, true)) return;
    LogErrorOf([&] {
        cache_.CleanStaging();
        if (keeper_.LoadCached()) catalog_.ApplyStore(keeper_.Current());
    });
}

void DeckStoreRuntime::CatalogApplied() {
    catalog_.ApplyStore(keeper_.Current());
    std::set<std::string> listed;
    // Listed by digest and not by deck: a deck whose picture changed has a new digest, and the old
    // picture is dropped. `value()` throws without a catalogue, so this must follow an accepted
    // one.
    for (const DeckStoreEntry& entry : keeper_.Current().value().decks) listed.insert(entry.previewSha256);
    cache_.PrunePreviews(listed);
    std::erase_if(remotePreviews_, [&](const auto& preview) { return !listed.contains(preview.first); });
}

std::optional<DeckPackInstall> DeckStoreRuntime::TryGetInstall(const std::string& deckId) {
    if (const auto known = installs_.find(deckId); known != installs_.end()) return known->second;
    // An absent install is stored as well, so a deck that is not installed costs one look at the
    // disk, not one for each question.
    const auto& install = installs_[deckId] = cache_.TryGetInstall(deckId);
    // Only at the first sight: after an update the table may still be drawing the previous version.
    if (install && pruned_.insert(deckId).second) cache_.PruneOldVersions(deckId);
    return install;
}

bool DeckStoreRuntime::UpdateAvailable(const DeckInfo& deck) {
    const auto install = deck.store ? TryGetInstall(deck.id) : std::nullopt;
    // Any difference in the marker digest counts as an update; nothing here compares which of the
    // two is newer.
    return install && install->MarkerSha256() != deck.store->markerSha256;
}

void DeckStoreRuntime::ReportDamaged(const std::string& deckId) {
    Log::Warning("Deck {} failed verification and was removed from this phone.", deckId);
    cache_.Remove(deckId);
    // Emptied and not erased: the entry now answers that the deck is not installed, without asking
    // the disk again.
    installs_[deckId].reset();
    statuses_.erase(deckId);
    Raise(deckId);
}

DeckDownloadStatus DeckStoreRuntime::StatusOf(const std::string& deckId) const {
    const auto record = statuses_.find(deckId);
    return record != statuses_.end() ? record->second.latest : DeckDownloadStatus();
}

void DeckStoreRuntime::SetStatus(const std::string& deckId, DeckDownloadStatus status) {
    auto& [latest, announced] = statuses_[deckId];
    latest = status;
    // Compared with the last announced status, not the last one set, so small steps add up. After
    // an announcement at 0.500, 0.504 and 0.508 stay silent and 0.511 is announced. A change of
    // phase or failure is announced at once.
    if (status.phase == announced.phase && status.failure == announced.failure &&
        std::abs(status.progress - announced.progress) < ProgressStep) {
        return;
    }
    announced = status;
    Raise(deckId);
}

TexturePtr DeckStoreRuntime::Preview(const std::string& deckId) {
    if (TexturePtr embedded = EmbeddedPreview(deckId)) return embedded;
    const auto deck = catalog_.Find(deckId);
    if (!deck || !deck->store) return nullptr;

    const DeckStoreEntry& entry = *deck->store;
    return Remembered(remotePreviews_, MaxRemotePreviews, entry.previewSha256, [&] {
        const auto png = cache_.TryReadPreview(entry);
        // The stored file is verified again before it is decoded, since it may have changed on the
        // disk since it was saved.
        return png && DeckPreviewCheck::Verify(entry, *png) ? Texture::FromPng(*png, Texture::Mipmaps::No) : nullptr;
    });
}

bool DeckStoreRuntime::HasPreview(const DeckInfo& deck) {
    return EmbeddedPreview(deck.id) || (deck.store && cache_.TryReadPreview(*deck.store));
}

TexturePtr DeckStoreRuntime::PackPreview(const std::string& deckId, const std::string& artwork) {
    const auto install = TryGetInstall(deckId);
    if (!install) return nullptr;
    // The marker digest in the key keeps versions apart: after an update the same artwork name
    // leads to a new entry, not to the old picture.
    return Remembered(packPreviews_, MaxPackPreviews, deckId + '/' + install->MarkerSha256() + '/' + artwork, [&] {
        const auto png = install->TryReadArtwork(artwork);
        return png ? Texture::FromPng(*png, Texture::Mipmaps::Yes) : nullptr;
    });
}

TexturePtr DeckStoreRuntime::EmbeddedPreview(const std::string& deckId) {
    if (noEmbeddedPreview_.contains(deckId)) return nullptr;
    TexturePtr texture = Resources::LoadTexture("TablePreview/DeckPreviews/" + deckId);
    // Only misses are remembered here; a picture that exists is requested from `Resources` each
    // time.
    if (!texture) noEmbeddedPreview_.insert(deckId);
    return texture;
}

} // namespace burraco
