/*
 * Checks the deck pack cache on a real temporary folder. The fixture publishes two versions of one
 * deck and installs them through a lease, an archive written into the leased place, and the
 * installer. The cache works through a file system that can fail on demand and journals what it
 * did, while the tests prepare and inspect files through a plain one. Most outcomes are read back
 * as the marker digest of the version that still verifies. The final test leaves the cache aside
 * and audits a publisher's folder.
 */
#include "DeckStore/DeckPackInstaller.h"
#include "DeckStore/DeckStorePublishAudit.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Device/FailingFileSystem.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Mode = FailingFileSystem::Mode;

const std::string Kyoto = "kyoto";

struct Cache : testing::Test {
    /// A published version of the deck, with all that installing it takes.
    struct Edition {
        DeckStoreEntry entry;
        QByteArray proof;
        QByteArray archive;
    };

    // The proof and archive are copied out at once, because the next edition is read from the same
    // two file names.
    Edition Publish(const QByteArray& name) {
        const DeckStoreEntry entry = store.Publish(1, {TestPack::Hollow(Kyoto, name)}).decks[0];
        return {entry, store.File("catalog.json"), store.File("kyoto.zip")};
    }

    // Makes another cache over the same folder and file system, as a restart of the game would.
    // Anything the earlier cache held only in memory, such as its leases, is unknown to the new
    // one.
    DeckPackCache Start() {
        return {files, folder / "cache", store.Trust(), [](auto) {}};
    }

    // The archive goes through disk instead of files, so writing it neither uses up an operation
    // counted for a failure nor shows in the journal. The lease ends on return, which lets the
    // next call lease the deck again.
    DeckStoreFailure Install(const Edition& edition, std::stop_token cancel = {},
                             const DeckPackInstaller::Progress& progress = {}) {
        const auto [failure, lease] = cache.TryBeginInstall(Kyoto);
        if (!lease) return failure;
        disk.Write(lease->ArchivePath(), edition.archive);
        return DeckPackInstaller::Install(edition.entry, edition.proof, cache, *lease, cancel, progress).failure;
    }

    /// The temporary files anywhere in the cache.
    std::vector<Path> Temporaries() {
        std::vector<Path> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache.Root())) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(entry.path());
        }
        return found;
    }

    // Gives "none" both when nothing is installed and when an install exists but fails its full
    // verification.
    std::string VersionInUse() {
        const auto install = cache.TryGetInstall(Kyoto);
        return install && install->VerifyAll() ? install->MarkerSha256() : "none";
    }

    TestStore store;
    TempFolder folder;
    DiskFileSystem disk;
    FailingFileSystem files;
    // Start() reads files, folder and store, so those members must be declared above this one.
    DeckPackCache cache = Start();
    const Edition first = Publish("first");
    const Edition second = Publish("second");
};

struct FailingDisk : Cache, testing::WithParamInterface<std::tuple<Mode, int>> {
    /// Each case takes every so many operations, which keeps it short.
    static constexpr int Stride = 4;
};

TEST_P(FailingDisk, LeavesTheOldDeckOrTheNewWhicheverOperationFails) {
    const auto [mode, start] = GetParam();
    ASSERT_EQ(Install(first), DeckStoreFailure::None);
    // The first round always runs. After that the loop goes on while the chosen operation was
    // reached, and ends once nth is larger than the number of operations performed. This reads
    // HasFailed() after Heal(), so healing must not clear it.
    for (int nth = start; nth == start || files.HasFailed(); nth += Stride) {
        files.Fail(nth, mode);
        const DeckStoreFailure failure = Install(second);
        // Cleaning and checking need a working disk, or they would fail for the injected reason
        // too.
        files.Heal();

        cache.CleanStaging();
        const bool installed = failure == DeckStoreFailure::None;
        ASSERT_EQ(VersionInUse(), (installed ? second : first).entry.markerSha256) << nth;
        // A failing disk must not be reported as a bad pack.
        ASSERT_NE(failure, DeckStoreFailure::Corrupt) << nth;
        ASSERT_THAT(disk.List(cache.Root() / "staging"), IsEmpty()) << nth;
        ASSERT_THAT(Temporaries(), IsEmpty()) << nth;
        // Puts the first edition back, so the next round again has an old deck to lose.
        if (installed) Install(first);
        cache.PruneOldVersions(Kyoto);
    }
}

INSTANTIATE_TEST_SUITE_P(Cache, FailingDisk,
                         testing::Combine(testing::Values(Mode::Once, Mode::FromThenOn),
                                          testing::Range(1, FailingDisk::Stride + 1)));

