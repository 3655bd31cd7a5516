/*
 * Finds the textures for the chosen deck and falls back when a picture or a whole pack fails.
 * `SetDeck` settles which deck is usable and `Bind` makes it current, with `pack_` set only when
 * its pictures come from a store install. `Card` and `Back` ask `FromDeck`, which reads the deck's
 * cache, then the pack or the built-in resources. A pack that fails is given up inside that call,
 * so the current deck can change while a picture is being fetched.
 */
#include "CardArt/TableArt.h"

#include "Contracts/Errors.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"

namespace burraco {
namespace {

constexpr const char* Root = "TablePreview/";
constexpr const char* ClassicFolder = "Cards/";

std::string ResourceOf(const std::string& deck, const std::string& name) {
    return Root + (deck == DeckCatalog::Classic ? ClassicFolder : "Decks/" + deck + "/") + name;
}

bool IsBuiltIn(const std::string& deck, const std::string& name) {
    return Resources::Find(ResourceOf(deck, name), ".png").has_value();
}

bool Verify(const std::string& deck) {
    const auto marker = Resources::LoadText(ResourceOf(deck, DeckPackMarker::ResourceName));
    const Verdict ready = DeckPackMarker::IsReady(marker, deck, [&] {
        return DeckCatalog::FirstMissingArtwork([&](const std::string& name) { return IsBuiltIn(deck, name); });
    });
    // A deck of the store has no built-in pictures at all, and that is no fault.
    if (!ready && ready.Error() != "missing back@2x") Log::Warning("Deck {} is not offered: {}", deck, ready.Error());
    return static_cast<bool>(ready);
}

} // namespace

void TableArt::SetDeck(const std::string& deck) {
    // Loaded first, because `Installed` and `NewerPackInstalled` ask the store about its installs.
    store_.EnsureLoaded();
    const std::string usable = Installed(deck) ? deck : DeckCatalog::Jumbo;
    if (usable != deck_ || NewerPackInstalled()) Bind(usable);
}

TexturePtr TableArt::Card(int id) {
    const std::string name = CardArtwork::Name(id);
    // Noted before the call, since `FromDeck` may give the pack up and clear `pack_`. If it did,
    // the card is fetched again from the default deck, and otherwise the classic picture stands
    // in.
    const bool fromPack = pack_.has_value();
    if (auto texture = FromDeck(name)) return texture;
    return fromPack ? Card(id) : Load(ClassicFolder + name);
}

TexturePtr TableArt::Back(int slot) {
    // When the pack fails on the worn back, the deck has already changed, so the plain back below
    // comes from the default deck.
    auto worn = FromDeck(DeckCatalog::WornBack(slot));
    return worn ? worn : Card(CardArtwork::BackId);
}

TexturePtr TableArt::Load(const std::string& name) {
    // This cache is keyed by the path below the root and survives a change of deck, unlike
    // `deckTextures_`.
    if (const auto cached = loadedTextures_.find(name); cached != loadedTextures_.end()) return cached->second;
    auto texture = Resources::LoadTexture(Root + name);
    if (!texture) throw InvalidOperationError("Required preview artwork missing: " + name);
    return loadedTextures_[name] = std::move(texture);
}

bool TableArt::Installed(const std::string& deck) {
    if (deck == DeckCatalog::Classic) return true;
    const auto info = FindDeck(deck);
    if (!info) return false;
    // For a free deck the back alone decides; other decks need complete built-in artwork or an
    // install.
    if (info->Free()) return IsBuiltIn(deck, CardArtwork::Name(CardArtwork::BackId));
    return ResourcesComplete(deck) || store_.HasInstall(deck);
}

bool TableArt::InBuild(const std::string& deck) {
    const auto info = store_.Catalog().Find(deck);
    // A deck that the catalogue does not know counts as built in, so its pictures are looked up
    // only in the resources.
    return !info || info->Free() || ResourcesComplete(deck);
}

TexturePtr TableArt::Preview(const std::string& deck, const std::string& name) {
    auto fromPack = InBuild(deck) ? nullptr : store_.PackPreview(deck, name);
    return fromPack ? fromPack : Resources::LoadTexture(ResourceOf(deck, name));
}

std::int64_t TableArt::CachedTextureNativeBytes() const {
    std::int64_t bytes = 0;
    for (const TextureCache* cache : {&deckTextures_, &loadedTextures_}) {
        // Neither cache ever stores a null: `FromDeck` checks first and `Load` throws.
        for (const auto& [name, texture] : *cache) bytes += texture->NativeBytes();
    }
    return bytes;
}

std::optional<DeckInfo> TableArt::FindDeck(const std::string& deck) {
    if (auto info = store_.Catalog().Find(deck)) return info;
    // The store is loaded only when the catalogue as it stands lacks the deck.
    store_.EnsureLoaded();
    return store_.Catalog().Find(deck);
}

bool TableArt::ResourcesComplete(const std::string& deck) {
    // Each deck is verified once, and the verdict is kept for the life of this object, so the
    // check and its warning are not repeated.
    const auto [entry, added] = verified_.try_emplace(deck);
    if (added) entry->second = Verify(deck);
    return entry->second;
}

bool TableArt::NewerPackInstalled() {
    if (!pack_) return false;
    const auto installed = store_.TryGetInstall(deck_);
    // Any difference between the marker digests counts as newer; no version is compared.
    return installed && installed->MarkerSha256() != pack_->MarkerSha256();
}

void TableArt::Bind(const std::string& deck) {
    deck_ = deck;
    pack_ = InBuild(deck) ? std::nullopt : store_.TryGetInstall(deck);
    // The cache is emptied before the unloading, so that textures held only here count as unused
    // by then.
    deckTextures_.clear();
    Resources::UnloadUnused();
}

TexturePtr TableArt::FromDeck(const std::string& name) {
    // The classic pictures go through `Load` and its cache instead.
    if (deck_ == DeckCatalog::Classic) return nullptr;
    if (const auto cached = deckTextures_.find(name); cached != deckTextures_.end()) return cached->second;
    if (!pack_) {
        TexturePtr texture = Resources::LoadTexture(ResourceOf(deck_, name));
        // A missing picture is not remembered, so it is looked up again at the next request.
        if (texture) deckTextures_[name] = texture;
        return texture;
    }
    const auto png = pack_->TryReadArtwork(name);
    if (!png) Log::Warning("Deck {}: {}", pack_->DeckId(), png.Error());
    if (TexturePtr texture = png ? Texture::FromPng(*png) : nullptr) return deckTextures_[name] = texture;
    // A picture that matches its digest and does not decode is as damaged as one that does not match. A read that
    // failed proves nothing against the pack, which serves again once its deck is chosen again.
    GiveUpPack(!png.Refused().diskFailed);
    return nullptr;
}

void TableArt::GiveUpPack(bool damaged) {
    // The store tells its listeners, who must already find the default deck here.
    const std::string given = deck_;
    Bind(DeckCatalog::Jumbo);
    if (damaged) store_.ReportDamaged(given);
    fellBack.Emit();
}

} // namespace burraco
