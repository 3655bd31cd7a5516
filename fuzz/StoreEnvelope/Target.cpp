/*
 * Fuzzes the deck store's catalogue, both the signed envelope and the payload within. Opening an
 * input as an envelope must fail, since no signature here was made with a private key. The same
 * input is then parsed as a bare payload, and the names in an accepted one must not hold
 * characters that could lead out of a folder.
 */
#include "DeckStore/DeckStoreCatalog.h"
#include "Driver/FuzzTarget.h"

namespace burraco::fuzz {
namespace {

const QByteArray Modulus(384, '\xC5');
// Built from `Modulus`, so it has to stay below it: globals of one file are initialised in order.
const DeckStoreTrust Trust{"store.example", *DeckStoreKey::FromBase64("0123456789abcdef", Modulus.toBase64())};

std::string Payload() {
    // Doubled braces stand for single ones in the result. {0} is the list of texts, {1} the
    // address prefix and {2} a digest of 64 letters.
    return fmt::format(R"({{"schema":"corvel-deck-store-v1","revision":7,"decks":[{{"id":"kyoto","names":{0},)"
                       R"("descriptions":{0},"packUrl":"{1}k.zip","packSha256":"{2}","packBytes":1000,)"
                       R"("markerSha256":"{2}","previewUrl":"{1}k.png","previewSha256":"{2}","previewBytes":100}}]}})",
                       R"(["a","é","\ud83c\udca1","d e"])", Trust.AllowedUrlPrefix(), std::string(64, 'a'));
}

} // namespace

std::vector<std::string> SeedInputs() {
    // The signature has as many bytes as the modulus, as RSA demands, so its length alone does not
    // give it away.
    return {Payload(), fmt::format(R"({{"keyId":"{}","payload":"{}","signature":"{}"}})", Trust.key->keyId,
                                   QByteArray::fromStdString(Payload()).toBase64().toStdString(),
                                   QByteArray(Modulus.size(), '\x01').toBase64().toStdString())};
}

void Exercise(std::string_view input) {
    if (DeckStoreCatalogParser::TryOpen(input, Trust)) throw std::logic_error("Accepted what nobody has signed.");

    // No input gets past the signature, so the payload's rules are reached directly.
    const auto catalog = DeckStoreCatalogParser::TryParse(input, Trust);
    if (!catalog) return;
    for (const DeckStoreEntry& entry : catalog->decks) {
        // Accepted addresses have to begin with the prefix. Cutting it off leaves the bare name,
        // `k.zip` for the seed, as the prefix itself holds characters that are forbidden below.
        const std::size_t nameStart = Trust.AllowedUrlPrefix().size();
        const std::string names = entry.id + entry.packUrl.substr(nameStart) + entry.previewUrl.substr(nameStart);
        if (names.find_first_of("/\\?#%:") != std::string::npos) throw std::logic_error("A name can leave its folder.");
    }
}

} // namespace burraco::fuzz
