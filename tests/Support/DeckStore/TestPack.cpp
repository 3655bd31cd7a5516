/*
 * Builds deck packs in memory and writes them out as zip archives, field by field, so that an
 * entry can also claim a false size or method. Each factory gives `Assemble` a way to make the
 * pictures; that fills `items`, adds the marker and calls `Seal`, after which the factory sets the
 * preview. `Archive` packs the items as they stand. After a change to a picture the marker keeps
 * the old hash until `Seal` is called again.
 */
#include "Support/DeckStore/TestPack.h"

#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckPackMarker.h"
#include "DeckStore/DeckPng.h"
#include "DeckStore/DeckStoreLimits.h"
#include "Platform/Resources.h"

#include <QBuffer>
#include <QDataStream>

#include <algorithm>

namespace burraco {

namespace {

using U16 = quint16;
using U32 = quint32;

// Each number takes the width of its type, so the `U16` and `U32` at the call decide the layout.
QByteArray Packed(QDataStream::ByteOrder order, auto... numbers) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(order);
    (stream << ... << numbers);
    return bytes;
}

QByteArray LittleEndian(auto... numbers) {
    return Packed(QDataStream::LittleEndian, numbers...);
}

// The length counts the data alone, while the checksum covers the type as well.
QByteArray PngChunk(const char* type, const QByteArray& data) {
    const QByteArray checked = type + data;
    return Packed(QDataStream::BigEndian, U32(data.size())) + checked +
           Packed(QDataStream::BigEndian, U32(DeckPng::Crc32(checked)));
}

/// The library's stream without its own length field and zlib's header and checksum.
QByteArray Deflated(const QByteArray& bytes) {
    // At the front go four bytes of length and two of header, at the end four of checksum, since a
    // zip entry holds the bare deflate data.
    return qCompress(bytes, 1).sliced(6).chopped(4);
}

QImage Artwork(const std::string& builtInDeck, const std::string& name) {
    return QImage(Resources::Find("TablePreview/Decks/" + builtInDeck + '/' + name, ".png").value());
}

/// The app's own pictures have a palette, which the store does not accept.
QByteArray RgbaPng(const QImage& image) {
    constexpr int LightCompression = 80;
    QBuffer buffer;
    image.convertToFormat(QImage::Format_RGBA8888).save(&buffer, "PNG", LightCompression);
    return buffer.data();
}

TestPack Assemble(std::string deckId, const std::function<QByteArray(const std::string&)>& picture) {
    TestPack pack{std::move(deckId)};
    for (const std::string& name : DeckCatalog::RequiredArtwork()) pack.items.push_back({name + ".png", picture(name)});
    // The marker goes in empty, because `Seal` looks it up by name to fill it.
    pack.items.push_back({DeckPackMarker::FileName});
    pack.Seal();
    return pack;
}

} // namespace

// `filling` stands between the two chunks as it is, with no length or checksum added.
QByteArray HollowPng(QSize size, const QByteArray& filling) {
    const QByteArray header =
        Packed(QDataStream::BigEndian, U32(size.width()), U32(size.height())) + QByteArray::fromHex("0806000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + PngChunk("IHDR", header) + filling + PngChunk("IEND", {});
}

TestPack TestPack::Hollow(std::string deckId, const QByteArray& edition) {
    // The edition and the name are the filling, so pictures of one size still get different
    // hashes.
    TestPack pack = Assemble(std::move(deckId), [&](const std::string& name) {
        return HollowPng({DeckStoreLimits::ArtworkWidth, DeckStoreLimits::ArtworkHeight}, edition + name.c_str());
    });
    QImage preview(16, 11, QImage::Format_RGBA8888);
    preview.fill(Qt::darkGray);
    // The title makes the preview's bytes differ too, but only by the first 16 bytes of the
    // edition.
    preview.setText("Title", edition.left(16) + pack.deckId.c_str());
    pack.preview = RgbaPng(preview);
    return pack;
}

TestPack TestPack::Plain(std::string deckId) {
    QImage picture(DeckStoreLimits::ArtworkWidth, DeckStoreLimits::ArtworkHeight, QImage::Format_RGBA8888);
    picture.fill(Qt::white);
    const QByteArray png = RgbaPng(picture);
    // Encoded once, and the same bytes serve for every card.
    TestPack pack = Assemble(std::move(deckId), [&](const std::string&) { return png; });
    pack.preview = RgbaPng(picture.scaledToWidth(64));
    return pack;
}

TestPack TestPack::FromArtwork(std::string deckId, const std::string& builtInDeck) {
    TestPack pack =
        Assemble(std::move(deckId), [&](const std::string& name) { return RgbaPng(Artwork(builtInDeck, name)); });
    pack.preview = PreviewOf(builtInDeck);
    return pack;
}

QByteArray TestPack::PreviewOf(const std::string& builtInDeck) {
    return RgbaPng(Artwork(builtInDeck, "king_of_hearts").scaledToWidth(192, Qt::SmoothTransformation));
}

// The name must be among the items, as a failed search is not caught.
TestPack::Item& TestPack::Find(const std::string& name) {
    return *std::ranges::find(items, name, &Item::name);
}

const QByteArray& TestPack::Marker() const {
    return std::ranges::find(items, DeckPackMarker::FileName, &Item::name)->content;
}

// After the schema and the deck id comes one line for each required picture, in the catalogue's
// order: its name without ".png", a bar and its hash. Every required picture must be present.
void TestPack::Seal() {
    std::string marker = fmt::format("{}\n{}\n", DeckPackMarker::Schema, deckId);
    for (const std::string& name : DeckCatalog::RequiredArtwork()) {
        marker += fmt::format("{}|{}\n", name, DeckPackHash::Hex(Find(name + ".png").content));
    }
    Find(DeckPackMarker::FileName).content = QByteArray::fromStdString(marker);
}

QByteArray TestPack::Archive() const {
    constexpr U16 Version = 20;
    QByteArray files;
    QByteArray directory;
    for (const Item& item : items) {
        const QByteArray data = Deflated(item.content);
        const QByteArray name = QByteArray::fromStdString(item.name);
        // The part that an entry's local header and its directory record share. The checksum is of
        // the true content even when the declared size is not, and `method` is only a label: the
        // data is deflated whatever it says.
        const QByteArray description =
            LittleEndian(Version, U16(0), U16(item.method), U32(0), U32(DeckPng::Crc32(item.content)), U32(data.size()),
                         U32(item.declaredSize.value_or(item.content.size())), U16(name.size()), U16(0));
        // `files.size()` is the offset of this entry, so the record must be made before the entry
        // is appended. A local header takes 30 bytes: after a first entry with a 5-byte name and
        // 100 bytes of data, the second starts at 135.
        directory += LittleEndian(U32(0x02014B50), Version) + description +
                     LittleEndian(U16(0), U16(0), U16(0), U32(0), U32(files.size())) + name;
        files += LittleEndian(U32(0x04034B50)) + description + name + data;
    }
    return files + directory +
           LittleEndian(U32(0x06054B50), U32(0), U16(items.size()), U16(items.size()), U32(directory.size()),
                        U32(files.size()), U16(0));
}

} // namespace burraco