TEST_F(Cache, EveryFileOfAVersionReachesTheDiskBeforeItGoesLive) {
    using Kind = FailingFileSystem::Landmark::Kind;
    ASSERT_EQ(Install(first), DeckStoreFailure::None);
    const auto journal = files.Journal();
    const Path version = cache.TryGetInstall(Kyoto)->Folder();
    // Gives the position of the first matching landmark at or after from, or the journal's size if
    // there is none. A missing event therefore ranks last, and a chain of "less than" checks
    // ending in a position known to exist proves that each event in it took place.
    const auto at = [&](Kind kind, const std::function<bool(const Path&)>& matches, std::ptrdiff_t from = 0) {
        const auto found = std::ranges::find_if(journal.begin() + from, journal.end(), [&](const auto& landmark) {
            return landmark.kind == kind && matches(landmark.path);
        });
        return found - journal.begin();
    };
    const auto is = [](const Path& wanted) { return [wanted](const Path& path) { return path == wanted; }; };

    const auto inPlace = at(Kind::Moved, is(version));
    const auto live = at(Kind::Moved, is(version.parent_path() / "current"));
    // Anchors the chain: the checks below lead up to live, so none of their events can be missing.
    ASSERT_LT(live, std::ssize(journal));
    // The files are flushed in a folder named "content" before that folder is moved into place, so
    // the path is taken from the journal. If no such flush was recorded, at() throws.
    const Path content =
        journal.at(at(Kind::FileFlushed, [](const Path& path) { return path.parent_path().filename() == "content"; }))
            .path.parent_path();
    const std::vector<FolderEntry> written = disk.List(version);
    // The archive brings 66 entries, and the signed catalogue kept beside them makes 67.
    ASSERT_EQ(written.size(), 67u);
    for (const FolderEntry& entry : written) {
        EXPECT_LT(at(Kind::FileFlushed, is(content / entry.path.filename())), at(Kind::FolderFlushed, is(content)))
            << entry.path;
    }
    EXPECT_LT(at(Kind::FolderFlushed, is(content)), inPlace);
    // The version's new name must be on disk before "current" is moved into place, or a power cut
    // could leave "current" naming a version that is gone.
    EXPECT_LT(inPlace, at(Kind::FolderFlushed, is(version.parent_path())));
    EXPECT_LT(at(Kind::FolderFlushed, is(version.parent_path())), live);

    // A folder that a power cut could take away would take the version with it.
    for (const Path& made : {cache.Root(), cache.Root() / "packs", version.parent_path()}) {
        const auto madeAt = at(Kind::FolderMade, is(made));
        // The search begins at madeAt because the parent may have been flushed earlier, before it
        // held this folder.
        const auto named = at(Kind::FolderFlushed, is(made.parent_path()), madeAt);
        // Joining an empty name adds a trailing separator, so neither the folder itself nor a
        // sibling whose name merely begins the same way is matched.
        const auto firstInside =
            std::ranges::find_if(
                journal,
                [&](const auto& landmark) { return landmark.path.native().starts_with((made / "").native()); }) -
            journal.begin();
        EXPECT_LT(madeAt, named) << made;
        EXPECT_LT(named, firstInside) << made;
    }
}

TEST_F(Cache, AStartRemovesWhatInterruptedWritesLeft) {
    Install(first);
    const Path deck = cache.DeckFolder(Kyoto);
    const std::string guid(32, 'e');
    const Path left[] = {deck / ("current.tmp-" + guid), cache.Root() / ("catalog.json.tmp-" + guid),
                         cache.Root() / "previews" / ("a.png.tmp-" + guid)};
    // Near misses: no suffix, 33 characters where 32 are expected, and a short suffix. Names like
    // these may belong to someone else and must stay.
    const Path kept[] = {deck / "current.tmp-", deck / ("current.tmp-" + guid + "0"), cache.Root() / "notes.tmp-x"};
    disk.CreateFolders(cache.Root() / "previews");
    for (const Path& path : left) disk.Write(path, "half");
    for (const Path& path : kept) disk.Write(path, "mine");

    // The count covers staging folders, not the temporary files, so it is 0 although three of
    // those go.
    EXPECT_EQ(Start().CleanStaging(), 0);
    for (const Path& path : left) EXPECT_FALSE(disk.Exists(path)) << path;
    for (const Path& path : kept) EXPECT_TRUE(disk.Exists(path)) << path;
    EXPECT_EQ(VersionInUse(), first.entry.markerSha256);

    const auto lease = cache.TryBeginInstall(Kyoto).lease;
    disk.Write(left[0], "being written");
    cache.CleanStaging();
    EXPECT_TRUE(disk.Exists(left[0])) << "a deck being installed is left alone";
}

TEST_F(Cache, CancellingInMidExtractionKeepsThePreviousVersion) {
    Install(first);
    std::stop_source cancel;
    // The stop is requested from inside the progress callback, so the installer meets it with part
    // of the archive already unpacked.
    const auto stopHalfWay = [&](float fraction) {
        if (fraction > 0.5) cancel.request_stop();
    };
    EXPECT_EQ(Install(second, cancel.get_token(), stopHalfWay), DeckStoreFailure::Cancelled);
    EXPECT_EQ(VersionInUse(), first.entry.markerSha256);
}

