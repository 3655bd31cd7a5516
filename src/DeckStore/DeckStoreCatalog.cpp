/*
 * Turns a signed envelope into a list of store decks, refusing the whole of it at the first field
 * that breaks a rule. `TryOpen` verifies the envelope and hands its payload to `TryParse`, which
 * goes from bytes to UTF-8 text, to JSON, to typed entries. Inside that last stage failures are
 * thrown as `Refusal` and turned back into a return value at the edge of `TryParse`. The rest
 * validates store addresses, builds the catalogue request address and formats a byte count for
 * display.
 */
#include "DeckStore/DeckStoreCatalog.h"

#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckPackMarker.h"
#include "DeckStore/DeckStoreEnvelope.h"
#include "DeckStore/DeckStoreJson.h"
#include "DeckStore/DeckStoreLimits.h"
#include "Locale/TableLocale.h"
#include "Platform/Characters.h"

#include <algorithm>
#include <span>

namespace burraco {

namespace {

using namespace DeckStoreLimits;
using DeckStoreJson::Array;
using DeckStoreJson::Printable;
using DeckStoreJson::Value;

constexpr int MaxStringLength = 2048;
constexpr std::array CatalogKeys{"schema", "revision", "decks"};
constexpr std::array DeckKeys{"id",        "names",        "descriptions", "packUrl",       "packSha256",
                              "packBytes", "markerSha256", "previewUrl",   "previewSha256", "previewBytes"};

/// The members of an object that has exactly the expected ones. Every failure throws `Refusal`.
class Fields {
public:
    /// `subject` is how refusals speak of the object.
    Fields(const Value& object, std::string subject, std::span<const char* const> keys)
        : object_(object), subject_(std::move(subject)) {
        const auto* members = object.As<DeckStoreJson::Object>();
        if (!members) Fail("must be an object");
        for (const char* key : keys) {
            if (!object.Find(key)) Fail(fmt::format("lacks the field {}", key));
        }
        // Each expected key has been found by now, so an equal member count means there is no
        // extra one.
        if (members->size() != keys.size()) Fail(fmt::format("must have exactly {} fields", keys.size()));
    }

    // Lets refusals name the deck once its id has proved valid; until then they give its number.
    void Rename(std::string subject) { subject_ = std::move(subject); }

    /// Null when the member is of another kind.
    template <typename Kind>
    const Kind* Get(const char* key) const {
        // `Find` is dereferenced unchecked, so `key` must be one of those the constructor was
        // given.
        return object_.Find(key)->As<Kind>();
    }

    std::string Code(const char* key, bool (*isValid)(std::string_view), std::string_view complaint) const {
        const QString* text = Get<QString>(key);
        if (!text || !isValid(text->toStdString())) Fail(complaint);
        return text->toStdString();
    }

    std::string Digest(const char* key) const {
        return Code(key, IsSha256, "has a digest that is not 64 lowercase hex characters");
    }

    DeckTexts Texts(const char* key, int maxLength) const {
        DeckTexts texts;
        const Array* values = Get<Array>(key);
        // The sizes must match before the copy below, which writes through `texts.begin()` with no
        // bound of its own.
        if (!values || values->size() != texts.size()) {
            Fail(fmt::format("{} must be exactly four texts (it, en, pt-BR, es)", key));
        }
        std::ranges::transform(*values, texts.begin(), [&](const Value& value) {
            const QString* text = value.As<QString>();
            if (!text || !DeckStoreCatalogParser::IsPlainText(*text, maxLength)) {
                Fail(fmt::format("{} has a blank, over-long or unprintable text", key));
            }
            return *text;
        });
        return texts;
    }

    std::string Address(const char* key, const char* what, const char* extension, const DeckStoreTrust& trust) const {
        const QString* address = Get<QString>(key);
        if (!address) Fail(fmt::format("{} is not text", what));
        const Verdict valid = DeckStoreUrl::TryValidate(*address, extension, trust);
        if (!valid) Fail(fmt::format("{}: {}", what, valid.Error()));
        return address->toStdString();
    }

