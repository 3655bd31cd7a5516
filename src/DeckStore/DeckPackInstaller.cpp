/*
 * Checks a downloaded pack from the outside in and hands it to the cache. Install first asks
 * whether the signed catalogue vouches for the marker digest; Unpacker then hashes the whole
 * archive, lists its entries, checks the marker against that digest and each picture against the
 * marker. The proof is stored beside the pictures because Commit reads it from there. Broken rules
 * and cancellation travel as exceptions, which Install turns into a result. Hashing and extraction
 * share one buffer.
 */
#include "DeckStore/DeckPackInstaller.h"

#include "Contracts/Errors.h"
#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckPng.h"
#include "DeckStore/DeckStoreJson.h"
#include "DeckStore/DeckStoreLimits.h"
#include "Platform/Zip.h"

#include <algorithm>

namespace burraco {

namespace {

using namespace DeckStoreLimits;

constexpr std::size_t BufferSize = 81'920;
/// The part of the progress that hashing the archive takes; extraction takes the rest.
constexpr double HashingShare = 0.2;
const std::string MarkerEntry = DeckPackMarker::FileName;

using EntriesByName = std::map<std::string, ZipEntry>;

// Names are compared whole with a fixed list, so an archive cannot choose where Extract writes.
bool IsAllowed(const std::string& name) {
    return name == MarkerEntry || std::ranges::any_of(DeckCatalog::RequiredArtwork(), [&](const std::string& artwork) {
               return name == artwork + ".png";
           });
}

std::uint64_t DeclaredTotal(const EntriesByName& entries) {
    std::uint64_t total = 0;
    for (const auto& [name, entry] : entries) total += entry.declaredSize;
    return total;
}

/// Exactly the expected names, with sizes that bound the work before anything is decompressed.
EntriesByName ListEntries(const ZipArchive& archive) {
    // The count, the list of allowed names and the ban on duplicates work together: when all three
    // hold, no expected name is missing, which the `at` calls in Unpack rely on.
    if (archive.EntryCount() != ArchiveEntries) {
        throw Refuse("the archive has {} entries, expected {}", archive.EntryCount(), ArchiveEntries);
    }
    EntriesByName entries;
    for (const ZipEntry& entry : archive.Entries()) {
        if (!IsAllowed(entry.name)) {
            throw Refuse("the archive holds an unexpected entry {}",
                         DeckStoreJson::Printable(QString::fromStdString(entry.name)));
        }
        if (!entries.emplace(entry.name, entry).second) throw Refuse("the archive lists {} twice", entry.name);
        const std::uint64_t limit = entry.name == MarkerEntry ? MaxMarkerBytes : MaxArtworkBytes;
        if (entry.declaredSize < 1 || entry.declaredSize > limit) {
            throw Refuse("{} declares {} bytes", entry.name, entry.declaredSize);
        }
    }
    // Each size is already within its limit here, so a huge declared value cannot wrap the sum
    // round.
    if (const std::uint64_t total = DeclaredTotal(entries); total > MaxExtractedBytes) {
        throw Refuse("the archive would unpack to {} bytes", total);
    }
    return entries;
}

/// Checks one downloaded archive and unpacks it into the lease's content folder. A broken rule throws `Refusal`.
class Unpacker {
public:
    Unpacker(const DeckStoreEntry& entry, FileSystem& files, const DeckInstallLease& lease, std::stop_token cancel,
             const DeckPackInstaller::Progress& progress)
        : entry_(entry), files_(files), lease_(lease), cancel_(std::move(cancel)), progress_(progress) {}

