/*
 * Turns the build's host, key id and modulus into the store's trust. The key is checked for its
 * form here, and one that fails is logged and left out, so the host survives but `IsConfigured`
 * answers false.
 */
#include "DeckStore/DeckStoreTrust.h"

#include "DeckStore/DeckStoreEnvelope.h"
#include "Platform/Log.h"

namespace burraco {

Checked<DeckStoreKey> DeckStoreKey::FromBase64(std::string keyId, const QString& modulus) {
    constexpr const char* Exponent = "AQAB";
    if (keyId.empty()) return Refuse("the store key has no id");
    auto bytes = DeckStoreEnvelope::TryBase64(modulus, modulus.size());
    if (!bytes) return Refuse("the store key's modulus is not base64");
    // The zero byte keeps a DER integer positive, and precedes every modulus of full size.
    if (bytes->size() == ModulusBytes + 1 && bytes->at(0) == '\0' && (bytes->at(1) & 0x80) != 0) bytes->remove(0, 1);
    // Runs after the leading zero is stripped, so 385 bytes still here mean that the first byte
    // was not zero or the next one had its top bit clear.
    if (bytes->size() != ModulusBytes) {
        return Refuse("the store key's modulus has {} bytes ({} bits), where a 3072-bit key has {}", bytes->size(),
                      bytes->size() * 8, ModulusBytes);
    }
    return DeckStoreKey{std::move(keyId), {*bytes, QByteArray::fromBase64(Exponent)}};
}

DeckStoreTrust DeckStoreTrust::Shipped() {
    DeckStoreTrust trust{BURRACO_STORE_HOST};
    const QString modulus = BURRACO_STORE_MODULUS;
    // Returns before the key is parsed, so a build without a modulus logs no error.
    if (modulus.isEmpty()) return trust;
    auto key = DeckStoreKey::FromBase64(BURRACO_STORE_KEY_ID, modulus);
    if (key) {
        trust.key = *std::move(key);
    } else {
        Log::Error("[DeckStore] the build's store key is not used: {}", key.Error());
    }
    return trust;
}

} // namespace burraco
