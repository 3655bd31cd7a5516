/*
 * Runs the deck store service against a test store on a fake device. The service does the work,
 * while the runtime holds what outlives it: the catalogue, the status of each deck and the cache.
 * Tests start a refresh or download, wait for it to settle, then check the status, the staging
 * folder and the installed version. Replies are altered through the store's tamper hook, or given
 * by hand when the fixture is restarted on the device's own HTTP fake. The last test covers the
 * transfer policy, which numbers its permits across the whole process.
 */
#include "DeckStore/DeckStoreService.h"
#include "Platform/FrameLoop.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Device/Await.h"
#include "Support/Device/FakeDevice.h"
#include "Support/Main/LogCapture.h"

#include <gmock/gmock.h>

#include <numeric>
#include <thread>

namespace burraco {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using Failure = DeckStoreFailure;
using Manner = ServedReply::Manner;
using Phase = DeckDownloadPhase;
using Refresh = DeckStoreService::Refresh;

const std::string Kyoto = "kyoto";

struct Store : testing::Test {
    Store() { Restart(store.Client()); }

    // The service holds a reference to the runtime, so it must go before the runtime is replaced.
    // The device and its files stay, which makes this a restart of the app with its storage
    // intact.
    void Restart(HttpClient& client) {
        service.reset();
        runtime.emplace(device.Get(client), store.Trust());
        service.emplace(device.Get(client), *runtime);
    }

    Failure RefreshNow() {
        service->RefreshCatalog(Refresh::Now);
        WaitUntil([&] { return !runtime->Refreshing(); });
        return runtime->RefreshFailure();
    }

    DeckDownloadStatus Status() const { return runtime->StatusOf(Kyoto); }

    // Returns at once if the download was refused before it began, since the status is then not
    // active.
    DeckDownloadStatus Outcome() {
        WaitUntil([&] { return !Status().Active(); });
        return Status();
    }

    DeckDownloadStatus Download(MobileDataConsent consent = MobileDataConsent::NotGiven) {
        service->Download(Kyoto, consent);
        return Outcome();
    }

    // Changes only the pack's reply, so the catalogue and previews still arrive. It stays in force
    // for later downloads until tamper is set again.
    void ServePack(Manner manner) {
        store.tamper = [manner](const std::string& name, ServedReply& reply) {
            if (name == "kyoto.zip") reply.manner = manner;
        };
    }

    // Returns with nearly half the pack received, so the caller can interrupt a transfer that is
    // really under way.
    void StartStallingDownload(MobileDataConsent consent = MobileDataConsent::NotGiven) {
        RefreshNow();
        ServePack(Manner::Stalling);
        service->Download(Kyoto, consent);
        WaitUntil([&] { return Status().progress > 0.49; });
    }

    std::vector<FolderEntry> Staging() { return device.files.List(runtime->Cache().Root() / "staging"); }

