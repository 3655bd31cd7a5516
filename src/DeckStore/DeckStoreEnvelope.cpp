/*
 * Opens the signed wrapper in a fixed order: size, UTF-8, JSON shape, key id, base64 and last the
 * signature. Each step works on what the one before it let through, and the payload bytes leave
 * only after the signature check. The signature covers the decoded payload, not its base64 text. A
 * failed step ends the work with a refusal that names the reason.
 */
#include "DeckStore/DeckStoreEnvelope.h"

#include "DeckStore/DeckStoreJson.h"
#include "DeckStore/DeckStoreLimits.h"

namespace burraco::DeckStoreEnvelope {

namespace {

using DeckStoreLimits::MaxEnvelopeBytes;
using DeckStoreLimits::MaxPayloadBytes;

struct Fields {
    QString keyId;
    QString payload;
    QString signature;
};

Checked<Fields> ReadFields(QByteArrayView envelope) {
    if (envelope.isEmpty()) return Refuse("the catalog is empty");
    if (envelope.size() > MaxEnvelopeBytes) return Refuse("the catalog is larger than {} bytes", MaxEnvelopeBytes);
    const auto text = DeckStoreJson::TryDecodeUtf8(envelope);
    if (!text) return Refuse("the catalog is not valid UTF-8");
    const auto document = DeckStoreJson::TryParse(*text, MaxEnvelopeBytes);
    if (!document) return Refuse("the catalog envelope is not valid JSON: {}", document.Error());

    const auto field = [&](std::string_view name) {
        const auto* member = document->Find(name);
        return member ? member->As<QString>() : nullptr;
    };
    const QString* keyId = field("keyId");
    const QString* payload = field("payload");
    const QString* signature = field("signature");
    // The parser refuses repeated keys, so three members found and a count of three leave no room
    // for a fourth. The count comes last because `As` gives null for a value that is no object; a
    // found member proves that it is one.
    if (!keyId || !payload || !signature || document->As<DeckStoreJson::Object>()->size() != 3) {
        return Refuse("the catalog envelope must be exactly keyId, payload and signature");
    }
    return Fields{*keyId, *payload, *signature};
}

} // namespace

Checked<QByteArray> TryOpen(QByteArrayView envelope, const std::optional<DeckStoreKey>& key) {
    if (!key) return Refuse("there is no verification key");
    const auto fields = ReadFields(envelope);
    if (!fields) return fields.Refused();
    if (fields->keyId != QString::fromStdString(key->keyId)) {
        return Refuse("the catalog is signed with an unknown key {}", DeckStoreJson::Printable(fields->keyId));
    }

    const auto payload = TryBase64(fields->payload, MaxPayloadBytes);
    if (!payload) return Refuse("the catalog payload is not valid base64 or is larger than {} bytes", MaxPayloadBytes);
    // An RSA signature is as long as the modulus. The limit given to `TryBase64` stops a longer
    // one, and the comparison after it a shorter one.
    const qsizetype signatureBytes = key->rsa.modulus.size();
    const auto signature = TryBase64(fields->signature, signatureBytes);
    if (!signature || signature->size() != signatureBytes) return Refuse("the catalog signature has the wrong length");
    if (!Crypto::VerifySignature(key->rsa, *payload, *signature))
        return Refuse("the catalog signature does not verify");
    return *payload;
}

std::optional<QByteArray> TryBase64(QStringView text, qsizetype maxBytes) {
    if (text.isEmpty() || text.size() % 4 != 0) return std::nullopt;
    const qsizetype padding = text.endsWith(u"==") ? 2 : text.endsWith(u'=') ? 1 : 0;
    // The decoded size is worked out before anything is decoded: "QUI=" gives 4 / 4 * 3 - 1 = 2
    // bytes. An equals sign left after the padding is cut off, as in "QQ==QUI=", is refused.
    if (text.size() / 4 * 3 - padding > maxBytes || text.chopped(padding).contains(u'=')) return std::nullopt;

    const auto result = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return result ? std::optional(result.decoded) : std::nullopt;
}

} // namespace burraco::DeckStoreEnvelope
