#pragma once

#include "DeckStore/DeckStoreCatalog.h"

#include <map>
#include <mutex>

namespace burraco {

/// Decides whether a signed catalogue vouches for one version of a deck. Every installed version keeps the envelope
/// that did, so it stays usable whichever catalogue is in use. Safe on any thread.
class DeckSignedAuthority {
public:
    explicit DeckSignedAuthority(DeckStoreTrust trust) : trust_(std::move(trust)) {}

    const DeckStoreTrust& Trust() const { return trust_; }
    Verdict Authorizes(QByteArrayView envelope, std::string_view deckId, std::string_view markerSha256) const;

private:
    using CatalogPtr = std::shared_ptr<const DeckStoreCatalogData>;

    Checked<CatalogPtr> Open(QByteArrayView envelope) const;

    DeckStoreTrust trust_;
    mutable std::mutex gate_;
    /// By the digest of the envelope, since the same few are checked at every lookup of an installed deck.
    mutable std::map<std::string, CatalogPtr> verified_;
};

} // namespace burraco
