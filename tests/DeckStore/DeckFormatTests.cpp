/*
 * Checks the formats that bring card decks from the store: the list of artwork, the marker of an
 * unpacked deck, the strict JSON reader, the signed envelope, the catalogue inside it, and the
 * preview image. Most tests take one valid document, change a single spot, and compare the refusal
 * with the expected text. Parsers hand back a result that holds either a value or an error, and
 * they report only the first fault, so the order of their checks shows in the tables.
 */
#include "Contracts/Errors.h"
#include "DeckStore/CardArtwork.h"
#include "DeckStore/DeckCatalog.h"
#include "DeckStore/DeckPackMarker.h"
#include "DeckStore/DeckPng.h"
#include "DeckStore/DeckStoreCatalog.h"
#include "DeckStore/DeckStoreEnvelope.h"
#include "DeckStore/DeckStoreJson.h"
#include "Support/DeckStore/TestStore.h"
#include "Support/Locale/LanguageScope.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::StartsWith;

/// One replacement in a valid document, and how the refusal of the result starts.
struct Edit {
    QByteArray from;
    QByteArray to;
    std::string refusal;

    // Replaces only the first occurrence, so a short pattern such as a single brace hits the
    // earliest place in the document. Passing the whole document as the pattern replaces
    // everything.
    QByteArray In(QByteArray document) const {
        const qsizetype at = document.indexOf(from);
        // A pattern that no longer occurs fails here, so an edit cannot quietly test the unchanged
        // document.
        EXPECT_GE(at, 0) << from.toStdString();
        return document.replace(at, from.size(), to);
    }
};

TEST(DeckCatalog, NamesEveryPictureOnce) {
    const auto& names = DeckCatalog::RequiredArtwork();
    // The 65 names are the back, 52 cards, four jokers and eight worn backs.
    ASSERT_EQ(names.size(), 65u);
    EXPECT_THAT((std::array{names[0], names[1], names[52], names[53], names[56], names[64]}),
                testing::ElementsAre("back@2x", "ace_of_clubs", "king_of_spades", "black_joker", "red_joker_heraldic",
                                     "back-worn-7"));
    // Ids 54 to 107 repeat the first 54 cards. Here 35 remains: hearts start at 26 after two suits
    // of 13, and nine further on is the ten. Id 108 is past the end.
    EXPECT_EQ(CardArtwork::Name(54 + 35), "10_of_hearts");
    EXPECT_THROW(CardArtwork::Name(108), OutOfRangeError);
    // Worn backs wrap around in eights, also below zero: -9 plus 16 is 7.
    EXPECT_EQ(DeckCatalog::WornBack(-9), "back-worn-7");
    EXPECT_EQ(DeckCatalog::FirstMissingArtwork([](const auto& name) { return name != "red_joker"; }), "red_joker");
}

TEST(DeckCatalog, TheStoreReplacesWorldDecksInPlaceAndAppendsNewOnes) {
    DeckCatalog catalog;
    EXPECT_EQ(catalog.Find("fes2")->Name(Language::Spanish), "Fez · Andalusí II");
    EXPECT_EQ(catalog.Find("fes2")->Theme(Language::PortugueseBrazilian), "1350: edição II, verso ornamental");

    // The three decks meet three different fates: lisboa is new and goes to the end, olimpo is
    // built in and keeps its own entry, and firenze is replaced where it stands.
    catalog.ApplyStore(DeckStoreCatalogData{4, {{"lisboa"}, {"olimpo"}, {"firenze", {"a", "b", "c", "d"}}}});
    ASSERT_EQ(catalog.All().size(), 33u);
    // The replaced deck keeps its index, and English is the second of its four names.
    EXPECT_EQ(catalog.All()[12].Name(Language::English), "b");
    EXPECT_EQ(catalog.All()[32].store->id, "lisboa");
    EXPECT_FALSE(catalog.Find("olimpo")->store);
    EXPECT_EQ(catalog.In(DeckCollection::World).size(), 21u);

    // Applying no catalogue undoes the earlier one, so the built-in firenze is back and the
    // revision is 0.
    catalog.ApplyStore(std::nullopt);
    EXPECT_EQ(catalog.StoreRevision(), 0);
    EXPECT_FALSE(catalog.Find("firenze")->store);
}