    LogCapture log;
    FakeDevice device;
    TestStore store;
    // Published before the constructor's body runs, so the first runtime already has revision 5 to
    // fetch. The data is kept to recognise the first installed version later.
    DeckStoreCatalogData published = store.Publish(5, {TestPack::Hollow(Kyoto)});
    std::optional<DeckStoreRuntime> runtime;
    // Declared after the runtime so that it is destroyed before it.
    std::optional<DeckStoreService> service;
};

TEST_F(Store, ADownloadedDeckIsThereAfterAnOfflineRestartAndCanBeUpdated) {
    ASSERT_EQ(RefreshNow(), Failure::None);
    EXPECT_FALSE(runtime->HasInstall(Kyoto));
    ASSERT_EQ(Download(), (DeckDownloadStatus{Phase::Installed, 1}));
    EXPECT_THAT(Staging(), IsEmpty());

    Restart(store.Client());
    device.network.Set(NetworkKind::Unavailable);
    EXPECT_EQ(RefreshNow(), Failure::Offline);
    // The refresh failed, so revision 5 can only have come from the catalogue saved on the device.
    EXPECT_EQ(runtime->Catalog().StoreRevision(), 5);
    EXPECT_TRUE(runtime->TryGetInstall(Kyoto)->VerifyAll());

    device.network.Set(NetworkKind::LocalArea);
    store.Publish(6, {TestPack::Hollow(Kyoto, "second")});
    RefreshNow();
    EXPECT_TRUE(runtime->UpdateAvailable(*runtime->Catalog().Find(Kyoto)));
    Download();
    EXPECT_FALSE(runtime->UpdateAvailable(*runtime->Catalog().Find(Kyoto)));

    // Reporting damage deletes the deck's folder and returns its status to the default, as if it
    // had never been downloaded.
    runtime->ReportDamaged(Kyoto);
    EXPECT_EQ(Status(), DeckDownloadStatus());
    EXPECT_FALSE(device.files.Exists(runtime->Cache().DeckFolder(Kyoto)));
}

TEST_F(Store, ABadCatalogueChangesNothing) {
    RefreshNow();
    // Revision 9 is properly signed and newer than 5, so it would be adopted if it arrived intact.
    // The rows that use it therefore fail only for the way it is altered or served.
    const QByteArray newer = store.Envelope(TestStore::Payload({9}));
    // The older revision is the one case without a failure: its signature is good, but 4 is below
    // the 5 already held, so it is passed over. A body cut off counts as a lost connection, while
    // a wrong status or an endless body is blamed on the server.
    const std::tuple<const char*, ServedReply, Failure> attacks[] = {
        {"another key",
         {200, TestStore(TestStore::Signer::Stranger).Envelope(TestStore::Payload({9}))},
         Failure::Catalog},
        {"another key id", {200, QByteArray(newer).replace("0123456789", "9876543210")}, Failure::Catalog},
        {"an older revision", {200, store.Envelope(TestStore::Payload({4}))}, Failure::None},
        {"an endless body", {200, newer, {}, Manner::Endless}, Failure::Server},
        {"a body cut off", {200, newer, {}, Manner::CutOff}, Failure::Offline},
        {"a redirect", {302, newer, {{"Location", store.Trust().CatalogUrl()}}}, Failure::Server},
        {"partial content", {206, newer}, Failure::Server},
    };
    for (const auto& [name, served, failure] : attacks) {
        // The reply is copied into the hook, which stays in the store after this round's row is
        // gone.
        store.tamper = [forged = served](const std::string&, ServedReply& reply) { reply = forged; };
        EXPECT_EQ(RefreshNow(), failure) << name;
        EXPECT_EQ(runtime->Catalog().StoreRevision(), 5) << name;
        // The saved copy must be untouched too, or the next start would load what this refresh
        // refused.
        EXPECT_EQ(runtime->Cache().TryLoadCatalog(), store.File("catalog.json")) << name;
    }
}

struct Attack {
    // Text that must appear in the log, which tells apart refusals that share one failure code.
    std::string detail;
    /// Before the catalogue is signed, as by a publisher who was tricked.
    std::function<void(TestPack&)> onPack;
    /// Afterwards, as by the server.
    std::function<void(ServedReply&)> onReply;
    Failure failure = Failure::Corrupt;
};

// Seals the pack again after swapping the picture, so the marker's digest fits and the check of
// the picture itself is reached.
std::function<void(TestPack&)> WithPicture(QByteArray png) {
    return [png](TestPack& pack) {
        pack.Find("red_joker.png").content = png;
        pack.Seal();
    };
}

// Changes made before publishing are covered by the signed digest, so those packs pass the digest
// check and must be caught by a later one. Changes to the reply come after signing and are caught
// on arrival.
std::vector<Attack> PackAttacks() {
    const auto declareAll = [](TestPack& pack) {
        // Each size is below the limit for one file, which lies at 8,388,608, but 65 times
        // 8,000,000 is 520,000,000 bytes, so it is the total that is refused.
        for (int index = 0; index < 65; ++index) pack.items[index].declaredSize = 8'000'000;
    };
    const auto forAnotherDeck = [](TestPack& pack) { pack.items = TestPack::Hollow("fes").items; };
    return {
        {"has 67 entries, expected 66",
         [](TestPack& pack) {
             // One entry more than the 66 a pack must have; the count is refused whatever the
             // extra entry is.
             pack.items.push_back({"folder/", "x"});
         }},
        {"unexpected entry '../back@2x.png'", [](TestPack& pack) { pack.items[0].name = "../back@2x.png"; }},
        {"lists back@2x.png twice", [](TestPack& pack) { pack.items[1] = pack.items[0]; }},
        {"back@2x.png declares 8388609 bytes", [](TestPack& pack) { pack.items[0].declaredSize = 8'388'609; }},
        {"the archive would unpack to", declareAll},
        {"back@2x.png: longer than declared", [](TestPack& pack) { pack.items[0].declaredSize = 20; }},
        {"back@2x.png: shorter than declared", [](TestPack& pack) { pack.items[0].declaredSize = 2000; }},
        {"the archive is damaged", [](TestPack& pack) { pack.items[0].method = 12; }},
        {"the archive uses something unsupported", [](TestPack& pack) { pack.items[0].method = 6; }},
        {"the marker is for deck 'fes'", forAnotherDeck},
        {"back@2x.png: does not match the marker", [](TestPack& pack) { pack.items[0].content[40] = '!'; }},
        {"red_joker.png: is 768x1117, expected 768x1116", WithPicture(HollowPng({768, 1117}))},
        {"red_joker.png: the PNG does not end with its closing chunk", WithPicture(HollowPng({768, 1116}) + "x")},
        {"the archive does not match its digest", {}, [](ServedReply& reply) { reply.body[60] ^= 1; }},
        {"", {}, [](ServedReply& reply) { reply.body = TestPack::Hollow("fes").Archive(); }},
        {"", {}, [](ServedReply& reply) { reply.body.chop(1); }},
        {"", {}, [](ServedReply& reply) { reply.manner = Manner::Endless; }},
        {"", {}, [](ServedReply& reply) { reply.manner = Manner::CutOff; }, Failure::Offline},
        {"",
         {},
         [](ServedReply& reply) {
             // A redirect is not followed, even to another pack of the same store.
             reply = {302, "", {{"Location", "fes.zip"}}};
         },
         Failure::Server},
    };
}

TEST_F(Store, ABadPackIsRefusedAndTheInstalledDeckStays) {
    RefreshNow();
    Download();
    // Starts at the installed revision and is raised before use, so the first pack is published as
    // 6. Each round needs a higher number than the last for its catalogue to be adopted.
    for (std::int64_t revision = 5; const Attack& attack : PackAttacks()) {
        // This line also advances the revision; without it every round would publish revision 5
        // again.
        SCOPED_TRACE(++revision);
        TestPack pack = TestPack::Hollow(Kyoto, "second");
        if (attack.onPack) attack.onPack(pack);
        store.Publish(revision, {pack});
        store.tamper = [&](const std::string& name, ServedReply& reply) {
            if (name == "kyoto.zip" && attack.onReply) attack.onReply(reply);
        };

        // A capture for this round alone, so a message from an earlier round cannot satisfy the
        // check.
        const LogCapture complaints;
        ASSERT_EQ(RefreshNow(), Failure::None);
        EXPECT_EQ(Download(), DeckDownloadStatus::Failed(attack.failure));
        EXPECT_THAT(complaints.Text(), HasSubstr(attack.detail));
        const auto install = runtime->Cache().TryGetInstall(Kyoto);
        // Still the very first version, by its digest, and still complete on disk.
        EXPECT_TRUE(install && install->MarkerSha256() == published.decks[0].markerSha256 && install->VerifyAll());
        EXPECT_THAT(Staging(), IsEmpty());
    }
}

TEST_F(Store, AStallEndsTheDownloadButTimeSpentPausedDoesNotCount) {
    StartStallingDownload();
    FrameLoop::Current().SetPaused(true);
    // Far longer than the stall limit, so the download would end here if paused time counted.
    PassTime(600);
    FrameLoop::Current().SetPaused(false);
    // The limit is 30 seconds without data: 29.9 leaves the download running, and 0.2 more makes
    // 30.1 and ends it.
    PassTime(29.9);
    EXPECT_TRUE(Status().Active());
    PassTime(0.2);
    EXPECT_EQ(Status(), DeckDownloadStatus::Failed(Failure::Offline));
    EXPECT_THAT(Staging(), IsEmpty());
}

TEST_F(Store, MobileDataIsUsedOnlyWithConsent) {
    // No catalogue has been fetched yet, so the deck is unknown and the download fails before
    // anything is requested.
    EXPECT_EQ(Download(), DeckDownloadStatus::Failed(Failure::Catalog));
    StartStallingDownload();
    // The network changes in the middle of a transfer that began without consent, which must stop
    // it and not merely block the next one.
    device.network.Set(NetworkKind::MobileData);
    EXPECT_EQ(Outcome(), DeckDownloadStatus::Failed(Failure::MobileData));

    // Serves whole packs again, so the next refusal is due to the missing consent and not to a
    // stall.
    store.tamper = {};
    EXPECT_EQ(Download(), DeckDownloadStatus::Failed(Failure::MobileData));
    EXPECT_EQ(Download(MobileDataConsent::Given).phase, Phase::Installed);
}

TEST_F(Store, CancellingOrAFullDiskLeavesNothingBehind) {
    StartStallingDownload();
    // Asking again for a deck already on its way must not start a second download, hence the
    // single staging folder.
    service->Download(Kyoto, MobileDataConsent::NotGiven);
    EXPECT_EQ(Staging().size(), 1u);
    service->Cancel(Kyoto);
    EXPECT_EQ(Outcome(), DeckDownloadStatus{Phase::Cancelled});

    store.tamper = {};
    // Saving the preview uses the same file system. If it were still pending, it could take the
    // one failure meant for the installation.
    WaitUntil([&] { return runtime->HasPreview(*runtime->Catalog().Find(Kyoto)); });
    service->Download(Kyoto, MobileDataConsent::NotGiven);
    device.files.Fail(1);
    EXPECT_EQ(Outcome(), DeckDownloadStatus::Failed(Failure::Disk));
    EXPECT_THAT(Staging(), IsEmpty());
}

TEST_F(Store, TeardownWaitsForTheInstallerBeforeItClearsUp) {
    store.Publish(6, {TestPack::Hollow(Kyoto, QByteArray(50'000, 'x'))});
    RefreshNow();
    service->Download(Kyoto, MobileDataConsent::NotGiven);
    // Once the phase has moved on from Downloading, the installer is at work, and the service is
    // destroyed in the middle of that.
    WaitUntil([&] { return Status().phase != Phase::Downloading; });
    service.reset();
    PassTime(0);

    EXPECT_EQ(Status(), DeckDownloadStatus{Phase::Cancelled});
    EXPECT_THAT(Staging(), IsEmpty());
    // The lease must have been given back, or the deck could not be installed again by a later
    // service.
    EXPECT_FALSE(runtime->Cache().IsBusy(Kyoto));
}

TEST_F(Store, AnUnforcedRefreshWaitsLongerAfterASuccessThanAfterAFailure) {
    Restart(device.http);
    // Time adds up over the calls. The result tells whether a refresh is in flight, so a true one
    // has to be answered by hand before the next call means anything.
    const auto refreshesAfter = [&](double seconds) {
        PassTime(seconds);
        service->RefreshCatalog(Refresh::WhenDue);
        return runtime->Refreshing();
    };
    EXPECT_TRUE(refreshesAfter(0));
    EXPECT_EQ(device.http.requests[0].url.query(), "t=1791138125");
    device.http.Answer(500);
    EXPECT_FALSE(refreshesAfter(29));
    // 29 and 1.1 seconds make 30.1, past the 30-second wait that follows a failure.
    EXPECT_TRUE(refreshesAfter(1.1));
    device.http.Answer(200, store.Envelope(TestStore::Payload({1})));
    EXPECT_FALSE(refreshesAfter(119));
    // After a success the wait is 120 seconds: 119 is too early, 120.1 is enough.
    EXPECT_TRUE(refreshesAfter(1.1));
}

// The exception must end the refresh as a failure. If it left the refresh marked as running,
// RefreshNow() would not see it finish.
TEST_F(Store, AnErrorInsideARefreshIsAFailure) {
    Restart(device.http);
    device.http.responder = [](const HttpRequest&) -> HttpResponse { throw std::runtime_error("broken"); };
    EXPECT_EQ(RefreshNow(), Failure::Server);
}

TEST_F(Store, PreviewsComeTwoAtATimeAndAreVerified) {
    Restart(device.http);
    std::vector<TestPack> packs;
    for (const char* id : {"kyoto", "jaipur", "oaxaca", "fes", "lisboa"}) packs.push_back(TestPack::Hollow(id));
    store.Publish(6, packs);
    service->RefreshCatalog(Refresh::Now);
    device.http.Answer(200, store.File("catalog.json"));
    EXPECT_EQ(device.http.OpenCount(), 2u);

    device.http.Answer(200, packs[0].preview);
    // The replacement has the same length, so the digest is what gives the altered preview away.
    device.http.Answer(200, QByteArray(packs[1].preview).replace("first", "false"));
    EXPECT_TRUE(log.Contains("Deck preview jaipur refused: the preview does not match its digest"));
    // By now the third and fourth previews are open. Losing the connection on one drops the
    // waiting fifth, so the 404 for the other opens nothing new.
    device.http.BreakConnection();
    device.http.Answer(404);
    EXPECT_EQ(device.http.OpenCount(), 0u) << "a lost connection empties the queue";
    // Only the kyoto preview arrived intact and was kept.
    EXPECT_EQ(device.files.List(runtime->Cache().Root() / "previews").size(), 1u);

    service->RefreshCatalog(Refresh::Now);
    device.http.Answer(200, store.Envelope(TestStore::Payload({7})));
    EXPECT_THAT(device.files.List(runtime->Cache().Root() / "previews"), IsEmpty());
}

TEST_F(Store, ProgressInSmallStepsIsStillAnnouncedEvenPastAListenerThatThrows) {
    int announcements = 0;
    const auto broken = runtime->OnChanged([](const auto&) { throw std::runtime_error("broken"); });
    // Subscribed after the listener that throws, so it would hear nothing if that exception cut
    // the announcement short.
    const auto counter = runtime->OnChanged([&](const auto&) { ++announcements; });
    // 1001 steps of a tenth of a percent should give about one announcement per whole percent, at
    // most 101 for 0 to 100. Comparing each step only with the one before it would find every
    // change too small and announce nothing.
    for (int step = 0; step <= 1000; ++step) runtime->SetStatus(Kyoto, {Phase::Downloading, step / 1000.f});
    EXPECT_THAT(announcements, testing::AllOf(testing::Ge(90), testing::Le(101)));
}

TEST_F(Store, ListenersComeAndGoFromAnyThreadWhileTheMainThreadAnnounces) {
    int heard = 0;
    const auto kept = runtime->OnChanged([&](const auto&) { ++heard; });
    std::atomic<int> reached = 0, finished = 0;
    // Declared after the counter its listeners write to, so the subscriptions are gone before the
    // counter is.
    std::vector<Subscription> lasts(4);
    {
        std::vector<std::jthread> threads;
        for (Subscription& last : lasts) {
            threads.emplace_back([&] {
                // Assigning to last drops the previous subscription, so each thread adds and
                // removes listeners the whole time and ends with exactly one.
                for (int i = 0; i < 2000; ++i) last = runtime->OnChanged([&](const auto&) { ++reached; });
                ++finished;
            });
        }
        while (finished < std::ssize(lasts)) runtime->Raise(Kyoto);
    }
    // The threads were joined at the end of the block above. From here one announcement must reach
    // the four remaining listeners once each, and the lasting one as well.
    reached = 0;
    const int before = heard;
    runtime->Raise();
    EXPECT_EQ(reached, 4);
    EXPECT_EQ(heard, before + 1);
}

TEST(DeckTransferPolicy, NumbersAPermitForEachDownloadThatMayGoAndForNoOther) {
    using Start = DeckTransferStart;
    using enum MobileDataConsent;
    // Other tests in the process may have had permits, so the numbers count from one taken here.
    const std::int64_t earlier = DeckTransferPolicy::Begin(Kyoto, NetworkKind::LocalArea, NotGiven).permit->Request();
    EXPECT_GE(earlier, 1);
    // Consent does not help without a connection. Neither this refusal nor the question below may
    // use up a number, which the permits at earlier + 1 and earlier + 2 confirm.
    EXPECT_EQ(DeckTransferPolicy::Begin(Kyoto, NetworkKind::Unavailable, Given).start, Start::NoConnection);
    const DeckTransferAdmission asking = DeckTransferPolicy::Begin(Kyoto, NetworkKind::MobileData, NotGiven);
    EXPECT_EQ(asking.start, Start::AskMobileData);
    EXPECT_FALSE(asking.permit);

    const DeckTransferAdmission first = DeckTransferPolicy::Begin(Kyoto, NetworkKind::LocalArea, NotGiven);
    const DeckTransferAdmission second = DeckTransferPolicy::Begin("fes", NetworkKind::MobileData, Given);
    ASSERT_TRUE(first.permit && second.permit);
    EXPECT_EQ(first.start, Start::Go);
    const auto fields = [](const DeckTransferPermit& permit) {
        return std::tuple(permit.DeckId(), permit.Request(), permit.MobileDataConsented());
    };
    EXPECT_EQ(fields(*first.permit), std::tuple(Kyoto, earlier + 1, false));
    EXPECT_EQ(fields(*second.permit), std::tuple("fes", earlier + 2, true));
    // The watch goes by the consent recorded in the permit, so the same change of network stops
    // one download and lets the other go on.
    EXPECT_EQ(DeckTransferPolicy::Watch(*first.permit, NetworkKind::MobileData), DeckTransferWatch::StopForMobileData);
    EXPECT_EQ(DeckTransferPolicy::Watch(*second.permit, NetworkKind::MobileData), DeckTransferWatch::Continue);

    std::vector<std::int64_t> requests(4 * 1000);
    {
        std::vector<std::jthread> threads;
        // Each thread fills its own 1000 places, so the vector needs no lock.
        for (std::size_t start = 0; start < requests.size(); start += 1000) {
            threads.emplace_back([&requests, start] {
                for (std::size_t i = start; i < start + 1000; ++i)
                    requests[i] = DeckTransferPolicy::Begin(Kyoto, NetworkKind::LocalArea, NotGiven).permit->Request();
            });
        }
    }
    std::ranges::sort(requests);
    std::vector<std::int64_t> expected(requests.size());
    // Two numbers are already taken since earlier, so the 4000 permits must run from earlier + 3
    // without a gap or a repeat.
    std::iota(expected.begin(), expected.end(), earlier + 3);
    EXPECT_EQ(requests, expected);
}

} // namespace
} // namespace burraco
