/*
 * Checks that the numeric sort keys of moves order as their text keys do, and that move documents
 * are read only in canonical form. The first test fills a map keyed by order number and asks
 * whether its texts come out sorted. The TextOrderKey tests take a plain sort of the texts as the
 * reference. KeyedItem builds both forms from the same numbers, so its two methods have to stay in
 * step.
 */
#include "Contracts/Errors.h"
#include "GameCore/ActionKeys.h"
#include "GameCore/Actions.h"
#include "GameCore/SeededRandom.h"
#include "GameCore/TextOrderKey.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace burraco {
namespace {

using testing::ThrowsMessage;

TEST(ActionKeys, OrderKeysSortAsTheTexts) {
    std::map<std::uint64_t, std::string> keys{{0, DrawStockAction().Key()}, {1, CollectDiscardAction().Key()}};
    EXPECT_EQ(keys[0], ActionKeys::DrawStock);
    EXPECT_EQ(keys[1], ActionKeys::CollectDiscard);

    // One, two and three digits are mixed because text order differs from number order there: "10"
    // sorts before "5".
    for (int card : {0, 1, 5, 10, 11, 50, 100, 107}) {
        keys[ActionKeys::DiscardOrder(card)] = ActionKeys::Discard(card);
        for (int other : {1, 2, 10, 13}) {
            for (bool prepend : {false, true})
                keys[ActionKeys::ExtendOrder(other, card, prepend)] = ActionKeys::Extend(other, card, prepend);
            for (int suit : {-1, 3})
                keys[ActionKeys::CreateOrder(card, 1, other, MeldKind::Run, other, suit)] =
                    ActionKeys::Create(MeldKind::Run, std::array{card, 1, other}, other, suit);
        }
    }
    // Each card adds one discard and, for each of four others, two extensions and two creations: 1
    // + 4 * 4 = 17. Two moves with the same order number would overwrite each other and lower the
    // count.
    EXPECT_EQ(keys.size(), 2u + 8 * 17);
    EXPECT_TRUE(std::ranges::is_sorted(keys, {}, [](const auto& entry) { return entry.second; }));
}

/// Keys made of an array and a last number, as `[3,100],-1}` in a text, with a tag that tells equal keys apart.
struct KeyedItem {
    std::vector<int> numbers;
    int last = 0;
    int tag = 0;

    TextOrderKey Key() const {
        TextOrderKey key;
        key.AddArray(numbers);
        key.AddLast(last);
        return key;
    }
    std::string Text() const {
        std::string text = "[";
        for (int number : numbers) text += std::to_string(number) + ",";
        // The last comma becomes the bracket, so {3, 100} turns from "[3,100," into "[3,100]".
        // With no numbers this would overwrite the opening bracket, but RandomItems gives each
        // item at least one.
        text.back() = ']';
        return text + "," + std::to_string(last) + "}";
    }
};

std::vector<KeyedItem> RandomItems(int count) {
    SeededRandom random(17);
    // A quarter of the draws stay within -1 to 10, which makes shared prefixes likelier; the rest
    // span -1 to 107.
    const auto number = [&] { return random.NextInt(4) == 0 ? random.NextInt(12) - 1 : random.NextInt(109) - 1; };
    std::vector<KeyedItem> items;
    for (int tag = 0; tag < count; ++tag) {
        // Every third item repeats an earlier key, so that the first of each must be kept.
        if (tag % 3 == 2) {
            items.push_back(items[random.NextInt(tag)]);
            items.back().tag = tag;
            continue;
        }
        KeyedItem& item = items.emplace_back(KeyedItem{.last = number(), .tag = tag});
        for (int size = 1 + random.NextInt(9); size > 0; --size) item.numbers.push_back(number());
    }
    return items;
}

TEST(TextOrderKey, SortsAsTheTextsAndKeepsTheFirstOfEachKey) {
    const std::vector<KeyedItem> items = RandomItems(3000);
    for (std::size_t index = 1; index < items.size(); ++index) {
        const KeyedItem& a = items[index - 1];
        const KeyedItem& b = items[index];
        // Comparing the three-way results also covers neighbours with equal keys, which a test of
        // "less" alone would miss.
        ASSERT_EQ(a.Key() <=> b.Key(), a.Text() <=> b.Text()) << a.Text() << " " << b.Text();
    }

    std::vector<KeyedItem> expected = items;
    // A stable sort leaves equal texts in order of their tags, so unique then keeps the earliest
    // item of each.
    std::ranges::stable_sort(expected, {}, &KeyedItem::Text);
    const auto sameText = [](const KeyedItem& a, const KeyedItem& b) { return a.Text() == b.Text(); };
    expected.erase(std::ranges::unique(expected, sameText).begin(), expected.end());
    const auto tags = [](const std::vector<KeyedItem>& list) {
        std::vector<int> found;
        for (const KeyedItem& item : list) found.push_back(item.tag);
        return found;
    };

    // The hint may change how the sort works but not its result. Tags are unique, so they show
    // which of several equal items was kept.
    for (const SharedKeys shared : {SharedKeys::Few, SharedKeys::Many}) {
        std::vector<KeyedItem> sorted = items;
        SortFirstOfEachKey(sorted, &KeyedItem::Key, shared);
        EXPECT_EQ(tags(sorted), tags(expected));
    }
}

TEST(TextOrderKey, AKeyThatALongerOneContinuesDiffersFromItAndSortsFirst) {
    // The place of "-1," is that of an unused byte.
    TextOrderKey shorter, longer;
    shorter.Add(5);
    longer.Add(5);
    longer.Add(-1);
    EXPECT_FALSE(shorter == longer);
    EXPECT_NE(shorter.Hash(), longer.Hash());
    EXPECT_TRUE(shorter < longer);
}

TEST(GameAction, ReadsOnlyCanonicalDocuments) {
    for (const GameAction& action : {CollectDiscardAction(), CreateMeldAction(MeldKind::Run, {2, 3, 4}, 3, 0),
                                     ExtendMeldAction(2, 7, true), DiscardAction(107)})
        EXPECT_EQ(GameAction::FromDto(action.ToDto()), action);

    // The inner lambda holds its own copy of the document, because the matcher calls it after this
    // one has returned.
    const auto reading = [](ActionDto dto) { return [dto] { GameAction::FromDto(dto); }; };
    EXPECT_THAT(reading({.kind = ActionKind::ExtendMeld, .cards = {1, 2}}),
                ThrowsMessage<ArgumentError>("Malformed action."));
    EXPECT_THAT(reading({.kind = ActionKind::Discard, .cards = {1}, .meldIndex = 0}),
                ThrowsMessage<ArgumentError>("Noncanonical action fields."));
    EXPECT_THROW(reading({.kind = ActionKind::Discard, .cards = {200}})(), OutOfRangeError);
}

} // namespace
} // namespace burraco