TEST(DeckPackMarker, AcceptsOnlyACompleteListForItsDeck) {
    const QByteArray good = TestPack::Hollow("kyoto").Marker();
    // A byte order mark, Windows line ends and a missing final line break are all accepted.
    const QString windows = QChar(QChar::ByteOrderMark) + QString(good).replace("\n", "\r\n").trimmed();
    EXPECT_EQ(DeckPackMarker::TryParse(windows, "kyoto")->digests.size(), 65u);

    const Edit edits[] = {
        {good, "", "the marker is empty"},
        {good, good + "\n", "line 68 is blank or holds whitespace or control characters"},
        {"pack-v1", "pack-v2", "unsupported schema 'corvel-deck-pack-v2', expected corvel-deck-pack-v1"},
        {"kyoto", "fes", "the marker is for deck 'fes', expected 'kyoto'"},
        {good, good + "x|y", "the marker lists 66 artworks, expected 65"},
        {"back@2x|", "back@2x||", "line 3 is not <name>|<sha256>"},
        {"back@2x", "../back", "line 3 names '../back', which is not deck artwork"},
        {"back@2x|", "back@2x|A", "the digest of back@2x is not 64 lowercase hex characters"},
        {"2_of_clubs", "ace_of_clubs", "ace_of_clubs is listed twice"},
    };
    for (const Edit& edit : edits) {
        EXPECT_EQ(DeckPackMarker::TryParse(QString(edit.In(good)), "kyoto").Error(), edit.refusal);
    }

    // Stands for a search of the files that finds the ace missing.
    const auto lacksAce = [] { return "ace_of_clubs"; };
    // A valid marker settles the matter even though the search would report a gap. A broken marker
    // is an error of its own, and only when there is no marker does the search decide.
    EXPECT_TRUE(DeckPackMarker::IsReady(good.toStdString(), "kyoto", lacksAce));
    EXPECT_EQ(DeckPackMarker::IsReady("", "kyoto", lacksAce).Error(), "invalid pack-ready.txt: the marker is empty");
    EXPECT_EQ(DeckPackMarker::IsReady(std::nullopt, "kyoto", lacksAce).Error(), "missing ace_of_clubs");
}

TEST(DeckStoreJson, ReadsEveryKindOfValue) {
    using namespace DeckStoreJson;
    // The second argument limits the length of a string after decoding: the value of b takes ten
    // characters in the source but only three once its escapes are resolved.
    const auto document = TryParse(uR"( {"a":[9223372036854775807,-0,2e3,1e-400,true,null],"b":"\u00e9\t\/"} )", 3);
    const Array& values = *document->Find("a")->As<Array>();
    EXPECT_EQ(*values[0].As<std::int64_t>(), INT64_MAX);
    EXPECT_EQ(*values[1].As<std::int64_t>(), 0);
    EXPECT_EQ(*values[2].As<double>(), 2000);
    // A number too small for a double becomes zero, whereas one that is too large is refused in
    // the next test.
    EXPECT_EQ(*values[3].As<double>(), 0);
    EXPECT_EQ(*document->Find("b")->As<QString>(), "é\t/");
    // Six levels of nesting and 5,000 numbers are the most that pass here; one more of either is
    // refused below.
    EXPECT_TRUE(TryParse(u"[[[[[[1]]]]]]", 0));
    EXPECT_TRUE(TryParse("[0" + QString(",0").repeated(4999) + "]", 0));
}

