/*
 * Photographs the deck gallery with decks in different download states. Six hollow packs are
 * published in a test store, and one is really downloaded while three others get their state set
 * by hand. The previews and the download are waited for before the network changes to mobile data.
 */
#include "DeckStore/DeckStoreService.h"
#include "Screens/Decks/DeckGalleryPanel.h"
#include "Screenshots/Screenshots.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Device/Await.h"
#include "Support/Screens/PageServices.h"

namespace burraco {
namespace {

TEST_P(Screens, DeckGallery) {
    TestStore store;
    std::vector<TestPack> packs;
    for (const char* id : {"firenze", "brasilia", "patagonia", "kyoto", "samarcanda2", "fes2"}) {
        packs.push_back(TestPack::Hollow(id));
        // The size already counts the new pack, so the first one takes the preview of built-in
        // deck 2 and the sixth that of deck 7.
        packs.back().preview = TestPack::PreviewOf(DeckCatalog::BuiltIn()[1 + packs.size()].id);
    }
    store.Publish(1, packs);
    // Removed after publishing, so the store lists this pack but has no picture for it. The wait
    // below covers only the first five for that reason.
    DiskFileSystem().Remove(store.Folder() / "fes2.png");

    FakeDevice device;
    DeckStoreRuntime decks(device.Get(), store.Trust());
    DeckStoreService service(device.Get(store.Client()), decks);
    TableArt art(decks);
    const DeckGalleryPanel page(screen.Root(), screen.Width(), screen.Height(), art, service,
                                TableLocale::T("Tavolo", "Table"), {}, [] {});
    screen.Advance();
    const auto hasPreview = [&](const TestPack& pack) { return decks.Preview(pack.deckId) != nullptr; };
    WaitUntil([&] { return std::ranges::all_of(std::span(packs).first(5), hasPreview); });

    service.Download("firenze", MobileDataConsent::NotGiven);
    WaitUntil([&] { return !decks.StatusOf("firenze").Active(); });
    decks.SetStatus("brasilia", {DeckDownloadPhase::Downloading, 0.4f});
    decks.SetStatus("patagonia", DeckDownloadStatus::Failed(DeckStoreFailure::MobileData));
    decks.SetStatus("kyoto", {DeckDownloadPhase::Cancelled});
    device.network.Set(NetworkKind::MobileData);
    screen.Tap(TableLocale::F("Scarica e prova · {0}", "Download and try · {0}",
                              DeckStoreFormat::Size(1).replace(u' ', QChar::Nbsp)));
    // ShootScrolling starts at the current offset and only moves down, so the list has to be back
    // at the top.
    screen.Root()->Find<ui::ScrollView>()->SetOffset(0);
    ShootScrolling("decks");
}

} // namespace
} // namespace burraco
