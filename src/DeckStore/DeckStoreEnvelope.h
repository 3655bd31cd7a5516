#pragma once

#include "DeckStore/Checked.h"
#include "DeckStore/DeckStoreTrust.h"

#include <QString>

/// The signed wrapper of the store catalogue: {"keyId", "payload", "signature"}, the last two in base64.
namespace burraco::DeckStoreEnvelope {

/// The payload, once its signature has been verified with `key`.
Checked<QByteArray> TryOpen(QByteArrayView envelope, const std::optional<DeckStoreKey>& key);

/// Standard padded base64 without white space, of 1 to `maxBytes` bytes.
std::optional<QByteArray> TryBase64(QStringView text, qsizetype maxBytes);

} // namespace burraco::DeckStoreEnvelope
