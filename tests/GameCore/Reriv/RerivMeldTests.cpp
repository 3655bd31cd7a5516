/*
 * Checks how Reriv melds are read, normalised, scored, opened and extended. The fixtures turn card
 * names into documents with a role for each card, which need not be legal. Those documents go to
 * RerivMeld for shape and normal form, or to RerivMeldRules, where a refusal comes back as a
 * reason code instead of an exception.
 */
#include "Contracts/Errors.h"
#include "GameCore/Reriv/RerivMeldRules.h"
#include "RerivFixtures.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using testing::ElementsAre;

const std::string AceToKing = "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH";

TEST(RerivMelds, HaveTheirShapesAndBonuses) {
    constexpr int NoMeld = -1;
    // The fixture marks an inner wild as fixed and a Two in its own place as natural. These two
    // documents claim the opposite, so their cards are fine and just the roles are wrong.
    MeldV3Dto freeInside = HeartsFrom(5, "5H JK 7H");
    freeInside.roles[1].role = WildRoleV3::FreeWild;
    MeldV3Dto wildTwoInPlace = HeartsFrom(1, "AH 2H 3H");
    wildTwoInPlace.roles[1].role = WildRoleV3::FixedWild;

    // A free wild stands at the low end, so JK 6H 7H is a meld and 6H 7H JK is not; after an Ace
    // there is no lower place, and the joker goes last. With eight cards, a joker inside leaves
    // five naturals in a row and earns 100, while one at the end leaves seven and earns 150.
    const std::pair<MeldV3Dto, int> cases[] = {
        {HeartsFrom(5, "JK 6H 7H"), 0},
        {HeartsFrom(1, "AH 2H 3H JK"), 0},
        {HeartsFrom(3, "3H 2H 5H"), 0},
        {HeartsFrom(12, "QH KH AH"), 0},
        {HeartsFrom(3, "3H 4H 5H 6H 7H 8H 9H"), 200},
        {HeartsFrom(3, "3H 4H JK 6H 7H 8H 9H TH"), 100},
        {HeartsFrom(3, "JK 4H 5H 6H 7H 8H 9H TH"), 150},
        {HeartsFrom(1, AceToKing + " JK"), 150},
        {SetOfRank(7, "7C 7D 7H 7S 7C' 7D' JK"), 100},
        {SetOfRank(7, "7C 7D 7H 7S 7C' 7D' 7H' JK"), 150},
        {HeartsFrom(6, "6H 7H JK"), NoMeld},
        {HeartsFrom(13, "KH AH 2H"), NoMeld},
        {HeartsFrom(5, "JK 6H 2C"), NoMeld},
        {HeartsFrom(5, "5H 6S 7H"), NoMeld},
        {HeartsFrom(1, AceToKing + " AH'"), NoMeld},
        {freeInside, NoMeld},
        {wildTwoInPlace, NoMeld},
        {SetOfRank(2, "2C 2D 2H"), NoMeld},
        {SetOfRank(7, "7C 7C 7D"), NoMeld},
        {SetOfRank(7, "7C 7D JK 2C"), NoMeld},
    };
    for (const auto& [dto, bonus] : cases) {
        const std::optional<RerivMeld> meld = RerivMeld::Read(dto);
        EXPECT_EQ(meld ? RerivMeldRules().Bonus(*meld) : NoMeld, bonus) << testing::PrintToString(dto.layout);
    }
}

TEST(RerivMelds, AreStoredInNormalForm) {
    EXPECT_EQ(LayoutOf(RerivMeld::FromDto(SetOfRank(7, "7H 2C 7C"))), CardsNamed("7C 7H 2C"));

    // Cutting off the first two characters drops the low Ace, so the joker stands at 1 and the Ace
    // at 14. The stored form turns this round: the Ace goes first and the joker last, with rank 0.
    const MeldV3Dto longest = RerivMeld::FromDto(HeartsFrom(1, "JK" + AceToKing.substr(2) + " AH")).ToDto();
    EXPECT_EQ(longest.layout, CardsNamed(AceToKing + " JK"));
    EXPECT_EQ(longest.roles.back(), (RerivCardRole{WildRoleV3::FreeWild, 0}));
    EXPECT_EQ(RerivMeld::FromDto(longest).ToDto(), longest);
}

TEST(RerivMeldRules, FollowTheirIdentity) {
    // Eight natural Sevens and a joker are the one set size whose bonus the rules leave to an
    // option.
    const RerivMeld nine = RerivMeld::FromDto(SetOfRank(7, "7C 7D 7H 7S 7C' 7D' 7H' 7S' JK"));
    EXPECT_EQ(RerivMeldRules().Bonus(nine), 150);
    EXPECT_EQ(RerivMeldRules({.nineCardSetBonus = NineCardSetBonusV3::Dirty100}).Bonus(nine), 100);
    EXPECT_THROW(RerivMeldRules({.revision = "t24"}), ArgumentError);
    EXPECT_THROW(RerivMeldRules({.stalloScoring = StalloScoringV3{2}}), ArgumentError);
}