// The entry and the archive belong together here; only the signed catalogue is from the other
// edition.
TEST_F(Cache, AProofForAnotherVersionInstallsNothing) {
    EXPECT_EQ(Install({second.entry, first.proof, second.archive}), DeckStoreFailure::Catalog);
    EXPECT_EQ(VersionInUse(), "none");
}

TEST_F(Cache, AVersionAlteredOnDiskIsNotUsedAndInstallingAgainRepairsIt) {
    Install(first);
    const Path version = cache.TryGetInstall(Kyoto)->Folder();
    // Each row spoils one thing: a picture, the marker, the signed catalogue, or the spelling of
    // the digest in "current". The marker and catalogue come from the second edition, so they are
    // well formed but belong elsewhere.
    const std::pair<Path, QByteArray> alterations[] = {
        {version / "red_joker.png", "other"},
        {version / "pack-ready.txt", TestPack::Hollow(Kyoto, "second").Marker()},
        {version / "signed-catalog.json", second.proof},
        {version.parent_path() / "current", QByteArray::fromStdString(first.entry.markerSha256).toUpper()},
    };
    for (const auto& [path, content] : alterations) {
        disk.Write(path, content);
        EXPECT_EQ(VersionInUse(), "none") << path;
        Install(first);
        EXPECT_EQ(VersionInUse(), first.entry.markerSha256) << path;
    }
    // Only the version folder and "current" are left, so repeated repairs pile up no copies.
    EXPECT_EQ(disk.List(version.parent_path()).size(), 2u);
}

TEST_F(Cache, ALeaseShieldsItsDeckAndItsStagingFolder) {
    Install(first);
    auto lease = cache.TryBeginInstall(Kyoto).lease;
    EXPECT_EQ(cache.TryBeginInstall(Kyoto).failure, DeckStoreFailure::Busy);
    EXPECT_FALSE(cache.Remove(Kyoto));
    EXPECT_EQ(cache.CleanStaging(), 0);
    // Leases live in the cache object. A fresh cache knows of none and clears the one staging
    // folder that the first cache had just spared.
    EXPECT_EQ(Start().CleanStaging(), 1);
    lease.reset();
    EXPECT_TRUE(cache.Remove(Kyoto));
    EXPECT_EQ(cache.TryBeginInstall("../kyoto").failure, DeckStoreFailure::Catalog);
}

TEST_F(Cache, NothingOutsideItIsEverDeleted) {
    const Path outside = folder / "outside";
    disk.CreateFolders(outside / "folder");
    disk.CreateFolders(cache.Root() / "packs");
    // With a real digest in "current", the linked folder looks like an installed deck to code that
    // follows the link.
    disk.Write(outside / "current", first.entry.markerSha256);
    for (const char* link : {"staging", "previews", "packs/deck-kyoto"}) {
        std::filesystem::create_directory_symlink(outside, cache.Root() / link);
    }

    cache.CleanStaging();
    cache.PrunePreviews({});
    cache.PruneOldVersions(Kyoto);
    EXPECT_TRUE(cache.Remove(Kyoto));
    const DeckCacheFiles confined(files, cache.Root());
    // Both paths begin with the root's own text, yet one leads out of it and the other names the
    // root itself. Neither may be deleted.
    EXPECT_FALSE(confined.DeleteInside(cache.Root(), cache.Root() / ".." / "outside"));
    EXPECT_FALSE(confined.DeleteInside(cache.Root(), cache.Root() / "."));
    EXPECT_EQ(disk.List(outside).size(), 2u);
}

TEST(PublishAudit, PassesASoundFolderAndListsEveryProblemOfAnother) {
    TestStore store;
    DiskFileSystem disk;
    const auto audit = [&] { return DeckStorePublishAudit::Audit(disk, store.Folder(), store.Trust()); };
    EXPECT_THAT(audit(), ElementsAre("catalog.json is missing"));

    const auto catalog = store.Publish(1, {TestPack::FromArtwork(Kyoto, "olimpo"), TestPack::Hollow("fes")});
    EXPECT_THAT(audit(), IsEmpty());

    disk.Remove(store.Folder() / "kyoto.png");
    // Two bytes replace two, so the size still fits and only the digest can tell. With the preview
    // gone as well, the audit has to carry on past its first finding.
    store.SetFile("kyoto.zip", store.File("kyoto.zip").replace(100, 2, "xx"));
    EXPECT_THAT(audit(), ElementsAre("kyoto preview: " + catalog.decks[0].previewUrl + " is not in the folder",
                                     "kyoto pack: Corrupt: the archive does not match its digest"));
}

} // namespace
} // namespace burraco
