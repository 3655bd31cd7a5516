#pragma once

#include "DeckStore/Checked.h"
#include "DeckStore/DeckInfo.h"
#include "DeckStore/DeckStoreTrust.h"

namespace burraco {

namespace DeckStoreCatalogParser {

/// Reads the payload of an envelope. One bad deck refuses the whole catalogue.
Checked<DeckStoreCatalogData> TryParse(QByteArrayView payload, const DeckStoreTrust& trust);

/// Verifies a signed envelope, then reads its payload.
Checked<DeckStoreCatalogData> TryOpen(QByteArrayView envelope, const DeckStoreTrust& trust);

/// Whether `text` is fit to be shown: trimmed, not blank, well formed, without control or direction characters.
bool IsPlainText(QStringView text, int maxLength);

} // namespace DeckStoreCatalogParser

namespace DeckStoreUrl {

/// Accepts only a plain file name with this extension, directly in the store's folder.
Verdict TryValidate(QStringView address, const char* extension, const DeckStoreTrust& trust);

/// The time in the query only defeats caches on the way.
std::string CatalogRequest(std::int64_t unixSeconds, const DeckStoreTrust& trust);

} // namespace DeckStoreUrl

namespace DeckStoreFormat {

/// Such as "1,3 MB" or "12 MB", in the current language.
QString Size(std::int64_t bytes);

} // namespace DeckStoreFormat

} // namespace burraco
