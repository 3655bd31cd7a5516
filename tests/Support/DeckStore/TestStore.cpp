/*
 * Publishes packs into a temporary folder and serves that folder over TLS. `Publish` uploads each
 * pack, collects the entries that describe the uploaded bytes, and stores them as a payload in a
 * signed envelope. `Serve` reads the folder afresh for each request, so a file changed through
 * `SetFile` is served at once, while the catalogue still carries the hash and size of the old one.
 * `tamper` has the last word on each reply.
 */
#include "Support/DeckStore/TestStore.h"

#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckPackMarker.h"
#include "Support/DeckStore/TestStoreKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace burraco {

namespace {

// Both signers use this id, so a stranger's store differs in its key and not in the key's name.
constexpr const char* KeyId = "0123456789abcdef";

QByteArray Compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject JsonOf(const DeckStoreEntry& entry) {
    const auto texts = [](const DeckTexts& four) { return QJsonArray{four[0], four[1], four[2], four[3]}; };
    return {{"id", entry.id.c_str()},
            {"names", texts(entry.names)},
            {"descriptions", texts(entry.descriptions)},
            {"packUrl", entry.packUrl.c_str()},
            {"packSha256", entry.packSha256.c_str()},
            {"packBytes", qint64{entry.packBytes}},
            {"markerSha256", entry.markerSha256.c_str()},
            {"previewUrl", entry.previewUrl.c_str()},
            {"previewSha256", entry.previewSha256.c_str()},
            {"previewBytes", qint64{entry.previewBytes}}};
}

} // namespace

// The members are set up in the order of their declaration: the client and the trust ask the
// server for its address, and the trust also needs the key. The server comes after the folder that
// it reads.
TestStore::TestStore(Signer signer)
    : key_(signer == Signer::Publisher ? TestStoreKeys::Publisher : TestStoreKeys::Stranger),
      server_([this](const ServedRequest& request) { return Serve(request); }),
      client_(server_.Authority()),
      trust_{server_.Host(), *DeckStoreKey::FromBase64(KeyId, key_.PublicKey().modulus.toBase64())} {}

// Replaces the catalogue, but files of packs published earlier stay in the folder unless a pack
// with the same id overwrites them.
DeckStoreCatalogData TestStore::Publish(std::int64_t revision, const std::vector<TestPack>& packs) {
    DeckStoreCatalogData catalog{revision};
    for (const TestPack& pack : packs) catalog.decks.push_back(Upload(pack));
    SetFile(DeckStoreTrust::CatalogFileName, Envelope(Payload(catalog)));
    return catalog;
}

QByteArray TestStore::Payload(const DeckStoreCatalogData& catalog) {
    QJsonArray decks;
    for (const DeckStoreEntry& entry : catalog.decks) decks.append(JsonOf(entry));
    return Compact({{"schema", "corvel-deck-store-v1"}, {"revision", qint64{catalog.revision}}, {"decks", decks}});
}

// The signature covers the payload's raw bytes, not their Base64 text. Base64 carries them through
// the JSON unchanged.
QByteArray TestStore::Envelope(const QByteArray& payload) const {
    return Compact({{"keyId", KeyId},
                    {"payload", QString(payload.toBase64())},
                    {"signature", QString(key_.Sign(payload).toBase64())}});
}

ServedReply TestStore::Serve(const ServedRequest& request) {
    const QUrl address(QString::fromStdString(request.path));
    const std::string name = address.fileName().toStdString();
    // Only the last part of the path picks the file. A path outside the prefix gets a 404, as does
    // a file that gives no content.
    const auto content = request.path.starts_with("/scarica/decks/") ? files_.Read(folder_ / name) : std::nullopt;
    ServedReply reply = content ? ServedReply{200, *content} : ServedReply{404};
    // Called for a 404 as well, so it can also supply a file that is not there.
    if (tamper) tamper(name, reply);
    return reply;
}

DeckStoreEntry TestStore::Upload(const TestPack& pack) {
    const QByteArray archive = pack.Archive();
    SetFile(pack.deckId + ".zip", archive);
    SetFile(pack.deckId + ".png", pack.preview);

    const DeckTexts unknown{"Nuovo", "New", "Novo", "Nuevo"};
    // A deck that the app's catalogue does not know gets the same placeholder texts for its names
    // and its descriptions.
    const DeckInfo deck = DeckCatalog().Find(pack.deckId).value_or(DeckInfo{.names = unknown, .themes = unknown});
    const std::string address = trust_.AllowedUrlPrefix() + pack.deckId;
    return {.id = pack.deckId,
            .names = deck.names,
            .descriptions = deck.themes,
            .packUrl = address + ".zip",
            .packSha256 = DeckPackHash::Hex(archive),
            .packBytes = archive.size(),
            .markerSha256 = DeckPackHash::Hex(pack.Marker()),
            .previewUrl = address + ".png",
            .previewSha256 = DeckPackHash::Hex(pack.preview),
            .previewBytes = pack.preview.size()};
}

} // namespace burraco
