#pragma once

#include "Platform/Crypto.h"

#include <optional>

namespace burraco {

/// The key that verifies the store's catalogue.
struct DeckStoreKey {
    std::string keyId;
    RsaPublicKey rsa;

    /// Absent when the id is empty or the modulus is not base64. The exponent is 65537.
    static std::optional<DeckStoreKey> FromBase64(std::string keyId, const QString& modulus);
};

/// Whom the app believes about decks: one server and one key.
struct DeckStoreTrust {
    /// With its port, if that is not the usual one.
    std::string host;
    std::optional<DeckStoreKey> key;

    /// What the build was configured with, which may be nothing.
    static DeckStoreTrust Shipped();

    bool IsConfigured() const { return !host.empty() && key; }
    /// Every address in a catalogue starts with this.
    std::string AllowedUrlPrefix() const { return "https://" + host + "/scarica/decks/"; }
    std::string CatalogUrl() const { return AllowedUrlPrefix() + CatalogFileName; }

    static constexpr const char* CatalogFileName = "catalog.json";
};

} // namespace burraco