    ArtworkDigests Unpack() {
        ThrowIfCancelled(cancel_);
        // The archive takes over the very file that was hashed; opening the path again could give
        // other bytes.
        ZipArchive archive(OpenVerifiedArchive());
        const EntriesByName entries = ListEntries(archive);
        // Extract does not report the marker's bytes, so they are left out for the progress to end
        // at 1. Every entry declares at least one byte, which keeps the divisor above zero.
        artworkTotal_ = DeclaredTotal(entries) - entries.at(MarkerEntry).declaredSize;

        QByteArray markerBytes;
        // The marker comes first, as the digests for the pictures are in it. It stays in memory,
        // where ListEntries has bounded its size.
        Stream(archive, entries.at(MarkerEntry), [&](QByteArrayView block) { markerBytes.append(block); });
        const DeckPackMarker marker = ParseMarker(markerBytes);

        files_.CreateFolders(lease_.ContentFolder());
        for (const std::string& artwork : DeckCatalog::RequiredArtwork()) {
            Extract(archive, entries.at(artwork + ".png"), marker.digests.at(artwork));
        }
        // The original bytes are written, since the cache later hashes this file and compares it
        // with the signed digest.
        files_.WriteDurably(lease_.ContentFolder() / MarkerEntry, markerBytes);
        return marker.digests;
    }

private:
    std::unique_ptr<InputFile> OpenVerifiedArchive() {
        if (!files_.FileSize(lease_.ArchivePath())) throw Refuse("the downloaded archive is missing");
        auto file = files_.Open(lease_.ArchivePath());
        if (file->Size() != entry_.packBytes || file->Size() > MaxPackBytes) {
            throw Refuse("the archive has {} bytes, the catalog says {}", file->Size(), entry_.packBytes);
        }

        Sha256 hash;
        std::int64_t hashed = 0;
        // A read of zero bytes is the end of the file. With half of the pack hashed, the progress
        // is half of 0.2, which is 0.1.
        while (const auto count = static_cast<qsizetype>(file->ReadAt(hashed, buffer_))) {
            ThrowIfCancelled(cancel_);
            hash.Add({buffer_.data(), count});
            hashed += count;
            Report(HashingShare * static_cast<double>(hashed) / static_cast<double>(entry_.packBytes));
        }
        if (DeckPackHash::ToHex(hash.Finish()) != entry_.packSha256)
            throw Refuse("the archive does not match its digest");
        return file;
    }

    DeckPackMarker ParseMarker(const QByteArray& bytes) const {
        // The digest comes before decoding and parsing, so the parser sees only bytes that the
        // catalogue vouches for.
        if (DeckPackHash::Hex(bytes) != entry_.markerSha256) {
            throw Refuse("{} does not match the signed digest", MarkerEntry);
        }
        const auto text = DeckStoreJson::TryDecodeUtf8(bytes);
        if (!text) throw Refuse("{} is not valid UTF-8", MarkerEntry);
        auto marker = DeckPackMarker::TryParse(*text, entry_.id);
        if (!marker) throw Refuse("invalid {}: {}", MarkerEntry, marker.Error());
        return *std::move(marker);
    }

    void Extract(ZipArchive& archive, const ZipEntry& entry, const std::string& digest) {
        const Path target = lease_.ContentFolder() / entry.name;
        const auto file = files_.Create(target, CreateMode::Exclusive);
        Sha256 hash;
        // Bytes are hashed as they are written, so the picture is decompressed just once. With 500
        // of 1000 artwork bytes written, the progress is 0.2 plus half of 0.8, which is 0.6.
        Stream(archive, entry, [&](QByteArrayView block) {
            file->Write(block);
            hash.Add(block);
            artworkWritten_ += block.size();
            Report(HashingShare +
                   (1 - HashingShare) * static_cast<double>(artworkWritten_) / static_cast<double>(artworkTotal_));
        });
        // A refusal leaves the file where it is; it lies in staging and goes with the lease.
        if (DeckPackHash::ToHex(hash.Finish()) != digest) throw Refuse("{}: does not match the marker", entry.name);
        // The PNG check reads the path again, so the bytes must have left this writer first.
        file->Flush();

        const auto size = DeckPng::TryReadFile(files_, target, static_cast<std::int64_t>(entry.declaredSize));
        if (!size) throw Refuse("{}: {}", entry.name, size.Error());
        if (*size != QSize(ArtworkWidth, ArtworkHeight)) {
            throw Refuse("{}: is {}x{}, expected {}x{}", entry.name, size->width(), size->height(), ArtworkWidth,
                         ArtworkHeight);
        }
    }

