/*
 * Ties each displayed action to its place in one list of offers, and checks that an offer handed
 * back belongs to that list.
 */
#include "Session/TableEngineBridge.h"

#include "Contracts/Errors.h"

#include <fmt/core.h>

#include <random>

namespace burraco {

TableOffers::TableOffers(std::vector<ActionDto> displays, OfferIdentity::Keys keyOf) {
    const auto keys = std::make_shared<const OfferIdentity::Keys>(std::move(keyOf));
    offers_.reserve(displays.size());
    // The size is read before the element is added, so the first offer gets index 0 and the second
    // 1.
    for (ActionDto& display : displays)
        offers_.emplace_back(std::move(display), OfferIdentity{keys, static_cast<int>(offers_.size())});
}

int TableOffers::IndexOf(const GameAction& offer) const {
    const int index = offer.Offer().index;
    // A fitting index is not enough, as an older list may have had one too, so the identities are
    // compared as well.
    if (index < 0 || index >= std::ssize(offers_) || offers_[index].Offer() != offer.Offer())
        throw InvalidOperationError("Offer is not in the current legal action list.");
    return index;
}

std::string NewOfferScope() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

} // namespace burraco
