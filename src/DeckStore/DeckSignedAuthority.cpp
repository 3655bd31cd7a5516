/*
 * Answers whether a signed envelope lists a deck with exactly the given marker digest. Opened
 * catalogues are remembered by envelope digest, so repeated questions can skip verification. The
 * mutex guards that map, and shared pointers keep a catalogue alive for its caller even after the
 * map is emptied.
 */
#include "DeckStore/DeckSignedAuthority.h"

#include "DeckStore/DeckPackMarker.h"

namespace burraco {

namespace {

constexpr std::size_t MaxRemembered = 8;

} // namespace

Verdict DeckSignedAuthority::Authorizes(QByteArrayView envelope, std::string_view deckId,
                                        std::string_view markerSha256) const {
    if (envelope.isEmpty()) return Refuse("there is no signed catalog for this pack");
    if (!IsDeckId(deckId) || !IsSha256(markerSha256)) return Refuse("bad deck id or digest");
    const auto catalog = Open(envelope);
    if (!catalog) return catalog.Refused();

    const DeckStoreEntry* entry = (*catalog)->Find(deckId);
    if (!entry) return Refuse("the signed catalog does not list this deck");
    if (entry->markerSha256 != markerSha256)
        return Refuse("the signed catalog authorizes another version of this deck");
    return Accepted;
}

Checked<DeckSignedAuthority::CatalogPtr> DeckSignedAuthority::Open(QByteArrayView envelope) const {
    const std::string digest = DeckPackHash::Hex(envelope);
    {
        const std::scoped_lock lock(gate_);
        if (const auto known = verified_.find(digest); known != verified_.end()) return known->second;
    }

    // Runs outside the lock, so verification does not block other threads; two may open the same
    // envelope and store equal results. Refusals are not remembered.
    auto opened = DeckStoreCatalogParser::TryOpen(envelope, trust_);
    if (!opened) return opened.Refused();
    const CatalogPtr catalog = std::make_shared<DeckStoreCatalogData>(*std::move(opened));

    const std::scoped_lock lock(gate_);
    // A full map is emptied whole: the ninth envelope starts it afresh.
    if (verified_.size() >= MaxRemembered) verified_.clear();
    verified_[digest] = catalog;
    return catalog;
}

} // namespace burraco
