#include "DeckStore/DeckStoreTrust.h"

#include "DeckStore/DeckStoreEnvelope.h"

namespace burraco {

std::optional<DeckStoreKey> DeckStoreKey::FromBase64(std::string keyId, const QString& modulus) {
    constexpr const char* Exponent = "AQAB";
    const auto modulusBytes = DeckStoreEnvelope::TryBase64(modulus, modulus.size());
    if (keyId.empty() || !modulusBytes) return std::nullopt;
    return DeckStoreKey{std::move(keyId), {*modulusBytes, QByteArray::fromBase64(Exponent)}};
}

DeckStoreTrust DeckStoreTrust::Shipped() {
    return {BURRACO_STORE_HOST, DeckStoreKey::FromBase64(BURRACO_STORE_KEY_ID, BURRACO_STORE_MODULUS)};
}

} // namespace burraco
