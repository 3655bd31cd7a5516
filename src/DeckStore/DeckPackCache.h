#pragma once

#include "DeckStore/DeckCacheFiles.h"
#include "DeckStore/DeckPackInstall.h"
#include "DeckStore/DeckSignedAuthority.h"
#include "DeckStore/DeckStoreFailure.h"

#include <set>

namespace burraco {

class DeckPackCache;

/// The sole right to install one deck, with a staging folder that is deleted when the lease goes.
class DeckInstallLease {
public:
    DeckInstallLease(const DeckInstallLease&) = delete;
    DeckInstallLease& operator=(const DeckInstallLease&) = delete;
    ~DeckInstallLease();

    const std::string& DeckId() const { return deckId_; }
    Path ArchivePath() const { return staging_ / "pack.zip"; }
    /// Where the new version is put together.
    Path ContentFolder() const { return staging_ / "content"; }

private:
    friend class DeckPackCache;
    DeckInstallLease(DeckPackCache& owner, std::string deckId, Path staging);

    DeckPackCache& owner_;
    std::string deckId_;
    Path staging_;
};

/// All that the deck store keeps on the device. Whatever it hands out has just been verified, and a storage error
/// is a negative answer. Safe on any thread.
///
///     catalog.json                 the signed catalogue in use
///     packs/deck-<id>/current      the marker digest of the version in use
///     packs/deck-<id>/<digest>/    a version: its pictures, its marker and the catalogue that authorised it
///     staging/t<random>/           an install in progress
///     previews/<digest>.png
class DeckPackCache {
public:
    static constexpr const char* ProofFileName = "signed-catalog.json";
    static constexpr const char* PointerName = "current";

    struct Admission {
        DeckStoreFailure failure = DeckStoreFailure::None;
        std::unique_ptr<DeckInstallLease> lease;
    };

    struct Commitment {
        DeckStoreFailure failure = DeckStoreFailure::None;
        std::optional<DeckPackInstall> install;
    };

    DeckPackCache(FileSystem& files, const Path& root, DeckStoreTrust trust, DeckCacheFiles::Pause pause = {});

    FileSystem& Files() const { return files_; }
    const DeckSignedAuthority& Authority() const { return authority_; }
    const Path& Root() const { return disk_.Root(); }
    Path DeckFolder(std::string_view deckId) const;

    std::optional<DeckPackInstall> TryGetInstall(const std::string& deckId) const;
    bool IsBusy(const std::string& deckId) const;
    Admission TryBeginInstall(const std::string& deckId);
    /// Makes the lease's content the version in use. After a failure the previous version still is.
    Commitment Commit(const DeckInstallLease& lease, const std::string& markerSha256, const ArtworkDigests& digests);

    /// These two leave a deck alone while it is being installed.
    void PruneOldVersions(const std::string& deckId);
    bool Remove(const std::string& deckId);
    /// Deletes the staging folders that no lease holds and returns their number. Also deletes the temporary files
    /// that writes cut short by the end of the app have left.
    int CleanStaging();

    std::optional<QByteArray> TryLoadCatalog() const;
    bool SaveCatalog(QByteArrayView envelope);

    std::optional<QByteArray> TryReadPreview(const DeckStoreEntry& entry) const;
    bool SavePreview(const DeckStoreEntry& entry, QByteArrayView png);
    void PrunePreviews(const std::set<std::string>& keptDigests);

private:
    friend class DeckInstallLease;

    Path PacksRoot() const { return Root() / "packs"; }
    Path StagingRoot() const { return Root() / "staging"; }
    Path PreviewsRoot() const { return Root() / "previews"; }
    Path CatalogFile() const { return Root() / DeckStoreTrust::CatalogFileName; }
    Path PreviewFile(const DeckStoreEntry& entry) const { return PreviewsRoot() / (entry.previewSha256 + ".png"); }

    void Release(const DeckInstallLease& lease);
    bool IsLeased(const Path& staging) const;
    void RemoveTemporaries(const Path& folder);

    std::optional<std::string> ReadPointer(std::string_view deckId) const;
    std::optional<QByteArray> ReadIntactMarker(const Path& folder, std::string_view markerSha256) const;
    bool ProofAuthorizes(const Path& folder, std::string_view deckId, std::string_view markerSha256) const;
    bool IsSound(const DeckPackInstall& install) const;
    void PutInPlace(const Path& content, const DeckPackInstall& install);
    void PointAt(const DeckPackInstall& install);

    std::optional<QByteArray> TryRead(const Path& path, std::int64_t maxBytes) const;
    std::vector<FolderEntry> TryList(const Path& folder) const;
    bool TryWrite(const Path& path, QByteArrayView bytes);

    FileSystem& files_;
    DeckCacheFiles disk_;
    DeckSignedAuthority authority_;
    mutable std::mutex gate_;
    /// The staging folder of each deck that holds a lease.
    std::map<std::string, Path> leases_;
};

} // namespace burraco
