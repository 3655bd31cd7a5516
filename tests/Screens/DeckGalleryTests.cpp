/*
 * Runs the deck gallery against a test store and follows a deck from the catalogue to the table. A
 * Run stands for one start of the app, while the device, its files and the store belong to the
 * fixture and last through several runs. Downloads and catalogues arrive in the background, so
 * tests wait for a text or a state before they go on. Network changes and altered replies bring
 * about the less happy paths.
 */
#include "DeckStore/DeckStorePublishAudit.h"
#include "DeckStore/DeckStoreService.h"
#include "Screens/Decks/DeckGalleryPanel.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Device/Await.h"
#include "Support/Locale/LanguageScope.h"
#include "Support/Main/LogCapture.h"
#include "Support/Screens/PageServices.h"
#include "Support/Ui/UiHarness.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::IsEmpty;

struct Gallery : testing::Test {
    /// One run of the app, with its gallery open.
    struct Run {
        Run(const Device& device, const DeckStoreTrust& trust, UiHarness& screen)
            : decks(device, trust),
              service(device, decks),
              page(
                  screen.Root(), screen.Width(), screen.Height(), art, service, "Table",
                  [this](const std::string& deckId) { art.SetDeck(deckId); }, [this] { page.Dispose(); }) {}

        // The order matters: the service, the art and the page are built on the members before
        // them, and the page, which uses them all, is destroyed first. The page's callbacks hold
        // this object's address, so a Run must stay where it was built.
        DeckStoreRuntime decks;
        DeckStoreService service;
        TableArt art{decks};
        DeckGalleryPanel page;
    };

    void Start() {
        // Replacing the Run ends the previous one, so a second Start is a restart on the same
        // device.
        app.emplace(device.Get(store.Client()), store.Trust(), screen);
        screen.Advance();
    }

    void WaitFor(const QString& text) {
        WaitUntil([&] { return screen.Shows(text); });
    }

    // Taps the first text that contains the words, for labels that go on with a size.
    void TapStarting(const QString& words) { screen.Tap(screen.Texts().filter(words).value(0, words)); }

    LogCapture log;
    LanguageScope language{Language::English};
    FakeDevice device;
    TestStore store;
    UiHarness screen;
    std::optional<Run> app;
};

TEST_F(Gallery, ADeckIsDownloadedPlayedOfflineAndGivenUpWhenDamaged) {
    store.Publish(1, {TestPack::FromArtwork("kyoto", "olimpo")});
    // Makes sure that the published store itself is in order before the gallery is judged by it.
    ASSERT_THAT(DeckStorePublishAudit::Audit(device.files, store.Folder(), store.Trust()), IsEmpty());
    Start();
    EXPECT_TRUE(screen.Shows("Looking for new decks…"));
    WaitUntil([&] { return app->decks.Preview("kyoto") != nullptr; });
    TapStarting("Download and try");
    WaitFor("Use this deck");
    screen.Tap("Use this deck");
    EXPECT_EQ(app->art.Deck(), "kyoto");

    device.network.Set(NetworkKind::Unavailable);
    Start();
    EXPECT_TRUE(screen.Shows("No connection.") && screen.Find("Check for decks"));
    screen.Tap("Kyoto · Edo");
    EXPECT_EQ(app->art.Card(38)->Size(), QSize(768, 1116));
    EXPECT_EQ(app->art.Deck(), "kyoto");

    device.files.Write(app->decks.TryGetInstall("kyoto")->PathOf("ace_of_clubs"), "altered");
    // The alteration comes to light when a card is asked for. A picture still comes back, but the
    // table falls back to the Jumbo deck and the altered one no longer counts as installed.
    EXPECT_TRUE(app->art.Card(0));
    EXPECT_EQ(app->art.Deck(), DeckCatalog::Jumbo);
    EXPECT_FALSE(app->art.Installed("kyoto"));
}

TEST_F(Gallery, ADownloadAsksAboutMobileDataShowsProgressAndCanBeCancelled) {
    store.Publish(1, {TestPack::Hollow("kyoto")});
    // The archive stalls on its way, so the download stays unfinished for as long as the test
    // needs it.
    store.tamper = [](const std::string& name, ServedReply& reply) {
        if (name == "kyoto.zip") reply.manner = ServedReply::Manner::Stalling;
    };
    Start();
    WaitFor("Download and try · 0.1\u00A0MB");
    device.network.Set(NetworkKind::MobileData);
    TapStarting("Download and try");
    EXPECT_TRUE(screen.Shows("You're on mobile data. This deck is 0.1\u00A0MB."));
    // Mobile data only brought up the question. Back on the local network, the same tap starts the
    // download without asking.
    device.network.Set(NetworkKind::LocalArea);
    TapStarting("Download and try");

    const ui::ElementPtr cancel = screen.Find("Cancel");
    WaitFor("Downloading… 50%");
    EXPECT_TRUE(cancel->Attached()) << "progress must not rebuild the control under a finger";
    // The download began without leave to use mobile data, so it stops when the network changes.
    // Trying again asks first, and only the second button starts it.
    device.network.Set(NetworkKind::MobileData);
    WaitFor("the phone switched to mobile data");
    TapStarting("Try again · ");
    screen.Tap("Download on mobile data");
    screen.Tap("Cancel");
    WaitFor("Download cancelled.");
}

TEST_F(Gallery, ANewCatalogueRebuildsThePageWhereItWasScrolledTo) {
    Start();
    WaitFor("The store isn't responding.");
    DeckStoreCatalogData catalog = store.Publish(1, {TestPack::Hollow("lisboa")});
    catalog.decks[0].names[1] = "<b>Lisbon</b>";
    // The changed catalogue needs a new envelope. The name looks like markup and must be shown as
    // it is written.
    store.SetFile("catalog.json", store.Envelope(TestStore::Payload(catalog)));

    screen.Tap("Check for decks");
    const double offset = screen.Root()->Find<ui::ScrollView>()->Offset();
    WaitFor("<b>Lisbon</b>");
    EXPECT_NEAR(screen.Root()->Find<ui::ScrollView>()->Offset(), offset, 150);
    EXPECT_FALSE(screen.Find("Check for decks"));

    TapStarting("Download and try");
    // This closes the page while the download is running. The runtime belongs to the Run and not
    // to the page, so the deck is still installed.
    screen.Tap("Table");
    WaitUntil([&] { return app->decks.HasInstall("lisboa"); });
}

TEST_F(Gallery, ABuildWithoutAStoreSaysSoAndAsksNobody) {
    app.emplace(device.Get(), DeckStoreTrust(), screen);
    screen.Advance(1);
    EXPECT_TRUE(screen.Shows("no deck store"));
    EXPECT_THAT(device.http.requests, IsEmpty());
    screen.Tap("Venice");
    EXPECT_EQ(app->art.Deck(), "venezia");
}

} // namespace
} // namespace burraco
