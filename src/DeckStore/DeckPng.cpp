/*
 * Checks the first 33 and last 12 bytes of a PNG, from memory or from a file, and returns the size
 * its header states. Both readers make sure the length covers the two ends, then share
 * `TryReadEnds`; what lies between is not looked at. The preview check tests byte count and digest
 * before that, and the length of the sides after it.
 */
#include "DeckStore/DeckPng.h"

#include "DeckStore/DeckPackMarker.h"
#include "DeckStore/DeckStoreLimits.h"

#include <QtEndian>

namespace burraco {

namespace {

using namespace std::string_view_literals;
using DeckPng::HeaderLength;
using DeckPng::TrailerLength;

// The `sv` suffix takes the length from the literal, so the zero bytes in the constants below
// count; a plain C string would stop at the first one.
constexpr auto Signature = "\x89PNG\r\n\x1A\n"sv;
constexpr auto HeaderChunkStart = "\0\0\0\x0DIHDR"sv;
/// Bit depth, colour type, compression, filter and interlace.
constexpr auto PlainRgba = "\x08\x06\0\0\0"sv;
constexpr auto ClosingChunk = "\0\0\0\0IEND\xAE\x42\x60\x82"sv;

// Offsets from the start of the file: 8 bytes of signature, 4 of length, 4 of type, 13 of data and
// 4 of checksum, which end at 33, the header length.
constexpr int ChunkAt = 8;
constexpr int ChunkTypeAt = 12;
constexpr int WidthAt = 16;
constexpr int HeightAt = 20;
constexpr int FormatAt = 24;
constexpr int ChecksumAt = 29;

constexpr const char* TooShort = "the image is too short to be a PNG";

Checked<QSize> TryReadHeader(QByteArrayView head) {
    if (!head.startsWith(Signature)) return Refuse("not a PNG image");
    if (!head.sliced(ChunkAt).startsWith(HeaderChunkStart)) return Refuse("the PNG header chunk is malformed");
    const QSize size(qFromBigEndian<qint32>(head.data() + WidthAt), qFromBigEndian<qint32>(head.data() + HeightAt));
    // Read as signed, a side of 2^31 or more turns negative, so this refuses it together with
    // zero.
    if (size.isEmpty()) return Refuse("the PNG has no size");
    if (!head.sliced(FormatAt).startsWith(PlainRgba)) return Refuse("the PNG is not 8-bit RGBA without interlacing");
    // The checksum covers bytes 12 to 28, the chunk's type and data, but not its length field.
    if (DeckPng::Crc32(head.sliced(ChunkTypeAt, ChecksumAt - ChunkTypeAt)) !=
        qFromBigEndian<quint32>(head.data() + ChecksumAt)) {
        return Refuse("the PNG header checksum is wrong");
    }
    return size;
}

Checked<QSize> TryReadEnds(QByteArrayView head, QByteArrayView tail) {
    if (!tail.endsWith(ClosingChunk)) return Refuse("the PNG does not end with its closing chunk");
    return TryReadHeader(head);
}

} // namespace

Checked<QSize> DeckPng::TryRead(QByteArrayView bytes) {
    if (bytes.size() < HeaderLength + TrailerLength) return Refusal{TooShort};
    return TryReadEnds(bytes.first(HeaderLength), bytes.last(TrailerLength));
}

Checked<QSize> DeckPng::TryReadFile(FileSystem& files, const Path& path, std::int64_t length) {
    if (length < HeaderLength + TrailerLength) return Refusal{TooShort};
    const auto file = files.Open(path);
    // The caller's length may be out of date; comparing it with the open file keeps the tail
    // offset below at the real end.
    if (file->Size() != length) return Refuse("the image changed while it was read");
    const QByteArray head = file->ReadExactly(0, HeaderLength);
    return TryReadEnds(head, file->ReadExactly(length - TrailerLength, TrailerLength));
}

std::uint32_t DeckPng::Crc32(QByteArrayView bytes) {
    // Bit by bit: only the 17 bytes of a header are ever checked.
    constexpr std::uint32_t Polynomial = 0xEDB88320;
    // CRC-32 in its reflected form: it starts from all ones, takes the lowest bit first and is
    // inverted at the end.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? Polynomial : 0);
    }
    return ~crc;
}

Verdict DeckPreviewCheck::Verify(const DeckStoreEntry& entry, QByteArrayView png) {
    using namespace DeckStoreLimits;
    if (png.size() > MaxPreviewBytes || png.size() != entry.previewBytes) {
        return Refuse("the preview has {} bytes, the catalog says {}", png.size(), entry.previewBytes);
    }
    if (DeckPackHash::Hex(png) != entry.previewSha256) return Refuse("the preview does not match its digest");
    const auto size = DeckPng::TryRead(png);
    if (!size) return size.Refused();
    if (size->width() > MaxPreviewSide || size->height() > MaxPreviewSide) {
        return Refuse("the preview is larger than {} pixels", MaxPreviewSide);
    }
    return Accepted;
}

} // namespace burraco