TEST(DeckStoreJson, NamesTheFirstFaultAndItsPlace) {
    const std::pair<QString, std::string> cases[] = {
        {"", "unexpected end of the document at character 0"},
        {"{} x", "unexpected data after the document at character 3"},
        {*DeckStoreJson::TryDecodeUtf8("\xEF\xBB\xBF{}"), "unexpected character at character 0"},
        {"[[[[[[[1]]]]]]]", "nesting is too deep at character 7"},
        {"[0" + QString(",0").repeated(5000) + "]", "too many values"},
        {"[1,]", "unexpected character at character 3"},
        {"[01]", "expected ',' or ']' at character 2"},
        {R"({"a":1,})", "an object key must be a string"},
        {R"({"a" 1})", "expected ':'"},
        {R"({"a":1,"\u0061":1})", "duplicate key 'a'"},
        {"tru", "unexpected literal"},
        {"\"a\tb\"", "a control character inside a string"},
        {R"("abcde")", "a string is too long"},
        {R"("a\)", "a string is not closed"},
        {R"("\u12")", "a truncated \\u escape"},
        {R"("\u+123")", "a bad \\u escape"},
        {R"("\x")", "an unknown escape"},
        {"-", "a number is cut short"},
        {"1.", "a number needs digits after the point"},
        {"1e+", "a number needs exponent digits"},
        {"0." + QString(23, u'1'), "a number is too long"},
        {"9223372036854775808", "an integer is out of range"},
        {"1e400", "a number is out of range"},
    };
    for (const auto& [text, refusal] : cases)
        EXPECT_THAT(DeckStoreJson::TryParse(text, 4).Error(), StartsWith(refusal));

    // In turn: a continuation byte on its own, an overlong slash, an encoded surrogate, a value
    // above U+10FFFF, and a character cut off at the end.
    for (const char* bytes : {"\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82"}) {
        EXPECT_FALSE(DeckStoreJson::TryDecodeUtf8(bytes));
    }
    // Quoted input is made fit for a message: the line break turns into a question mark, and the
    // long rest is cut after 40 letters.
    EXPECT_EQ(DeckStoreJson::Printable("\n" + QString(59, u'x')), "'?" + std::string(40, 'x') + "…'");
}