TEST(RerivMeldRules, ReadAnOpeningByItsDeclaredOrder) {
    // The order of naturals does not matter, but a wild is read where it was declared: 5H JK 6H is
    // refused because no rank lies between Five and Six. In 2H 3H 5H the Two fills the gap and
    // becomes the Four.
    const std::pair<std::string, std::string> cases[] = {
        {"7H 5H 6H", "5H 6H 7H"},         {"5H 6H JK", "JK 5H 6H"}, {"5H JK 6H", ""},
        {"3H 2H AH", "AH 2H 3H"},         {"2H 3H 5H", "3H 2H 5H"}, {"KH AH 2H", ""},
        {"2H JK 3H", "JK 2H 3H"},         {"JK 7H 7C", "7C 7H JK"}, {"JK JK' 5H", ""},
        {"AH 2H 2H' 4H", "AH 2H' 2H 4H"},
    };
    for (const auto& [declared, layout] : cases) {
        const std::vector<int> order = CardsNamed(declared);
        const RerivMeldResult result = RerivMeldRules::ValidateOpening(CardSet::Of(order).ToVector(), order, 0);
        EXPECT_EQ(result.meld ? LayoutOf(*result.meld) : std::vector<int>(), CardsNamed(layout)) << declared;
        EXPECT_EQ(result.reason, layout.empty() ? "invalid-opening-layout" : "");
    }
}

TEST(RerivMeldRules, MoveAWildOnlyWhenItsCardArrives) {
    struct Case {
        MeldV3Dto before, after;
        std::string_view reason;
    };
    // A wild may give up its place when the natural card for it arrives: 7H sends the joker of 6H
    // JK 8H to the low end. It may not also take on a new fixed place in the same step, as when 6H
    // and 9H would move a joker from 6 to 8. A natural Two may turn wild, as in 3H 4H 2H 6H, where
    // it stands for the Five.
    const Case cases[] = {
        {HeartsFrom(5, "JK 6H 7H"), HeartsFrom(4, "4H JK 6H 7H"), ""},
        {HeartsFrom(6, "6H JK 8H"), HeartsFrom(5, "JK 6H 7H 8H"), ""},
        {HeartsFrom(2, "2H 3H 4H"), HeartsFrom(3, "3H 4H 2H 6H"), ""},
        {HeartsFrom(3, "3H 2H 5H"), HeartsFrom(2, "2H 3H 4H 5H"), ""},
        {HeartsFrom(3, "3H 2H 5H"), HeartsFrom(1, "AH 2H 3H 4H 5H"), "illegal-role-transition"},
        {HeartsFrom(5, "5H JK 7H"), HeartsFrom(5, "5H 6H 7H JK 9H"), "illegal-role-transition"},
        {HeartsFrom(2, "2H 3H 4H"), HeartsFrom(1, "2H 2H' 3H 4H"), "illegal-role-transition"},
        {HeartsFrom(5, "JK 6H 7H"), HeartsFrom(6, "6H 7H JK 9H"), "fixed-wild-moved-without-natural-replacement"},
        {HeartsFrom(5, "5H 6H 7H"), HeartsFrom(5, "5H 6H 7H 9H"), "invalid-meld-shape"},
        {HeartsFrom(5, "5H 6H 7H"), HeartsFrom(6, "6H 7H 8H"), "invalid-extension-cards"},
    };
    for (const auto& [before, after, reason] : cases) {
        // A set difference shows what came but not what went. For 6H 7H 8H it yields just 8H, so
        // the lost 5H has to be noticed from the layout.
        const std::vector<int> added = (CardSet::Of(after.layout) - CardSet::Of(before.layout)).ToVector();
        EXPECT_EQ(
            RerivMeldRules::ValidateExtension(RerivMeld::FromDto(before), added, after.layout, after.roles).reason,
            reason)
            << testing::PrintToString(after.layout);
    }
}

TEST(RerivMeldRules, ListExtensionsInKeyOrder) {
    const auto extensions = [](const MeldV3Dto& meld, const std::string& hand) {
        std::vector<std::vector<int>> layouts;
        for (const RerivMeld& after : RerivMeldRules::CanonicalExtensions(RerivMeld::FromDto(meld), CardsNamed(hand)))
            layouts.push_back(LayoutOf(after));
        return layouts;
    };
    // The 9H is not offered alone, since it would leave a gap, and 8S has the wrong suit. In key
    // order the longer extension comes first.
    EXPECT_THAT(extensions(HeartsFrom(5, "5H 6H 7H"), "9H 8H 8S"),
                ElementsAre(CardsNamed("5H 6H 7H 8H 9H"), CardsNamed("5H 6H 7H 8H")));
    // The run already holds an Ace and has no place for the second one.
    EXPECT_THAT(extensions(HeartsFrom(1, AceToKing), "AH' JK"), ElementsAre(CardsNamed(AceToKing + " JK")));
    // The hand repeats a card that lies in the meld, which is an error of the caller and not an
    // empty result.
    EXPECT_THROW(extensions(HeartsFrom(5, "5H 6H 7H"), "7H"), ArgumentError);
}

} // namespace
} // namespace burraco
