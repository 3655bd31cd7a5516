/*
 * Verifies catalogues and keeps one as current, together with the exact envelope it came from.
 * Stored and offered envelopes pass through the same `Check`, and the current pair changes only
 * after it succeeds, so a refusal leaves the catalogue in use as it was.
 */
#include "DeckStore/DeckStoreCatalogKeeper.h"

namespace burraco {

bool DeckStoreCatalogKeeper::LoadCached() {
    const auto envelope = cache_.TryLoadCatalog();
    if (!envelope) {
        lastError_ = "no catalog is stored";
        return false;
    }
    auto stored = Check(*envelope);
    if (!stored) return false;
    current_ = std::move(stored);
    currentBytes_ = *envelope;
    return true;
}

DeckStoreCatalogOutcome DeckStoreCatalogKeeper::Offer(const QByteArray& envelope) {
    auto offered = Check(envelope);
    if (!offered) return DeckStoreCatalogOutcome::Rejected;
    if (current_ && offered->revision < current_->revision) {
        lastError_ = "the catalog is older than the one in use";
        return DeckStoreCatalogOutcome::Stale;
    }
    // Reached with an equal or newer revision, or with no catalogue in use yet. Different bytes at
    // an equal revision go on to replace the current ones.
    if (envelope == currentBytes_) return DeckStoreCatalogOutcome::Unchanged;

    persisted_ = cache_.SaveCatalog(envelope);
    current_ = std::move(offered);
    currentBytes_ = envelope;
    return DeckStoreCatalogOutcome::Updated;
}

std::optional<DeckStoreCatalogData> DeckStoreCatalogKeeper::Check(const QByteArray& envelope) {
    auto catalog = DeckStoreCatalogParser::TryOpen(envelope, cache_.Authority().Trust());
    // Written on success too, which clears the reason left by an earlier refusal.
    lastError_ = catalog.Error();
    if (!catalog) return std::nullopt;
    return *std::move(catalog);
}

} // namespace burraco
