#include "Contracts/Errors.h"
#include "GameCore/ActionKeys.h"
#include "GameCore/Actions.h"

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
    EXPECT_EQ(keys.size(), 2u + 8 * 17);
    EXPECT_TRUE(std::ranges::is_sorted(keys, {}, [](const auto& entry) { return entry.second; }));
}

TEST(GameAction, ReadsOnlyCanonicalDocuments) {
    for (const GameAction& action : {CollectDiscardAction(), CreateMeldAction(MeldKind::Run, {2, 3, 4}, 3, 0),
                                     ExtendMeldAction(2, 7, true), DiscardAction(107)})
        EXPECT_EQ(GameAction::FromDto(action.ToDto()), action);

    const auto reading = [](ActionDto dto) { return [dto] { GameAction::FromDto(dto); }; };
    EXPECT_THAT(reading({.kind = ActionKind::ExtendMeld, .cards = {1, 2}}),
                ThrowsMessage<ArgumentError>("Malformed action."));
    EXPECT_THAT(reading({.kind = ActionKind::Discard, .cards = {1}, .meldIndex = 0}),
                ThrowsMessage<ArgumentError>("Noncanonical action fields."));
    EXPECT_THROW(reading({.kind = ActionKind::Discard, .cards = {200}})(), OutOfRangeError);
}

} // namespace
} // namespace burraco
