/*
 * Keeps the store's files under one root and answers which version of a deck can be used. An
 * install takes a lease and fills its staging folder; Commit then moves the content into a folder
 * named after the marker digest and rewrites the deck's pointer file. Reading follows the same
 * chain: pointer, signed proof, marker digest, then the presence of the pictures. The lease map,
 * guarded by `gate_`, is what lets cleaning and removal leave a deck alone while it is being
 * installed.
 */
#include "DeckStore/DeckPackCache.h"

#include "DeckStore/DeckStoreJson.h"
#include "DeckStore/DeckStoreLimits.h"

#include <algorithm>

namespace burraco {

namespace {

using namespace DeckStoreLimits;

// A digest of 64 hexadecimal digits and its newline make 65 bytes, so a valid pointer fits.
constexpr std::int64_t MaxPointerBytes = 80;
constexpr std::string_view DeckFolderPrefix = "deck-";

/// What `action` returns, or the empty value of its type when storage fails.
template <typename Action>
auto OrNothing(Action action) -> decltype(action()) {
    // Only `IoError` is swallowed: an optional comes back absent, a list empty and a bool false.
    // Other exceptions pass through.
    try {
        return action();
    } catch (const IoError&) {
        return {};
    }
}

} // namespace

DeckInstallLease::DeckInstallLease(DeckPackCache& owner, std::string deckId, Path staging)
    : owner_(owner), deckId_(std::move(deckId)), staging_(std::move(staging)) {}

DeckInstallLease::~DeckInstallLease() {
    owner_.Release(*this);
}

DeckPackCache::DeckPackCache(FileSystem& files, const Path& root, DeckStoreTrust trust, DeckCacheFiles::Pause pause)
    : files_(files), disk_(files, root, std::move(pause)), authority_(std::move(trust)) {}

Path DeckPackCache::DeckFolder(std::string_view deckId) const {
    return WithSuffix(PacksRoot() / DeckFolderPrefix, deckId);
}

// The id is checked before it becomes part of a path. The signed proof and the marker's own digest
// are both checked before the marker is parsed, so its list of pictures can be relied on for the
// last step.
std::optional<DeckPackInstall> DeckPackCache::TryGetInstall(const std::string& deckId) const {
    const auto version = IsDeckId(deckId) ? ReadPointer(deckId) : std::nullopt;
    if (!version) return std::nullopt;
    const Path folder = DeckFolder(deckId) / *version;
    if (!ProofAuthorizes(folder, deckId, *version)) return std::nullopt;

    const auto bytes = ReadIntactMarker(folder, *version);
    const auto text = bytes ? DeckStoreJson::TryDecodeUtf8(*bytes) : std::nullopt;
    if (!text) return std::nullopt;
    auto marker = DeckPackMarker::TryParse(*text, deckId);
    if (!marker) return std::nullopt;

    DeckPackInstall install(files_, *std::move(marker), *version, folder);
    // Looks at sizes only; the digest of a picture is checked when it is read through the install.
    if (!OrNothing([&] { return install.HasEveryFile(); })) return std::nullopt;
    return install;
}

bool DeckPackCache::IsBusy(const std::string& deckId) const {
    const std::scoped_lock lock(gate_);
    return leases_.contains(deckId);
}

DeckPackCache::Admission DeckPackCache::TryBeginInstall(const std::string& deckId) {
    if (!IsDeckId(deckId)) return {DeckStoreFailure::Catalog};
    const Path staging = StagingRoot() / ("t" + Crypto::RandomId());
    {
        const std::scoped_lock lock(gate_);
        // The map entry is made before the folder exists, so CleanStaging cannot come upon a new
        // staging folder that has no lease yet. `emplace` leaves an existing entry alone, and the
        // second caller gets Busy.
        if (!leases_.emplace(deckId, staging).second) return {DeckStoreFailure::Busy};
    }

    // The constructor is private and open to this friend, which rules out `make_unique`. From here
    // on an early return destroys the lease, which frees the deck again.
    std::unique_ptr<DeckInstallLease> lease(new DeckInstallLease(*this, deckId, staging));
    try {
        files_.CreateFolders(staging);
    } catch (const IoError&) {
        return {DeckStoreFailure::Disk};
    }
    return {DeckStoreFailure::None, std::move(lease)};
}

DeckPackCache::Commitment DeckPackCache::Commit(const DeckInstallLease& lease, const std::string& markerSha256,
                                                const ArtworkDigests& digests) {
    const std::string& deckId = lease.DeckId();
    if (!IsSha256(markerSha256)) return {DeckStoreFailure::Corrupt};
    // Checked on the staged copy, so a pack without a valid proof is turned away before the deck's
    // folder is touched.
    if (!ProofAuthorizes(lease.ContentFolder(), deckId, markerSha256)) return {DeckStoreFailure::Catalog};

    const DeckPackInstall install(files_, {deckId, digests}, markerSha256, DeckFolder(deckId) / markerSha256);
    try {
        files_.CreateFolders(DeckFolder(deckId));
        // The same version may already be there in full, as after a repeated download. Then only
        // the pointer is rewritten, and the staged copy goes with the lease.
        if (IsSound(install)) {
            PointAt(install);
        } else {
            PutInPlace(lease.ContentFolder(), install);
        }
    } catch (const IoError&) {
        return {DeckStoreFailure::Disk};
    }
    return {DeckStoreFailure::None, install};
}

void DeckPackCache::PruneOldVersions(const std::string& deckId) {
    if (!IsDeckId(deckId) || IsBusy(deckId)) return;
    const auto version = ReadPointer(deckId);
    // Without a readable pointer nothing says which version is in use, so nothing is deleted.
    if (!version) return;
    for (const FolderEntry& entry : TryList(DeckFolder(deckId))) {
        // This also takes any `.old-` folder that PutInPlace could not delete, since its name
        // differs from the pointer's digest.
        if (entry.isFolder && entry.path.filename() != *version) disk_.DeleteInside(DeckFolder(deckId), entry.path);
    }
}

bool DeckPackCache::Remove(const std::string& deckId) {
    return IsDeckId(deckId) && !IsBusy(deckId) && disk_.DeleteInside(PacksRoot(), DeckFolder(deckId));
}

int DeckPackCache::CleanStaging() {
    int deleted = 0;
    for (const FolderEntry& entry : TryList(StagingRoot())) {
        if (entry.isFolder && !IsLeased(entry.path) && disk_.DeleteInside(StagingRoot(), entry.path)) ++deleted;
    }
    // A write that was cut short leaves its temporary file, which nothing else would ever remove.
    RemoveTemporaries(Root());
    RemoveTemporaries(PreviewsRoot());
    for (const FolderEntry& entry : TryList(PacksRoot())) {
        const std::string name = entry.path.filename().string();
        const bool deck = name.starts_with(DeckFolderPrefix);
        // `deck-roma` yields the id `roma`. A busy deck is skipped because its temporary file may
        // be the pointer that Commit is writing right now.
        if (entry.isFolder && deck && !IsBusy(name.substr(DeckFolderPrefix.size()))) RemoveTemporaries(entry.path);
    }
    return deleted;
}

std::optional<QByteArray> DeckPackCache::TryLoadCatalog() const {
    return TryRead(CatalogFile(), MaxEnvelopeBytes);
}

bool DeckPackCache::SaveCatalog(QByteArrayView envelope) {
    return TryWrite(CatalogFile(), envelope);
}

std::optional<QByteArray> DeckPackCache::TryReadPreview(const DeckStoreEntry& entry) const {
    const auto png = TryRead(PreviewFile(entry), MaxPreviewBytes);
    // The size is compared first, which spares hashing a file of the wrong length. A damaged
    // preview counts as absent.
    const bool intact = png && png->size() == entry.previewBytes && DeckPackHash::Hex(*png) == entry.previewSha256;
    return intact ? png : std::nullopt;
}

bool DeckPackCache::SavePreview(const DeckStoreEntry& entry, QByteArrayView png) {
    return TryWrite(PreviewFile(entry), png);
}

void DeckPackCache::PrunePreviews(const std::set<std::string>& keptDigests) {
    for (const FolderEntry& entry : TryList(PreviewsRoot())) {
        const bool kept = entry.path.extension() == ".png" && keptDigests.contains(entry.path.stem());
        if (!entry.isFolder && !kept) disk_.DeleteInside(PreviewsRoot(), entry.path);
    }
}

void DeckPackCache::Release(const DeckInstallLease& lease) {
    // The folder goes before the map entry, so the deck stays busy until the deletion has been
    // tried, and the lock is not held meanwhile.
    disk_.DeleteInside(StagingRoot(), lease.staging_);
    const std::scoped_lock lock(gate_);
    leases_.erase(lease.deckId_);
}

void DeckPackCache::RemoveTemporaries(const Path& folder) {
    for (const FolderEntry& entry : TryList(folder)) {
        if (!entry.isFolder && DeckCacheFiles::IsTemporary(entry.path)) disk_.DeleteInside(folder, entry.path);
    }
}

bool DeckPackCache::IsLeased(const Path& staging) const {
    const std::scoped_lock lock(gate_);
    return std::ranges::any_of(leases_, [&](const auto& lease) { return lease.second == staging; });
}

std::optional<std::string> DeckPackCache::ReadPointer(std::string_view deckId) const {
    const auto pointer = TryRead(DeckFolder(deckId) / PointerName, MaxPointerBytes);
    // Trimming takes off the newline that PointAt adds. The digest check matters because callers
    // use the result as a folder name.
    const std::string version = pointer.value_or(QByteArray()).trimmed().toStdString();
    return IsSha256(version) ? std::optional(version) : std::nullopt;
}

std::optional<QByteArray> DeckPackCache::ReadIntactMarker(const Path& folder, std::string_view markerSha256) const {
    const auto marker = TryRead(folder / DeckPackMarker::FileName, MaxMarkerBytes);
    return marker && DeckPackHash::Hex(*marker) == markerSha256 ? marker : std::nullopt;
}

bool DeckPackCache::ProofAuthorizes(const Path& folder, std::string_view deckId, std::string_view markerSha256) const {
    const auto proof = TryRead(folder / ProofFileName, MaxEnvelopeBytes);
    return proof && authority_.Authorizes(*proof, deckId, markerSha256);
}

bool DeckPackCache::IsSound(const DeckPackInstall& install) const {
    return ReadIntactMarker(install.Folder(), install.MarkerSha256()) &&
           ProofAuthorizes(install.Folder(), install.DeckId(), install.MarkerSha256()) && install.VerifyAll();
}

void DeckPackCache::PutInPlace(const Path& content, const DeckPackInstall& install) {
    const Path& target = install.Folder();
    const Path deckFolder = DeckFolder(install.DeckId());
    const Path aside = WithSuffix(target, ".old-" + Crypto::RandomId());

    // The pointer must never name a folder whose files a power cut could still take away.
    files_.FlushFolder(content);
    // A folder already at the target has the same digest but did not pass IsSound. It is set
    // aside, not deleted, so that it can come back if a later step throws. A version with another
    // digest has its own folder and is not touched.
    const bool replacing = files_.Exists(target);
    if (replacing) disk_.Move(target, aside);
    try {
        disk_.Move(content, target);
        // The pointer is written last, so until the content is in place readers still follow the
        // old one.
        PointAt(install);
    } catch (const IoError&) {
        // A failure of the way back replaces the first one, which comes to the same for the caller.
        if (disk_.DeleteInside(deckFolder, target) && replacing) disk_.Move(aside, target);
        throw;
    }
    if (replacing) disk_.DeleteInside(deckFolder, aside);
}

void DeckPackCache::PointAt(const DeckPackInstall& install) {
    disk_.WriteAtomic(DeckFolder(install.DeckId()) / PointerName, install.MarkerSha256() + '\n');
}

std::optional<QByteArray> DeckPackCache::TryRead(const Path& path, std::int64_t maxBytes) const {
    return OrNothing([&] { return files_.Read(path, maxBytes); });
}

std::vector<FolderEntry> DeckPackCache::TryList(const Path& folder) const {
    return OrNothing([&] { return files_.List(folder); });
}

bool DeckPackCache::TryWrite(const Path& path, QByteArrayView bytes) {
    return OrNothing([&] {
        disk_.WriteAtomic(path, bytes);
        return true;
    });
}

} // namespace burraco
