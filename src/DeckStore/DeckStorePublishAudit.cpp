/*
 * Checks a local deck folder by taking each catalogue entry through the steps a device would take.
 * A catalogue that is missing, too large or refused ends the audit with that one problem, since
 * there is no deck list to follow. After that, problems are gathered deck by deck, so one run
 * reports them together. Packs are installed into a temporary cache that goes away with the
 * `Auditor`.
 */
#include "DeckStore/DeckStorePublishAudit.h"

#include "DeckStore/DeckPackInstaller.h"
#include "DeckStore/DeckPng.h"
#include "DeckStore/DeckStoreLimits.h"

namespace burraco::DeckStorePublishAudit {

namespace {

class Auditor {
public:
    // The random id gives each audit a scratch folder of its own. `files` and `trust` are kept by
    // reference and must outlive the auditor.
    Auditor(FileSystem& files, Path folder, const DeckStoreTrust& trust, QByteArray proof)
        : files_(files),
          folder_(std::move(folder)),
          trust_(trust),
          proof_(std::move(proof)),
          scratch_(files, std::filesystem::temp_directory_path() / ("deck-store-audit-" + Crypto::RandomId()), trust) {}
    // As a destructor this also runs when `Run` is left by an exception, so the unpacked decks do
    // not stay behind.
    ~Auditor() { files_.TryRemove(scratch_.Root()); }

    std::vector<std::string> Run(const DeckStoreCatalogData& catalog) {
        for (const DeckStoreEntry& entry : catalog.decks) {
            CheckPreview(entry);
            CheckPack(entry);
            // Removed after each deck, not at the end, so that unpacked packs do not pile up on
            // the disk.
            scratch_.Remove(entry.id);
        }
        return problems_;
    }

private:
    void CheckPreview(const DeckStoreEntry& entry) {
        const auto png = Served(entry.previewUrl, entry.id + " preview");
        if (!png) return;
        const Verdict verdict = DeckPreviewCheck::Verify(entry, *png);
        if (!verdict) problems_.push_back(entry.id + " preview: " + verdict.Error());
    }

    void CheckPack(const DeckStoreEntry& entry) {
        const auto archive = Served(entry.packUrl, entry.id + " pack");
        if (!archive) return;
        const auto lease = scratch_.TryBeginInstall(entry.id).lease;
        if (!lease) return problems_.push_back(entry.id + ": the audit could not start an install");

        // The served bytes go where the installer looks for a finished download. The lease lives
        // to the end of this method and so covers the installation and the check after it.
        files_.Write(lease->ArchivePath(), *archive);
        const DeckInstallResult result = DeckPackInstaller::Install(entry, proof_, scratch_, *lease);
        // A reported success is tested again through a second cache over the same root. It shares
        // no memory with `scratch_`, so it can admit the deck only from what is on the disk.
        if (result.status != DeckInstallStatus::Installed) {
            problems_.push_back(fmt::format("{} pack: {}: {}", entry.id, NameOf(result.failure), result.detail));
        } else if (!DeckPackCache(files_, scratch_.Root(), trust_).TryGetInstall(entry.id)) {
            problems_.push_back(entry.id + ": installed but not admitted by a cold start");
        }
    }

    /// What the server would send for `address`.
    std::optional<QByteArray> Served(const std::string& address, const std::string& what) {
        // Cuts off as many characters as the allowed prefix has and takes the rest as a path
        // inside the folder. The address must begin with that prefix, as only its length is used
        // here.
        const Path file = folder_ / address.substr(trust_.AllowedUrlPrefix().size());
        if (const auto size = files_.FileSize(file)) return files_.Read(file, *size);
        problems_.push_back(fmt::format("{}: {} is not in the folder", what, address));
        return std::nullopt;
    }

    FileSystem& files_;
    Path folder_;
    const DeckStoreTrust& trust_;
    QByteArray proof_;
    DeckPackCache scratch_;
    std::vector<std::string> problems_;
};

} // namespace

std::vector<std::string> Audit(FileSystem& files, const Path& folder, const DeckStoreTrust& trust) {
    using DeckStoreLimits::MaxEnvelopeBytes;
    const Path catalogFile = folder / DeckStoreTrust::CatalogFileName;
    // Asking for the size first tells a missing file from one over the limit, for which `Read`
    // gives nothing.
    if (!files.FileSize(catalogFile)) return {"catalog.json is missing"};
    const auto envelope = files.Read(catalogFile, MaxEnvelopeBytes);
    if (!envelope) return {fmt::format("catalog.json is larger than {} bytes", MaxEnvelopeBytes)};
    const auto catalog = DeckStoreCatalogParser::TryOpen(*envelope, trust);
    if (!catalog) return {"catalog.json: " + catalog.Error()};
    // The envelope goes along byte for byte, as the proof handed to the installer for each pack.
    return Auditor(files, folder, trust, *envelope).Run(*catalog);
}

} // namespace burraco::DeckStorePublishAudit