    /// Hands over exactly the declared bytes, and never decompresses more than one beyond them.
    void Stream(ZipArchive& archive, const ZipEntry& entry, const std::function<void(QByteArrayView)>& consume) {
        ZipArchive::Stream stream = archive.Open(entry);
        for (std::uint64_t remaining = entry.declaredSize;;) {
            ThrowIfCancelled(cancel_);
            // Asking for one byte more than remains exposes an entry longer than it declares. For
            // 200,000 bytes, full reads ask for 81,920, 81,920 and 36,161; once all the declared
            // bytes have come, a read of one byte must return nothing.
            const std::size_t count =
                stream.Read(std::span(buffer_).first(std::min<std::size_t>(BufferSize, remaining + 1)));
            if (count > remaining) throw Refuse("{}: longer than declared", entry.name);
            if (count == 0 && remaining > 0) throw Refuse("{}: shorter than declared", entry.name);
            if (count == 0) return;
            // The block lies in the shared buffer and is overwritten by the next read, so the
            // consumer must use it at once.
            consume({buffer_.data(), static_cast<qsizetype>(count)});
            remaining -= count;
        }
    }

    void Report(double fraction) const {
        if (progress_) progress_(static_cast<float>(fraction));
    }

    // Held by reference: the object lives for a single expression in Install, within the life of
    // its arguments.
    const DeckStoreEntry& entry_;
    FileSystem& files_;
    const DeckInstallLease& lease_;
    std::stop_token cancel_;
    const DeckPackInstaller::Progress& progress_;
    std::vector<char> buffer_ = std::vector<char>(BufferSize);
    std::uint64_t artworkTotal_ = 0;
    std::int64_t artworkWritten_ = 0;
};

} // namespace

DeckInstallResult DeckInstallResult::Done(DeckPackInstall install) {
    return {DeckInstallStatus::Installed, DeckStoreFailure::None, "", std::move(install)};
}

DeckInstallResult DeckInstallResult::Cancelled() {
    return {DeckInstallStatus::Cancelled, DeckStoreFailure::Cancelled, "cancelled"};
}

DeckInstallResult DeckInstallResult::Fail(DeckStoreFailure failure, std::string detail) {
    return {DeckInstallStatus::Failed, failure, std::move(detail)};
}

DeckInstallResult DeckPackInstaller::Install(const DeckStoreEntry& entry, const QByteArray& proof, DeckPackCache& cache,
                                             const DeckInstallLease& lease, std::stop_token cancel,
                                             const Progress& progress) {
    using Result = DeckInstallResult;
    // Asked before the archive is opened, so an unauthorised pack costs no unpacking.
    if (const Verdict vouched = cache.Authority().Authorizes(proof, entry.id, entry.markerSha256); !vouched) {
        return Result::Fail(DeckStoreFailure::Catalog, "no signed catalog authorizes this pack: " + vouched.Error());
    }
    try {
        const ArtworkDigests digests = Unpacker(entry, cache.Files(), lease, cancel, progress).Unpack();
        cache.Files().WriteDurably(lease.ContentFolder() / DeckPackCache::ProofFileName, proof);
        // The last chance to cancel: Commit takes no token and runs to its end once begun.
        ThrowIfCancelled(cancel);
        const auto [failure, install] = cache.Commit(lease, entry.markerSha256, digests);
        return install ? Result::Done(*install) : Result::Fail(failure, "the pack could not be put in place");
    } catch (const Refusal& refusal) {
        // A broken rule or a damaged archive is the pack's fault and is rejected; a storage error,
        // caught last, is reported as Disk.
        return Result::Reject(refusal.text);
    } catch (const OperationCancelled&) {
        return Result::Cancelled();
    } catch (const ZipDamagedError& error) {
        return Result::Reject(fmt::format("the archive is damaged: {}", error.what()));
    } catch (const ZipUnsupportedError& error) {
        return Result::Reject(fmt::format("the archive uses something unsupported: {}", error.what()));
    } catch (const EndOfStreamError& error) {
        return Result::Reject(fmt::format("the archive ends early: {}", error.what()));
    } catch (const IoError& error) {
        return Result::Fail(DeckStoreFailure::Disk, error.what());
    }
}

} // namespace burraco
