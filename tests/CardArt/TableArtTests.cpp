/*
 * Checks the deck artwork and the class that serves it as textures. The first tests read the
 * shipped files themselves: digests, sizes and the symmetry of the backs. The others follow
 * TableArt as decks change, files are missing or an installed pack turns out damaged, and expect
 * it to fall back to a usable picture or deck where there is one. One test points the process-wide
 * resource folder at a sparse copy and has to put it back at the end.
 */
#include "Contracts/Errors.h"
#include "DeckStore/DeckPackInstaller.h"
#include "Platform/Resources.h"
#include "Support/CardArt/BuiltInArt.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Main/LogCapture.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

#include <ranges>
#include <set>

namespace burraco {
namespace {

TEST(Artwork, EveryDeckOfTheAppIsCompleteAndMatchesItsMarker) {
    BuiltInArt built;
    for (const DeckInfo& deck : DeckCatalog::BuiltIn()) {
        const bool shipped = deck.collection != DeckCollection::World;
        EXPECT_EQ(built.art.Installed(deck.id), shipped) << deck.id;
        // World decks do not come with the app, and the classic deck has no marker here to compare
        // with.
        if (!shipped || deck.id == DeckCatalog::Classic) continue;

        const std::string folder = "TablePreview/Decks/" + deck.id + "/";
        const auto text = QString::fromStdString(Resources::LoadText(folder + "pack-ready").value());
        const auto marker = DeckPackMarker::TryParse(text, deck.id);
        ASSERT_TRUE(marker) << marker.Error();
        std::set<std::string> distinct;
        for (const auto& [name, digest] : marker->digests) {
            const std::string png = Resources::LoadBytes(folder + name, ".png").value();
            EXPECT_EQ(DeckPackHash::Hex(QByteArrayView(png.data(), std::ssize(png))), digest) << folder << name;
            // Collecting the digests in a set makes two files with the same picture count once, so
            // a card copied under another card's name leaves the total too small.
            distinct.insert(digest);
        }
        EXPECT_EQ(distinct.size(), DeckCatalog::RequiredArtwork().size()) << deck.id;
    }
    built.art.SetDeck(DeckCatalog::Classic);
    // Starting at the back's id includes the back with the cards, whose last id is 107.
    for (int id = CardArtwork::BackId; id < 108; ++id) EXPECT_EQ(built.art.Card(id)->Size(), QSize(768, 1116));
}

TEST(Artwork, EveryBackIsTheSameUpsideDown) {
    BuiltInArt built;
    for (const DeckInfo& deck : DeckCatalog::BuiltIn()) {
        const TexturePtr texture = built.art.Preview(deck.id, "back@2x");
        // A deck that is not installed has no preview, so there is nothing to turn.
        if (!texture) continue;
        // Mirroring both ways equals a turn of 180 degrees, which is how a card looks from across
        // the table.
        const QImage back = texture->Pixels(2), turned = back.mirrored(true, true);
        const auto differs = [&](int at) { return std::abs(back.constBits()[at] - turned.constBits()[at]) > 48; };
        // Each mismatch is counted twice, at a place and at its opposite, so the limit of 200
        // bytes allows fewer than 100 differing pairs.
        EXPECT_LT(std::ranges::count_if(std::views::iota(0, static_cast<int>(back.sizeInBytes())), differs), 200)
            << deck.id;
    }
}

TEST(TableArt, CachesByDeckAndKeepsWhatWasLoadedByName) {
    BuiltInArt built;
    TableArt& art = built.art;
    const TexturePtr room = art.Load("table-room-clean-v1"), jumboAce = art.Card(0);
    // The two packs share their pictures: 108 ids are 2 * 54, so ids 0 and 54 are the same card.
    EXPECT_EQ(art.Card(54), jumboAce);
    EXPECT_EQ(art.Back(9), art.Back(1));
    EXPECT_NE(art.Back(2), art.Back(1));

    art.SetDeck(DeckCatalog::Jumbo);
    // Choosing the deck already in use drops nothing: the room, the ace and two different backs
    // make 4.
    EXPECT_EQ(art.CachedTextureCount(), 4);
    art.SetDeck("venezia");
    // Changing the deck drops the ace and both backs. Only the room stays, since it was loaded by
    // name and belongs to no deck.
    EXPECT_EQ(art.CachedTextureCount(), 1);
    EXPECT_NE(art.Card(0), jumboAce);
    EXPECT_EQ(art.Load("table-room-clean-v1"), room);
    EXPECT_EQ(jumboAce->Pixels().pixelColor(384, 20).alpha(), 255) << "a card on the table outlives its deck";

    art.SetDeck(DeckCatalog::Classic);
    // With the classic deck, a numbered back is the same texture as the deck's own back.
    EXPECT_EQ(art.Back(3), art.Card(CardArtwork::BackId));
    for (const char* unusable : {"kyoto", "no-such-deck"}) {
        art.SetDeck(unusable);
        // An unusable deck leads to the jumbo deck, not to the one in use before, which was the
        // classic deck on the first pass.
        EXPECT_EQ(art.Deck(), DeckCatalog::Jumbo);
    }
    EXPECT_THROW(art.Card(108), OutOfRangeError);
}

TEST(TableArt, FallsBackOnTheClassicDeckAndRefusesIncompleteOnes) {
    BuiltInArt built;
    const QDir shipped(Resources::Folder() + "/TablePreview");
    const QString root = QString::fromStdString(built.device.folder.Root().string());
    const auto copy = [&](const QString& from, const QString& to) {
        const QFileInfo target(root + "/TablePreview/" + to);
        // QFile::copy does not create folders, so the target's folder has to exist first.
        target.dir().mkpath(".");
        ASSERT_TRUE(QFile::copy(shipped.filePath(from), target.filePath()));
    };
    for (const char* file : {"Cards/ace_of_clubs.png", "Decks/rosone-jumbo/back@2x.png", "Decks/brasil/back@2x.png"})
        copy(file, file);
    // Puts the marker of one deck into the folder of another, to prove that the deck named inside
    // the marker is checked.
    copy("Decks/venezia/pack-ready.txt", "Decks/olimpo/pack-ready.txt");
    Resources::SetFolder(root);

    // The sparse folder has no jumbo ace, so the classic file stands in, and it is the very
    // texture that loading by name gives.
    EXPECT_EQ(built.art.Card(0), built.art.Load("Cards/ace_of_clubs"));
    EXPECT_EQ(built.art.Back(4), built.art.Card(CardArtwork::BackId));
    // The 2 of clubs is missing from the classic cards as well, so no fallback is left and the
    // error names the classic file.
    EXPECT_THAT([&] { built.art.Card(1); },
                testing::ThrowsMessage<InvalidOperationError>("Required preview artwork missing: Cards/2_of_clubs"));

    const LogCapture log;
    // Brasil is asked twice but logged once, and andes, which has no files at all here, is refused
    // without a line.
    for (const char* deck : {"olimpo", "brasil", "andes", "brasil"}) EXPECT_FALSE(built.art.Installed(deck));
    EXPECT_EQ(
        log.Text(),
        "Deck olimpo is not offered: invalid pack-ready.txt: the marker is for deck 'venezia', expected 'olimpo'\n"
        "Deck brasil is not offered: missing ace_of_clubs\n");
    EXPECT_EQ(built.art.Preview("brasil", "king_of_hearts"), nullptr);
    // The path of the shipped directory ends in TablePreview, so its parent is the resource folder
    // in use before.
    Resources::SetFolder(QFileInfo(shipped.path()).path());
}

TEST(TableArt, GivesUpAPackThatFailsAndRemovesOnlyOneProvedDamaged) {
    const std::string kyoto = "kyoto";
    TestStore store;
    const DeckStoreEntry entry = store.Publish(1, {TestPack::Plain(kyoto)}).decks[0];
    BuiltInArt built;
    DeckStoreRuntime runtime(built.device.Get(), store.Trust());
    {
        // The lease lives only in this block, so the installation is over and the lease released
        // before TableArt reads the pack.
        const auto lease = runtime.Cache().TryBeginInstall(kyoto).lease;
        built.device.files.Write(lease->ArchivePath(), store.File("kyoto.zip"));
        const auto installed =
            DeckPackInstaller::Install(entry, store.File("catalog.json"), runtime.Cache(), *lease, {});
        ASSERT_EQ(installed.status, DeckInstallStatus::Installed) << installed.detail;
    }
    TableArt art(runtime);
    int fellBack = 0;
    const Subscription counting = art.fellBack.Connect([&] { ++fellBack; });
    const LogCapture log;

    art.SetDeck(kyoto);
    ASSERT_EQ(art.Deck(), kyoto);
    // Makes one file operation fail, so the read of the next card breaks while the pack itself
    // stays sound.
    built.device.files.Fail(1);
    const TexturePtr standIn = art.Card(0);
    EXPECT_EQ(art.Deck(), DeckCatalog::Jumbo);
    EXPECT_EQ(fellBack, 1);
    EXPECT_TRUE(runtime.HasInstall(kyoto)) << "a read that failed proves nothing against the pack";

    art.SetDeck(kyoto);
    EXPECT_EQ(art.Deck(), kyoto);
    EXPECT_NE(art.Card(0), standIn);
    // The file can still be read but no longer matches its digest. This proves the damage, so the
    // pack is deleted as well as given up.
    built.device.files.Write(runtime.TryGetInstall(kyoto)->PathOf("2_of_clubs"), "altered");
    art.Card(1);
    EXPECT_EQ(art.Deck(), DeckCatalog::Jumbo);
    EXPECT_EQ(fellBack, 2);
    EXPECT_FALSE(built.device.files.Exists(runtime.Cache().DeckFolder(kyoto)));
    EXPECT_THAT(log.Text(), testing::HasSubstr("Deck kyoto: 2_of_clubs does not match its digest\n"
                                               "Deck kyoto failed verification and was removed from this phone.\n"));
}

} // namespace
} // namespace burraco