    // Both ends are allowed: 1 and `maximum` pass, 0 fails. A value not held as a 64-bit integer
    // fails too.
    std::int64_t Positive(const char* key, std::int64_t maximum, std::string_view complaint) const {
        const auto* number = Get<std::int64_t>(key);
        if (!number || *number < 1 || *number > maximum) Fail(complaint);
        return *number;
    }

private:
    [[noreturn]] void Fail(std::string_view complaint) const { throw Refuse("{} {}", subject_, complaint); }

    // Held by reference, so the parsed document must outlive this object.
    const Value& object_;
    std::string subject_;
};

std::string Quoted(const std::string& deckId) {
    return Printable(QString::fromStdString(deckId));
}

DeckStoreEntry ReadDeck(const Value& object, std::size_t number, const DeckStoreTrust& trust) {
    Fields fields(object, fmt::format("deck {}", number), DeckKeys);
    DeckStoreEntry entry;
    // The id comes first because the refusals for the other fields quote it.
    entry.id = fields.Code("id", IsDeckId, "has a bad id");
    fields.Rename("deck " + Quoted(entry.id));
    entry.names = fields.Texts("names", MaxNameLength);
    entry.descriptions = fields.Texts("descriptions", MaxDescriptionLength);
    entry.packUrl = fields.Address("packUrl", "pack address", ".zip", trust);
    entry.previewUrl = fields.Address("previewUrl", "preview address", ".png", trust);
    entry.packSha256 = fields.Digest("packSha256");
    entry.markerSha256 = fields.Digest("markerSha256");
    entry.previewSha256 = fields.Digest("previewSha256");
    entry.packBytes = fields.Positive("packBytes", MaxPackBytes, "has a bad pack size");
    entry.previewBytes = fields.Positive("previewBytes", MaxPreviewBytes, "has a bad preview size");
    return entry;
}

// Built-in ids are closed to the store, except those in the `World` collection, which a catalogue
// may list.
bool IsReserved(const std::string& deckId) {
    return std::ranges::any_of(DeckCatalog::BuiltIn(), [&](const DeckInfo& deck) {
        return deck.id == deckId && deck.collection != DeckCollection::World;
    });
}

DeckStoreCatalogData ReadCatalog(const Value& document, const DeckStoreTrust& trust) {
    const Fields fields(document, "the catalog", CatalogKeys);
    const QString* schema = fields.Get<QString>("schema");
    if (!schema || schema->toStdString() != Schema) throw Refuse("unsupported catalog schema");

    DeckStoreCatalogData catalog;
    catalog.revision = fields.Positive("revision", INT64_MAX, "revision must be a positive integer");
    const Array* decks = fields.Get<Array>("decks");
    if (!decks) throw Refuse("the catalog decks must be an array");
    if (decks->size() > MaxDecks) throw Refuse("the catalog lists more than {} decks", MaxDecks);

    for (const Value& deck : *decks) {
        // Counts from 1, and matches the position in the array because each earlier deck was
        // either stored or ended the reading.
        const std::size_t number = catalog.decks.size() + 1;
        DeckStoreEntry entry = ReadDeck(deck, number, trust);
        if (IsReserved(entry.id)) throw Refuse("deck {} reuses the built-in deck id {}", number, Quoted(entry.id));
        if (catalog.Find(entry.id)) throw Refuse("the deck id {} is listed twice", Quoted(entry.id));
        catalog.decks.push_back(std::move(entry));
    }
    return catalog;
}

// Invisible marks, embeddings, overrides and isolates that steer text direction; inside a name
// they could make it display in another order than it is stored.
bool IsDirectionMark(QChar unit) {
    const char16_t code = unit.unicode();
    return code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

bool IsAsciiLetterOrDigit(QChar unit) {
    // `isLetterOrNumber` also accepts letters of other scripts, hence the ASCII bound.
    return unit.unicode() < 0x80 && unit.isLetterOrNumber();
}

bool IsFileNameCharacter(QChar unit) {
    return IsAsciiLetterOrDigit(unit) || unit == u'-' || unit == u'.' || unit == u'_';
}

} // namespace

Checked<DeckStoreCatalogData> DeckStoreCatalogParser::TryParse(QByteArrayView payload, const DeckStoreTrust& trust) {
    // The size is bounded before decoding and parsing, so neither has to work through an oversized
    // payload.
    if (payload.isEmpty() || payload.size() > MaxPayloadBytes) return Refuse("the catalog payload has a bad size");
    const auto text = DeckStoreJson::TryDecodeUtf8(payload);
    if (!text) return Refuse("the catalog payload is not valid UTF-8");
    const auto document = DeckStoreJson::TryParse(*text, MaxStringLength);
    if (!document) return Refuse("the catalog payload is not valid JSON: {}", document.Error());
    try {
        return ReadCatalog(*document, trust);
    } catch (const Refusal& refusal) {
        return refusal;
    }
}

// The payload is parsed only once the envelope has opened with the key in `trust`; a refusal from
// there is passed on as it is.
Checked<DeckStoreCatalogData> DeckStoreCatalogParser::TryOpen(QByteArrayView envelope, const DeckStoreTrust& trust) {
    const auto payload = DeckStoreEnvelope::TryOpen(envelope, trust.key);
    return payload ? TryParse(*payload, trust) : payload.Refused();
}

// Length counts UTF-16 units, so a character outside the basic plane takes two. Comparing with the
// trimmed text refuses outer whitespace, and with it a text of nothing but whitespace. The
// replacement character is refused as the usual trace of a failed decoding.
bool DeckStoreCatalogParser::IsPlainText(QStringView text, int maxLength) {
    return !text.isEmpty() && text.size() <= maxLength && text.trimmed() == text && text.isValidUtf16() &&
           !HasControlCharacter(text) && !text.contains(QChar(QChar::ReplacementCharacter)) &&
           std::ranges::none_of(text, IsDirectionMark);
}

// Checks the prefix, then the remaining name. As the characters allowed there are ASCII letters,
// digits, "-", "." and "_", no slash, query, fragment or percent escape gets through, which keeps
// the file directly below the prefix.
Verdict DeckStoreUrl::TryValidate(QStringView address, const char* extension, const DeckStoreTrust& trust) {
    if (address.isEmpty()) return Refuse("the address is empty");
    if (address.size() > MaxUrlLength) return Refuse("the address is too long");
    const QString prefix = QString::fromStdString(trust.AllowedUrlPrefix());
    if (!address.startsWith(prefix)) return Refuse("the address is not on the store: {}", Printable(address));

    const QStringView name = address.sliced(prefix.size());
    // The minimum also guarantees that `front` below has a character to read.
    if (name.size() < 2 || name.size() > MaxFileNameLength) return Refuse("the file name has a bad length");
    if (!name.endsWith(QLatin1StringView(extension))) return Refuse("the file is not a {} file", extension);
    if (!IsAsciiLetterOrDigit(name.front())) return Refuse("the file name starts oddly");
    if (!std::ranges::all_of(name, IsFileNameCharacter))
        return Refuse("the file name has a character that is not allowed");
    if (name.contains(u"..")) return Refuse("the file name has a dot sequence");
    return Accepted;
}

std::string DeckStoreUrl::CatalogRequest(std::int64_t unixSeconds, const DeckStoreTrust& trust) {
    return fmt::format("{}?t={}", trust.CatalogUrl(), unixSeconds);
}

// Megabytes are decimal. From 10 MB up, the size is rounded to whole ones: 12,400,000 bytes give
// "12 MB". Below that it is counted in tenths: 1,349,999 bytes plus half a unit of 50,000, divided
// by 100,000, give 13, shown as "1.3 MB" in English and "1,3 MB" otherwise.
QString DeckStoreFormat::Size(std::int64_t bytes) {
    constexpr std::int64_t Megabyte = 1'000'000;
    const auto rounded = [&](std::int64_t unit) { return (bytes + unit / 2) / unit; };
    if (bytes >= 10 * Megabyte) return QString("%1 MB").arg(rounded(Megabyte));
    // At least one tenth, so a tiny file is not shown as 0.0 MB.
    const std::int64_t tenths = std::max<std::int64_t>(1, rounded(Megabyte / 10));
    return QString("%1%2%3 MB").arg(tenths / 10).arg(TableLocale::IsEnglish() ? '.' : ',').arg(tenths % 10);
}

} // namespace burraco
