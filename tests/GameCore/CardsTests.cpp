/*
 * Tests the base on which the engines rest: card ids and sets, the seeded generator, the lookup of
 * rule profiles and the log that copies share. Card ids run from 0 to 107, and two ids 54 apart
 * are copies of one card. A CardSet holds ids, while a face stands for both copies, and several
 * checks turn on that difference.
 */
#include "GameCore/CardSet.h"
#include "GameCore/Cards.h"
#include "GameCore/RuleProfile.h"
#include "GameCore/SeededRandom.h"
#include "GameCore/SharedLog.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace burraco {
namespace {

using testing::ElementsAre;
using testing::Property;
using testing::Throws;

TEST(Cards, DecodeTheirIds) {
    struct Case {
        int id, face, points;
        bool wild;
        const char* name;
    };
    // The face is the id within the first 54, so 55 becomes 1 and 105 becomes 51. Jokers are the
    // exception: 107 would give 53, but they all share face 52.
    for (const Case& expected : {Case{0, 0, 15, false, "Ace Clubs"}, Case{55, 1, 20, true, "Two Clubs"},
                                 Case{19, 19, 5, false, "Seven Diamonds"}, Case{33, 33, 10, false, "Eight Hearts"},
                                 Case{105, 51, 10, false, "King Spades"}, Case{107, 52, 30, true, "Joker"}}) {
        const Card card(expected.id);
        EXPECT_EQ(card.ToString(), expected.name);
        EXPECT_EQ(card.Points(), expected.points);
        EXPECT_EQ(card.IsWild(), expected.wild);
        EXPECT_EQ(CardFaces::Of(expected.id), expected.face);
    }
    EXPECT_THROW(Card(108), OutOfRangeError);
    EXPECT_THROW(CardFaces::Of(-1), OutOfRangeError);
    EXPECT_THROW(CardFaces::Copies(53), OutOfRangeError);
}

TEST(CardSet, AgreesWithTheCardCodes) {
    for (const Card card : Deck::Create()) {
        const int id = card.Id();
        EXPECT_EQ(CardSet::Wilds().Contains(id), card.IsWild());
        EXPECT_TRUE(CardSet::OfFace(CardFaces::Of(id)).Contains(id));
        // A joker has no suit and rank whose sets could be intersected.
        if (card.Rank() == Rank::Joker) continue;
        EXPECT_EQ(CardSet::OfSuit(CardCodes::Suit(id)) & CardSet::OfRank(CardCodes::Rank(id)),
                  CardSet::OfFace(CardFaces::Of(id)));
    }
    EXPECT_THAT(CardSet::Jokers().ToVector(), ElementsAre(52, 53, 106, 107));

    SeededRandom random(5);
    for (int round = 0; round < 200; ++round) {
        std::vector<int> cards(1 + random.NextInt(30));
        // Repeated draws are welcome: the set merges them, and the loop below reads the cards back
        // from the set.
        for (int& card : cards) card = random.NextInt(CardCodes::DeckSize);
        const CardSet set = CardSet::Of(cards);
        std::vector<int> faces;
        for (int card : set) faces.push_back(CardFaces::Of(card));
        std::ranges::sort(faces);
        // Faces have to come in ascending order and once for each card held, so a set of 1 and 55
        // visits face 1 twice.
        std::vector<int> visited;
        set.ForEachFace([&](int face) { visited.push_back(face); });
        ASSERT_EQ(visited, faces);
    }
}

TEST(SeededRandom, IsSplitMix64AndShufflesTheWholeDeck) {
    SeededRandom random(0);
    EXPECT_EQ(random.NextUInt64(), 0xE220A8397B1DCDAFu);
    // Only 0 is possible here, yet the call still uses up one output, so the next value is the
    // third of the sequence. Skipping that draw would change every later shuffle of a seed.
    EXPECT_EQ(random.NextInt(1), 0);
    EXPECT_EQ(random.NextUInt64(), 0x06C45D188009454Fu);
    EXPECT_THROW(random.NextInt(0), OutOfRangeError);
    // The set equals the whole deck only if the shuffle neither lost nor repeated a card.
    EXPECT_EQ(CardSet::Of(Deck::Shuffle(random)), CardSet::All());
}

TEST(RuleProfile, ResolvesOnlyForItsOwnEngine) {
    const auto refusedAs = [](const char* classification) {
        return Throws<RuleProfileException>(Property(&RuleProfileException::Classification, classification));
    };
    EXPECT_EQ(RuleProfile::Resolve("EXPERIMENTAL_BURRACO_V1").MaximumRunLength(), 13);
    EXPECT_EQ(RuleProfile::ResolveV3("RERIV_2026").MaximumRunLength(), 14);
    // A profile known to the other engine is told apart from an unknown name, and names are
    // case-sensitive.
    EXPECT_THAT([] { RuleProfile::Resolve("RERIV_2026"); }, refusedAs("profile_not_implemented"));
    EXPECT_THAT([] { RuleProfile::Resolve("reriv_2026"); }, refusedAs("unsupported_profile"));
    EXPECT_THAT([] { RuleProfile::ResolveV3("EXPERIMENTAL_BURRACO_V1"); }, refusedAs("unsupported_profile"));
}

TEST(SharedLog, CopiesBranchAndLongLogsAreReleased) {
    SharedLog<int> trunk;
    trunk.Append(1);
    SharedLog<int> branch = trunk;
    branch.Append(2);
    // A log this long would exhaust the call stack if releasing one entry released the one before
    // it by recursion. The branch must still keep the first entry alive after the trunk is gone.
    for (int entry = 0; entry < 300'000; ++entry) trunk.Append(entry);
    trunk = {};
    EXPECT_THAT(branch.ToVector(), ElementsAre(1, 2));
}

} // namespace
} // namespace burraco
