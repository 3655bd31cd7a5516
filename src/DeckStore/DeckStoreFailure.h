#pragma once

#include <string_view>

namespace burraco {

enum class DeckStoreFailure {
    None,
    /// No network, a connection error or a stalled download.
    Offline,
    /// An answer other than status 200, or a small download over its limit.
    Server,
    /// The pack is not what the catalogue describes.
    Corrupt,
    Disk,
    /// The catalogue was refused, or does not authorise the deck.
    Catalog,
    Cancelled,
    /// The deck is being installed already.
    Busy,
    /// The download would use mobile data without the person's consent.
    MobileData,
};

constexpr std::string_view NameOf(DeckStoreFailure failure) {
    constexpr std::string_view Names[] = {"None",    "Offline",   "Server", "Corrupt",   "Disk",
                                          "Catalog", "Cancelled", "Busy",   "MobileData"};
    return Names[static_cast<int>(failure)];
}

} // namespace burraco
