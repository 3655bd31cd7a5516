/*
 * Fixes as compile-time constants the ceilings and exact dimensions that the store code checks
 * documents, packs and pictures against.
 */
#pragma once

#include <cstdint>
#include <string_view>

/// What the app accepts from the deck store. Text lengths count UTF-16 units.
namespace burraco::DeckStoreLimits {

inline constexpr std::string_view Schema = "corvel-deck-store-v1";

inline constexpr int MaxEnvelopeBytes = 524'288;
// In base64 this many bytes become 349,528 characters, which leaves room in the envelope for the
// key id, the signature and the JSON around them. Raising it means checking `MaxEnvelopeBytes`
// too.
inline constexpr int MaxPayloadBytes = 262'144;
inline constexpr int MaxDecks = 100;
inline constexpr int MaxIdLength = 48;
inline constexpr int MaxNameLength = 64;
inline constexpr int MaxDescriptionLength = 160;
inline constexpr int MaxUrlLength = 256;
inline constexpr int MaxFileNameLength = 160;

inline constexpr std::int64_t MaxPackBytes = 201'326'592;
inline constexpr std::int64_t MaxExtractedBytes = 268'435'456;
inline constexpr std::int64_t MaxArtworkBytes = 8'388'608;
inline constexpr std::int64_t MaxMarkerBytes = 16'384;
inline constexpr std::int64_t MaxPreviewBytes = 1'048'576;

inline constexpr int ArtworkWidth = 768;
inline constexpr int ArtworkHeight = 1116;
inline constexpr int MaxPreviewSide = 512;
inline constexpr int ArchiveEntries = 66;

} // namespace burraco::DeckStoreLimits
