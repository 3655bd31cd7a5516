/*
 * Pins down the JSON that documents are written as and which texts are refused when read back.
 * Real table documents fix the member names and their order, while a small local type covers each
 * way of declaring a member. Many checks read a text and write it again, so both directions have
 * to agree.
 */
#include "Contracts/TableDocuments.h"
#include "Contracts/Wire.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::ThrowsMessage;

// Declares one member of each kind. The plain ones must be present, even cost, which may be null.
struct Reply {
    std::uint64_t seed = 0;
    std::optional<double> cost;
    std::string note = "none";
    std::optional<int> count;
    Wire::UnknownMembers extensionData;

    // One list serves writing and reading alike, and its order is the order of the output. Note
    // falls back to its initial value on null, an empty count is not written, and unknown members
    // are kept.
    static void Members(auto& self, auto& member) {
        member("seed", self.seed);
        member("cost", self.cost);
        member.Optional("note", self.note);
        member.OmitDefault("count", self.count);
        member.Unknown(self.extensionData);
    }
};

TEST(Wire, WritesMembersInDeclaredOrderAndReadsThemInAny) {
    EXPECT_EQ(Wire::Json(DecisionDto{}),
              R"({"observation":{"version":1,"rule_profile":"","viewer":0,"current_player":0,"phase":0,"turn":0,)"
              R"("own_hand":[],"hand_counts":[],"stock_count":0,"discard":[],"melds":[],"pozzetto_taken":[],)"
              R"("terminal_reason":0,"closing_team":-1,"scores":[]},"legal_actions":[]})");

    const MeldDto meld{.team = 1, .kind = MeldKind::Run, .cards = {2, 3, 107}, .startRank = 3, .suit = 0};
    // The members arrive shuffled and with an extra one, which is skipped because the result still
    // equals the original.
    EXPECT_EQ(Wire::Read<MeldDto>(R"({"suit":0, "start_rank":3, "x":{}, "cards":[2,3,107], "kind":1, "team":1})"),
              meld);

    const ObservationDto observation{.melds = {meld, {}}, .pozzettoTaken = {true, false}};
    EXPECT_EQ(Wire::Read<ObservationDto>(Wire::Json(observation)), observation);
}

TEST(Wire, EscapesTexts) {
    const std::string text = "\"\\/\t\x01\x1b é€\u0085\u2028\uFFFF\U0001F0A1";
    // Accented letters stay as they are, while the slash, control characters and U+2028 are
    // escaped. The playing card lies beyond U+FFFF and becomes the surrogate pair d83c dca1.
    EXPECT_EQ(Wire::Json(text), R"("\"\\\/\t\u0001\u001b é€\u0085\u2028\uffff\ud83c\udca1")");
    EXPECT_EQ(Wire::Read<std::string>(Wire::Json(text)), text);
    EXPECT_EQ(Wire::PlainJson("a/\n\U0001F0A1"), "\"a/\\n\U0001F0A1\"");
    // A lead byte without its continuation is replaced by U+FFFD and does not fail the write.
    EXPECT_EQ(Wire::Json("a\xC3"), "\"a\uFFFD\"");
}

TEST(Wire, HashesTheCanonicalText) {
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The hash covers the JSON text, so the quotes count.
    EXPECT_EQ(Wire::Hash("abc"), Sha256Hex("\"abc\""));
}

TEST(Wire, CarriesOptionalOmittedAndUnknownMembers) {
    // The seed is the largest 64-bit value, which would lose digits if it passed through a double.
    EXPECT_EQ(Wire::Json(Wire::Read<Reply>(R"({"seed":18446744073709551615,"cost":null,"note":null})")),
              R"({"seed":18446744073709551615,"cost":null,"note":"none"})");
    // A count of 0 is written because it differs from an empty optional, and the unknown member
    // goes last.
    EXPECT_EQ(Wire::Json(Wire::Read<Reply>(R"({"extra":[1, 2],"seed":1,"cost":0.1,"count":0})")),
              R"({"seed":1,"cost":0.1,"note":"none","count":0,"extra":[1,2]})");
}

TEST(Wire, RefusesWhatIsNotTheDocument) {
    EXPECT_THAT([] { Wire::Read<Reply>("null"); }, ThrowsMessage<SerializationError>("Missing document."));

    // The nesting sits in an unknown member, so skipped content must obey the depth limit too.
    const std::string deep = R"({"seed":1,"cost":1,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // 2147483648 is one more than an int holds, and the added NUL shows that nothing may follow
    // the document.
    const std::string refused[] = {"",
                                   "[]",
                                   R"({"seed":1})",
                                   R"({"seed":-1,"cost":1})",
                                   R"({"seed":1.5,"cost":1})",
                                   R"({"seed":null,"cost":1})",
                                   R"({"seed":1,"cost":1e999})",
                                   R"({"seed":1,"cost":1,"count":2147483648})",
                                   R"({"seed":1,"cost":1,"count":18446744073709551615})",
                                   R"({"seed":1,"cost":1} x)",
                                   std::string(R"({"seed":1,"cost":1})") + '\0',
                                   deep};
    for (const std::string& json : refused) EXPECT_THROW(Wire::Read<Reply>(json), SerializationError) << json;
}

} // namespace
} // namespace burraco
