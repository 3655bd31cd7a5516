#pragma once

#include "DeckStore/Checked.h"
#include "Platform/Crypto.h"

#include <optional>

namespace burraco {

/// The key that verifies the store's catalogue: RSA of 3072 bits.
struct DeckStoreKey {
    static constexpr qsizetype ModulusBytes = 384;

    std::string keyId;
    RsaPublicKey rsa;

    /// The modulus is unsigned and big-endian, or a DER integer with its leading zero byte, as key tools print it.
    /// Refused when the id is empty or the modulus is not base64 or of another size. The exponent is 65537.
    static Checked<DeckStoreKey> FromBase64(std::string keyId, const QString& modulus);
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
