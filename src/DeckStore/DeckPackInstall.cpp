/*
 * Gives access to one version folder through its marker, which lists the pictures and their
 * digests. Copies share the marker, and no picture is cached, so damage done after the install is
 * found at the next read.
 */
#include "DeckStore/DeckPackInstall.h"

#include "DeckStore/DeckStoreLimits.h"

#include <algorithm>

namespace burraco {

using DeckStoreLimits::MaxArtworkBytes;

DeckPackInstall::DeckPackInstall(FileSystem& files, DeckPackMarker marker, std::string markerSha256, Path folder)
    : files_(&files),
      marker_(std::make_shared<DeckPackMarker>(std::move(marker))),
      markerSha256_(std::move(markerSha256)),
      folder_(std::move(folder)) {}

Path DeckPackInstall::PathOf(std::string_view artwork) const {
    return WithSuffix(folder_ / artwork, ".png");
}

Checked<QByteArray> DeckPackInstall::TryReadArtwork(std::string_view artwork) const {
    const auto listed = marker_->digests.find(artwork);
    // An unlisted name is refused before it becomes a path.
    if (listed == marker_->digests.end()) return Refuse("{} is not deck artwork", artwork);
    try {
        if (!files_->FileSize(PathOf(artwork))) return Refuse("{} is missing", artwork);
        const auto png = files_->Read(PathOf(artwork), MaxArtworkBytes);
        if (!png) return Refuse("{} is far larger than artwork can be", artwork);
        if (DeckPackHash::Hex(*png) != listed->second) return Refuse("{} does not match its digest", artwork);
        return *png;
    } catch (const IoError& error) {
        // The flag marks a storage failure, which says nothing about whether the picture itself is
        // damaged.
        return Refusal{error.what(), true};
    }
}

Verdict DeckPackInstall::VerifyAll() const {
    // Stops at the first bad picture and passes on its refusal.
    for (const auto& [artwork, digest] : marker_->digests) {
        if (const auto png = TryReadArtwork(artwork); !png) return png.Refused();
    }
    return Accepted;
}

bool DeckPackInstall::HasEveryFile() const {
    return std::ranges::all_of(marker_->digests, [&](const auto& listed) {
        const auto size = files_->FileSize(PathOf(listed.first));
        // The same limit as in TryReadArtwork, so a file too large to be read does not count as
        // present.
        return size && *size <= MaxArtworkBytes;
    });
}

} // namespace burraco
