#pragma once

#include "DeckStore/Checked.h"
#include "DeckStore/DeckInfo.h"
#include "Platform/FileSystem.h"

#include <QSize>

namespace burraco {

/// Checks that a file is framed as a non-interlaced 8-bit RGBA PNG, and gives its size. No pixel is decoded.
namespace DeckPng {

inline constexpr int HeaderLength = 33;
inline constexpr int TrailerLength = 12;

Checked<QSize> TryRead(QByteArrayView bytes);
/// Reads only the two ends of the file, which must be `length` bytes long. May throw `IoError`.
Checked<QSize> TryReadFile(FileSystem& files, const Path& path, std::int64_t length);

/// The checksum of a PNG chunk.
std::uint32_t Crc32(QByteArrayView bytes);

} // namespace DeckPng

namespace DeckPreviewCheck {

/// Whether `png` is the small picture that `entry` announces.
Verdict Verify(const DeckStoreEntry& entry, QByteArrayView png);

} // namespace DeckPreviewCheck

} // namespace burraco
