#pragma once

#include "DeckStore/DeckPackCache.h"

namespace burraco {

enum class DeckStoreCatalogOutcome { Updated, Unchanged, Stale, Rejected };

/// Holds the store catalogue in use, which only ever moves to a verified one that is at least as new.
/// Main thread only.
class DeckStoreCatalogKeeper {
public:
    explicit DeckStoreCatalogKeeper(DeckPackCache& cache) : cache_(cache) {}

    /// Makes the stored catalogue current, if there is one and it verifies.
    bool LoadCached();
    /// An accepted catalogue becomes current even when it cannot be stored.
    DeckStoreCatalogOutcome Offer(const QByteArray& envelope);

    const std::optional<DeckStoreCatalogData>& Current() const { return current_; }
    /// The exact bytes of `Current`: the proof for every install started under it.
    const QByteArray& CurrentEnvelope() const { return currentBytes_; }
    /// Why the last load or offer was refused; empty when it was not.
    const std::string& LastError() const { return lastError_; }
    /// Whether the last accepted offer reached the disk.
    bool Persisted() const { return persisted_; }

private:
    std::optional<DeckStoreCatalogData> Check(const QByteArray& envelope);

    DeckPackCache& cache_;
    std::optional<DeckStoreCatalogData> current_;
    QByteArray currentBytes_;
    std::string lastError_;
    bool persisted_ = false;
};

} // namespace burraco