TEST(DeckStoreEnvelope, OpensOnlyWhatTheKeySigned) {
    const TestStore store;
    const QByteArray good = store.Envelope("payload");
    EXPECT_EQ(*DeckStoreEnvelope::TryOpen(good, store.Trust().key), "payload");
    EXPECT_EQ(DeckStoreEnvelope::TryOpen(good, std::nullopt).Error(), "there is no verification key");

    // The rows move through the checks from the outside in. The first pads the file to one byte
    // over the limit, and the base64 rows hide line breaks or padding inside the payload. In the
    // last row ZQ== replaces ZA==, which is still valid base64 but decodes to other bytes, so only
    // the signature can catch it.
    const Edit edits[] = {
        {good, good.leftJustified(524'289), "the catalog is larger than 524288 bytes"},
        {"{", "{\xFF", "the catalog is not valid UTF-8"},
        {"{", R"({"keyId":"",)", "the catalog envelope is not valid JSON: duplicate key"},
        {"{", R"({"more":null,)", "the catalog envelope must be exactly keyId, payload and signature"},
        {"0123456789abcdef", "other", "the catalog is signed with an unknown key 'other'"},
        {"cGF5bG9hZA==", R"(cGF5\n\n\n\nbG9hZA==)", "the catalog payload is not valid base64"},
        {"cGF5bG9hZA==", "cA==bG9hZA==", "the catalog payload is not valid base64"},
        {R"("signature":")", R"("signature":"AAAA)", "the catalog signature has the wrong length"},
        {"cGF5bG9hZA==", "cGF5bG9hZQ==", "the catalog signature does not verify"},
    };
    for (const Edit& edit : edits) {
        EXPECT_THAT(DeckStoreEnvelope::TryOpen(edit.In(good), store.Trust().key).Error(), StartsWith(edit.refusal));
    }
}

TEST(DeckStoreKey, TakesTheModulusAsKeyToolsPrintItAndOnlyAtTheStoresSize) {
    const TestStore store;
    const QByteArray modulus = store.Trust().key->rsa.modulus;
    ASSERT_EQ(modulus.size(), DeckStoreKey::ModulusBytes);
    const std::string keyId = store.Trust().key->keyId;
    // Key tools print the modulus as a DER integer, which gets a leading zero byte when its top
    // bit is set. That one byte is dropped, and the key then verifies like the original.
    const auto der = DeckStoreKey::FromBase64(keyId, (QByteArray(1, '\0') + modulus).toBase64());
    ASSERT_TRUE(der) << der.Error();
    EXPECT_EQ(der->rsa.modulus, modulus);
    EXPECT_EQ(*DeckStoreEnvelope::TryOpen(store.Envelope("payload"), *der), "payload");

    // A leading zero is dropped only where DER requires it. Before 0x41, whose top bit is clear,
    // it stays and makes 385 bytes, and a second zero is not forgiven either.
    const std::pair<QByteArray, std::string> refused[] = {
        {QByteArray(128, '\xC1'), "has 128 bytes (1024 bits), where a 3072-bit key has 384"},
        {QByteArray(192, '\xC1'), "has 192 bytes (1536 bits), where a 3072-bit key has 384"},
        {QByteArray(512, '\xC1'), "has 512 bytes (4096 bits), where a 3072-bit key has 384"},
        {QByteArray(1, '\0') + QByteArray(384, '\x41'), "has 385 bytes (3080 bits)"},
        {QByteArray(2, '\0') + modulus, "has 386 bytes (3088 bits)"},
    };
    for (const auto& [bytes, refusal] : refused) {
        EXPECT_THAT(DeckStoreKey::FromBase64(keyId, bytes.toBase64()).Error(),
                    StartsWith("the store key's modulus " + refusal));
    }
    EXPECT_EQ(DeckStoreKey::FromBase64(keyId, "AQAB=").Error(), "the store key's modulus is not base64");
    EXPECT_EQ(DeckStoreKey::FromBase64("", modulus.toBase64()).Error(), "the store key has no id");
}

TEST(DeckStoreCatalog, OneBadFieldRefusesTheWholeCatalogue) {
    TestStore store;
    // Deck aa is published first, so the edits below, which change the first match, land in it.
    const QByteArray good = TestStore::Payload(store.Publish(3, {TestPack::Hollow("aa"), TestPack::Hollow("kyoto")}));
    EXPECT_EQ(DeckStoreCatalogParser::TryParse(good, store.Trust())->Find("kyoto")->names[2], "Quioto · Edo");
    // The card takes two UTF-16 units, so this text is exactly four long.
    EXPECT_TRUE(DeckStoreCatalogParser::IsPlainText(u"a 🂡", 4));

    const std::string badText = "deck 'aa' names has a blank, over-long or unprintable text";
    // A single bad field in aa discards kyoto as well. Some rows put characters in front of the
    // existing value: a 0 makes the digest 65 digits long, 99999 inflates the pack size, and a
    // minus turns the preview size negative. Deck numbers in the messages start at 1, and 3.0 does
    // not count as an integer.
    const Edit edits[] = {
        {"store-v1", "store-v2", "unsupported catalog schema"},
        {R"("revision":3)", R"("revision":3.0)", "the catalog revision must be a positive integer"},
        {R"("revision":3)", R"("revision":0)", "the catalog revision must be a positive integer"},
        {"previewBytes", "bytes", "deck 1 lacks the field previewBytes"},
        {R"("id")", R"("more":1,"id")", "deck 1 must have exactly 10 fields"},
        {R"("aa")", R"("../a")", "deck 1 has a bad id"},
        {R"("aa")", R"("olimpo")", "deck 1 reuses the built-in deck id 'olimpo'"},
        {R"("aa")", R"("kyoto")", "the deck id 'kyoto' is listed twice"},
        {R"("names":["Nuovo",)", R"("names":[)", "deck 'aa' names must be exactly four texts (it, en, pt-BR, es)"},
        {R"("names":["Nuovo)", R"("names":["Nuovo )", badText},
        {R"("names":["Nuovo)", R"("names":["a\u202Eb)", badText},
        {R"("names":["Nuovo)", R"("names":["a\ud83cb)", badText},
        {R"("names":["Nuovo)", R"("names":[")" + QByteArray(65, 'x'), badText},
        {"https", "http", "deck 'aa' pack address: the address is not on the store: 'http:"},
        {"aa.zip", "aa.ZIP", "deck 'aa' pack address: the file is not a .zip file"},
        {"aa.zip", "_a.zip", "deck 'aa' pack address: the file name starts oddly"},
        {"aa.zip", "a/a.zip", "deck 'aa' pack address: the file name has a character that is not allowed"},
        {"aa.png", "a..png", "deck 'aa' preview address: the file name has a dot sequence"},
        {R"("markerSha256":")", R"("markerSha256":"0)", "deck 'aa' has a digest that is not 64 lowercase hex"},
        {R"("packBytes":)", R"("packBytes":99999)", "deck 'aa' has a bad pack size"},
        {R"("previewBytes":)", R"("previewBytes":-)", "deck 'aa' has a bad preview size"},
    };
    for (const Edit& edit : edits) {
        EXPECT_THAT(DeckStoreCatalogParser::TryParse(edit.In(good), store.Trust()).Error(), StartsWith(edit.refusal));
    }
}

TEST(DeckStoreFormat, SizesAreDecimalMegabytes) {
    // From 10 MB upwards sizes are whole numbers, with halves rounded up.
    EXPECT_EQ(DeckStoreFormat::Size(12'500'000), "13 MB");
    // The format is chosen before rounding: 9.96 is below ten, so it keeps its decimal and reads
    // 10,0.
    EXPECT_EQ(DeckStoreFormat::Size(9'960'000), "10,0 MB");
    // 0.04 would round to zero, but the smallest size shown is 0,1.
    EXPECT_EQ(DeckStoreFormat::Size(40'000), "0,1 MB");
    const LanguageScope english(Language::English);
    EXPECT_EQ(DeckStoreFormat::Size(1'250'000), "1.3 MB");
}

TEST(DeckPng, ChecksBothEndsOfTheFile) {
    // The hollow image is as short as a PNG may be here, since taking away one byte already makes
    // it too short.
    const QByteArray good = HollowPng({512, 512});
    EXPECT_EQ(*DeckPng::TryRead(good), QSize(512, 512));
    // The length 5 is given because a plain literal would end at the NUL. Setting the top bit
    // there makes the width larger than PNG permits. The last row changes the first 0x02, which
    // lies in the width: 512 becomes 256, a plausible size that only the checksum exposes.
    const Edit edits[] = {
        {"PNG", "PN", "the image is too short to be a PNG"},
        {"IEND", "IDAT", "the PNG does not end with its closing chunk"},
        {"PNG", "JPG", "not a PNG image"},
        {"IHDR", "IDAT", "the PNG header chunk is malformed"},
        {QByteArray("IHDR\0", 5), "IHDR\x80", "the PNG has no size"},
        {"\x08\x06", "\x08\x02", "the PNG is not 8-bit RGBA without interlacing"},
        {"\x02", "\x01", "the PNG header checksum is wrong"},
    };
    for (const Edit& edit : edits) EXPECT_EQ(DeckPng::TryRead(edit.In(good)).Error(), edit.refusal);

    // Digest and byte count are taken from the image itself, so only its dimensions can cause a
    // refusal.
    const auto check = [](const QByteArray& png) {
        return DeckPreviewCheck::Verify({.previewSha256 = DeckPackHash::Hex(png), .previewBytes = png.size()}, png);
    };
    EXPECT_TRUE(check(good));
    // One pixel too many in the width is enough, even though the height is well within the limit.
    EXPECT_EQ(check(HollowPng({513, 400})).Error(), "the preview is larger than 512 pixels");
}

} // namespace
} // namespace burraco
