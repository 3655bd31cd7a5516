/*
 * Drives the opening cover by taps on a simulated screen and checks what leads away from it, back
 * to it and out of the app. The tests press controls by label or name, then read the table, its
 * pages or the count of times the app was left. A second Start within a test acts as a restart on
 * the same device, so what holds after it must have come from stored files and preferences.
 */
#include "App/AppTest.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Device/Await.h"
#include "Support/Main/LogCapture.h"

namespace burraco {
namespace {

struct Cover : AppTest {
    // Must be set before the first Start, or the coach's welcome would open after Play and break
    // the checks that no page is open.
    Cover() { app.device.preferences.SetInt("coach-welcome-v1", 1); }

    bool ShowsCover() const { return screen.Find("cover-guide") != nullptr; }
    void Play() {
        screen.Tap("Play");
        app.Settle();
    }
};

TEST_F(Cover, EveryPageReturnsToItUntilARoundIsStarted) {
    app.Start();
    // The round behind the cover must stand still: its stock is the same ten seconds later. A
    // newly started round has drawn less, hence the larger count after Play.
    const auto demonstration = app.Observation().stockCount;
    for (const char* page : {"cover-guide", "Rules", "Decks"}) {
        screen.Tap(page);
        EXPECT_FALSE(ShowsCover()) << page;
        app.Back();
        EXPECT_TRUE(ShowsCover()) << page;
    }
    PassTime(10);
    EXPECT_EQ(app.Observation().stockCount, demonstration);
    app.Back();
    EXPECT_EQ(app.timesLeft, 1);

    Play();
    EXPECT_FALSE(Table().pages.IsOpen());
    EXPECT_GT(app.Observation().stockCount, demonstration);
}

TEST_F(Cover, ItsLanguageAndDeckAreKept) {
    app.Start();
    screen.Tap("Decks");
    EXPECT_TRUE(screen.Find("Back"));
    screen.Tap("Venice");
    screen.Tap("Lingua · Language");
    screen.Tap("Español");

    app.Start();
    EXPECT_TRUE(screen.Find("Jugar"));
    EXPECT_EQ(Table().art.Deck(), "venezia");
}

TEST_F(Cover, BackStepsThroughTheAccountPagesAndOutOfThem) {
    app.device.files.Write(app.device.folder / "account-preview", "");
    app.Start();
    Play();
    screen.Tap("Options");
    screen.Tap("Sign in or create an account");
    screen.Tap("Sign in with your email");
    app.Back();
    EXPECT_TRUE(screen.Find("Continue as a guest"));
    // This Back closes the pages altogether; it does not return to Options, through which the
    // sign-in page was reached.
    app.Back();
    EXPECT_FALSE(Table().pages.IsOpen());
    EXPECT_EQ(app.timesLeft, 0);
}

TEST_F(Cover, ADownloadedDeckIsPlayedOfflineAndADamagedOneGivesWay) {
    TestStore store;
    store.Publish(1, {TestPack::FromArtwork("kyoto", "olimpo")});
    app.storeTrust = store.Trust();
    app.http = &store.Client();
    app.Start();
    screen.Tap("Decks");
    WaitUntil([&] { return screen.Shows("Download and try"); });
    screen.Tap(screen.Texts().filter("Download and try").at(0));
    WaitUntil([&] { return screen.Shows("Use this deck"); });
    screen.Tap("Use this deck");

    // With no client and no network, the deck can come only from its installed files.
    app.http = nullptr;
    app.device.network.Set(NetworkKind::Unavailable);
    app.Start();
    Play();
    EXPECT_EQ(Table().art.Deck(), "kyoto");

    const LogCapture log;
    app.device.files.Write(app.Services().decks.TryGetInstall("kyoto")->PathOf("king_of_hearts"), "altered");
    app.Start();
    Play();
    EXPECT_EQ(Table().art.Deck(), DeckCatalog::Jumbo);
    EXPECT_FALSE(Table().pages.IsOpen());
}

} // namespace
} // namespace burraco
