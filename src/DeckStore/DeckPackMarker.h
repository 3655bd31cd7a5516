#pragma once

#include "DeckStore/Checked.h"

#include <QString>

#include <functional>
#include <map>

namespace burraco {

/// 1 to 48 of a-z, 0-9 and "-", starting with a letter. Such an id is safe in a file name.
bool IsDeckId(std::string_view text);
/// Exactly 64 lowercase hexadecimal digits.
bool IsSha256(std::string_view text);

namespace DeckPackHash {

/// The SHA-256 of `bytes` in lowercase hexadecimal.
std::string Hex(QByteArrayView bytes);
std::string ToHex(const QByteArray& bytes);

} // namespace DeckPackHash

/// By artwork name, without ".png".
using ArtworkDigests = std::map<std::string, std::string, std::less<>>;

/// The text that names a deck and the digest of each of its pictures: the schema, the deck id, then one line
/// "name|sha256" for every required artwork. Its own digest is the identity of a pack version.
struct DeckPackMarker {
    static constexpr const char* Schema = "corvel-deck-pack-v1";
    static constexpr const char* FileName = "pack-ready.txt";
    static constexpr const char* ResourceName = "pack-ready";

    std::string deckId;
    ArtworkDigests digests;

    static Checked<DeckPackMarker> TryParse(QStringView text, std::string_view expectedDeckId);

    /// Whether a built-in deck is complete. With a marker its pictures are trusted; without one they are looked for.
    static Verdict IsReady(const std::optional<std::string>& markerText, std::string_view deckId,
                           const std::function<std::optional<std::string>()>& firstMissingArtwork);
};

} // namespace burraco
