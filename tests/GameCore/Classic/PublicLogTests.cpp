#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/PublicLog.h"
#include "Support/Engines/Refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace burraco {
namespace {

/// Melds when it can, so that pots are taken, and collects the pile every third turn.
GameAction EagerMove(const GameState& state) {
    const std::vector<GameAction> legal = GameEngine::LegalActions(state);
    return state.Phase() == Phase::Draw && state.Turn() % 3 == 0 ? legal.back() : legal.front();
}

TEST(ClassicPublicLog, ReplaysToEveryPositionOfARound) {
    std::set<PotVia> potsTaken;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        PublicLog log;
        for (GameState state = GameState::New(seed); !state.IsTerminal();) {
            const GameAction action = EagerMove(state);
            const GameState before = std::exchange(state, GameEngine::Apply(state, action));
            log.Record(before, action, state);
            ASSERT_EQ(RefusalOf([&] { log.Validate(state); }), "");
            potsTaken.insert(log.Events().back().ToDto().via);
        }
        EXPECT_EQ(PublicLog::FromDto(log.ToDto()).Events(), log.Events());
    }
    EXPECT_TRUE(potsTaken.contains(PotVia::Meld) && potsTaken.contains(PotVia::Discard));
}

TEST(ClassicPublicLog, RefusesEventsThatDoNotLeadToTheTable) {
    const PublicEvent draw = PublicEvent::DrawStock(0);
    const std::pair<std::vector<PublicEvent>, const char*> cases[] = {
        {{PublicEvent::DrawStock(1)}, "is inconsistent at event 0: a seat acted out of turn."},
        {{draw, draw}, "is inconsistent at event 1: a second draw in one turn."},
        {{PublicEvent::Discard(0, 5)}, "is inconsistent at event 0: a play outside the Play phase."},
        {{draw, PublicEvent::ExtendMeld(0, 5, 0, false)},
         "is inconsistent at event 1: an extension of a missing or opposing meld."},
        {{draw, PublicEvent::TakePot(0, 0, PotVia::Meld)},
         "is inconsistent at event 1: a pot taken without emptying the hand."},
        {{draw}, "does not replay to the observed phase."},
    };
    for (const auto& [events, message] : cases) {
        const PublicLog log = PublicLog::FromEvents(events);
        EXPECT_EQ(RefusalOf([&] { log.Validate(GameState::New(1)); }), std::string("Public log ") + message);
    }
}

TEST(ClassicPublicLog, RefusesNoncanonicalEvents) {
    const PublicEventDto cases[] = {
        {.kind = PublicEventKind::Discard, .cards = {5}, .suit = 0},
        {.kind = PublicEventKind::Discard, .cards = {108}},
        {.kind = PublicEventKind::CreateMeld,
         .cards = {1, 2, 3},
         .meldIndex = 0,
         .meldKind = MeldKind::Run,
         .startRank = 13,
         .suit = 0},
        {.kind = PublicEventKind::TakePot, .pot = 2, .via = PotVia::Meld},
        {.kind = static_cast<PublicEventKind>(-1)},
    };
    for (const PublicEventDto& event : cases) EXPECT_THROW(PublicEvent::FromDto(event), ArgumentError);
}

TEST(ClassicPublicKnowledge, ARefusedCollectionCountsNoneOfItsCards) {
    PublicLog log;
    log.Add(PublicEvent::CollectDiscard(0, {4, 58}));
    EXPECT_THROW(log.Add(PublicEvent::CollectDiscard(1, {7, 4})), ArgumentError);
    EXPECT_EQ(log.Knowledge().KnownTotal(1), 0);
    EXPECT_TRUE(log.Knowledge().PickedUpCards(1).empty());

    log.Add(PublicEvent::Discard(0, 58));
    EXPECT_EQ(log.Knowledge().KnownFaces(0), std::vector{4});
    EXPECT_EQ(log.Knowledge().Discards(0), std::vector{58});
}

} // namespace
} // namespace burraco
