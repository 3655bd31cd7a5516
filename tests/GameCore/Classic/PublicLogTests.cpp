/*
 * Checks that the public events of a classic round are enough to retrace it. A log is fed either
 * by Record, from the states before and after a move, or directly with handmade events, and
 * Validate then replays it against a table. The refusal tests pin the exact message and, where it
 * matters, that a refused entry leaves nothing behind.
 */
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/PublicLog.h"
#include "Support/Engines/Refusal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace burraco {
namespace {

using namespace std::string_literals;

/// Melds when it can, so that pots are taken, and collects the pile every third turn.
GameAction EagerMove(const GameState& state) {
    // Relies on the order of LegalActions: the stock draw comes first and the pile last, and melds
    // come before discards. The pile is due on turns 0, 3, 6 and 9, which fall to four different
    // seats because 3 and 4 share no factor.
    const std::vector<GameAction> legal = GameEngine::LegalActions(state);
    return state.Phase() == Phase::Draw && state.Turn() % 3 == 0 ? legal.back() : legal.front();
}

TEST(ClassicPublicLog, ReplaysToEveryPositionOfARound) {
    std::set<PotVia> potsTaken;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        PublicLog log;
        for (GameState state = GameState::New(seed); !state.IsTerminal();) {
            const GameAction action = EagerMove(state);
            // Apply runs first on the old state; exchange then stores the result and hands back
            // the old one, since Record needs both.
            const GameState before = std::exchange(state, GameEngine::Apply(state, action));
            log.Record(before, action, state);
            ASSERT_EQ(RefusalOf([&] { log.Validate(state); }), "");
            // A pot is taken as the last event of a move, so looking at the last event is enough.
            potsTaken.insert(log.Events().back().ToDto().via);
        }
        EXPECT_EQ(PublicLog::FromDto(log.ToDto()).Events(), log.Events());
    }
    // Guards the sample itself: the eight rounds must include both ways of taking a pot, or the
    // replay above proves less than it seems.
    EXPECT_TRUE(potsTaken.contains(PotVia::Meld) && potsTaken.contains(PotVia::Discard));
}

TEST(ClassicPublicLog, RefusesEventsThatDoNotLeadToTheTable) {
    const PublicEvent draw = PublicEvent::DrawStock(0);
    // These logs can be built, and fail only when Validate replays them against a fresh deal. The
    // last one is consistent in itself, but a draw leads to the Play phase while the table still
    // waits for a draw.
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
    // Each event has one fault: a suit on a discard, a card past 107, a run from 13 whose third
    // card would be rank 15, a third pot, and an unknown kind. The number is the kind that the
    // message must name.
    const std::pair<PublicEventDto, int> cases[] = {
        {{.kind = PublicEventKind::Discard, .cards = {5}, .suit = 0}, 4},
        {{.kind = PublicEventKind::Discard, .cards = {108}}, 4},
        {{.kind = PublicEventKind::CreateMeld,
          .cards = {1, 2, 3},
          .meldIndex = 0,
          .meldKind = MeldKind::Run,
          .startRank = 13,
          .suit = 0},
         2},
        {{.kind = PublicEventKind::TakePot, .pot = 2, .via = PotVia::Meld}, 5},
        {{.kind = static_cast<PublicEventKind>(-1)}, -1},
    };
    for (const auto& [event, kind] : cases) {
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { PublicEvent::FromDto(event); }),
                  "Noncanonical public event of kind " + std::to_string(kind) + ".");
    }
}

TEST(ClassicPublicLog, RecordsOnlyClassicMoves) {
    const GameState before = GameState::New(3);
    const GameAction draw = DrawStockAction();
    const GameState after = GameEngine::Apply(before, draw);
    const OfferIdentity offer{std::make_shared<const OfferIdentity::Keys>([](int) { return "offer"; })};
    // Both moves come with a genuine before and after, so the refusal can only be due to the move:
    // a valid draw that carries an offer, and a kind outside the classic ones.
    const GameAction moves[] = {GameAction(draw.ToDto(), offer),
                                GameAction(ActionDto{.kind = static_cast<ActionKind>(7)})};
    for (const GameAction& move : moves) {
        PublicLog log;
        try {
            log.Record(before, move, after);
            ADD_FAILURE() << "recorded " << move.CanonicalKey();
        } catch (const ArgumentError& error) {
            EXPECT_EQ(std::pair(std::string(error.what()), error.Parameter()),
                      std::pair("Unknown action."s, "action"s));
        }
        EXPECT_TRUE(log.Events().empty());
    }
}

TEST(ClassicPublicKnowledge, ARefusedCollectionCountsNoneOfItsCards) {
    PublicLog log;
    log.Add(PublicEvent::CollectDiscard(0, {4, 58}));
    // Card 7 is new, but card 4 is already known to be with seat 0. As 7 comes first, a tally kept
    // card by card would still hold it after the throw.
    EXPECT_THROW(log.Add(PublicEvent::CollectDiscard(1, {7, 4})), ArgumentError);
    EXPECT_EQ(log.Knowledge().KnownTotal(1), 0);
    EXPECT_TRUE(log.Knowledge().PickedUpCards(1).empty());

    // Cards 4 and 58 are the two copies of one face, 54 apart, so one known copy remains after
    // this discard.
    log.Add(PublicEvent::Discard(0, 58));
    EXPECT_EQ(log.Knowledge().KnownFaces(0), std::vector{4});
    EXPECT_EQ(log.Knowledge().Discards(0), std::vector{58});
}

} // namespace
} // namespace burraco
