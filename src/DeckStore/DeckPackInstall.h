#pragma once

#include "DeckStore/DeckPackMarker.h"
#include "Platform/FileSystem.h"

namespace burraco {

/// An installed and authorised version of a deck: the only way to the artwork of a downloaded deck.
class DeckPackInstall {
public:
    DeckPackInstall(FileSystem& files, DeckPackMarker marker, std::string markerSha256, Path folder);

    const std::string& DeckId() const { return marker_->deckId; }
    const std::string& MarkerSha256() const { return markerSha256_; }
    const Path& Folder() const { return folder_; }
    Path PathOf(std::string_view artwork) const;

    /// The PNG file, checked against its digest at every call. A refusal says whether the disk failed.
    Checked<QByteArray> TryReadArtwork(std::string_view artwork) const;
    /// Reads and checks every picture.
    Verdict VerifyAll() const;
    /// Looks only at names and sizes. May throw `IoError`.
    bool HasEveryFile() const;

private:
    FileSystem* files_;
    std::shared_ptr<const DeckPackMarker> marker_;
    std::string markerSha256_;
    Path folder_;
};

} // namespace burraco
