/*
 * Tests the Brazilian rules from melds up to whole rounds, decisions, saved states and replays.
 * Most positions come from Table, which turns a few named cards into a full state document and
 * restores it, so a test names only what matters to it. Hearts, SetOf, Melding and Discarding
 * build the melds and moves to try there. Refusals are compared by their exact reason or message,
 * so rewording one in the engine breaks a test here.
 */
#include "Contracts/Wire.h"
#include "GameCore/Brazil/BrazilActingBundle.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilMeldRules.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Brazil/BrazilReplay.h"
#include "GameCore/Brazil/BrazilScoring.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Engines/RandomPlay.h"
#include "Support/Engines/Refusal.h"

#include <set>

namespace burraco {
namespace {

using enum BrazilActionKind;

const BrazilProfile& Aberto = BrazilProfile::Aberto();
const BrazilProfile& Fechado = BrazilProfile::Fechado();
const BrazilProfile& Stbl = BrazilProfile::Stbl();

CardSet Hand(const std::string& cards) {
    return CardSet::Of(CardsNamed(cards));
}

// The cards take consecutive ranks from the given one, and a card that does not fit its place
// becomes a wild. In "AH 2H 3H 2S" from rank 1, 2H stands at rank 2 as a natural two, while 2S
// stands at rank 4 as a wild. An ace after the king gets rank 14.
BrazilMeldDto Hearts(const std::string& cards, int rank) {
    BrazilMeldDto run{.suit = 2, .layout = CardsNamed(cards)};
    for (int card : run.layout) {
        const BrazilCardRole natural = rank == 2 ? BrazilCardRole::NaturalTwo : BrazilCardRole::Natural;
        run.roles.push_back({CardCodes::FitsRun(card, run.suit, rank) ? natural : BrazilCardRole::Wild, rank});
        ++rank;
    }
    return run;
}

BrazilMeldDto SetOf(const std::string& cards, int rank) {
    BrazilMeldDto set{.kind = BrazilMeldKind::Set, .layout = CardsNamed(cards)};
    for (int card : set.layout)
        set.roles.push_back({CardCodes::Rank(card) == rank ? BrazilCardRole::Natural : BrazilCardRole::Wild, rank});
    return set;
}

/// Seat 0 is to act. The cards that are not named go to the other seats, the pots and the stock.
struct Table {
    const BrazilProfile& profile;
    std::string hand;
    std::vector<BrazilMeldDto> melds;
    // When set, the first pot is released and holds no cards, so those cards stay in the stock.
    // Several refusals depend on it, since an emptied hand then no longer wins that pot.
    bool potTaken = false;
    /// With a pile, the seat has still to draw.
    std::string pile;

    // Starts from the whole deck of the profile and removes what is named, so that each card ends
    // up in one place and the state passes the check of card conservation. The remaining cards are
    // dealt from the lowest up, which makes the position the same on each run.
    BrazilStateDto ToDto() const {
        CardSet rest = profile.Deck() - Hand(hand) - Hand(pile);
        for (const BrazilMeldDto& meld : melds) rest -= CardSet::Of(meld.layout);
        const auto take = [&](int count) {
            std::vector<int> cards;
            // Takes cards out of the shared rest, so the order of the calls below decides who gets
            // what: the other hands first, then the pots, and the stock whatever is left.
            for (; count > 0; --count, rest.RemoveLowest()) cards.push_back(rest.Lowest());
            return cards;
        };
        BrazilStateDto state{.rules = profile.Settings(),
                             .phase = pile.empty() ? Phase::Play : Phase::Draw,
                             .discard = CardsNamed(pile),
                             .melds = melds};
        state.hands = {Hand(hand).ToVector(), take(2), take(2), take(2)};
        state.pots = {potTaken ? BrazilPotDto{BrazilPotStatus::Released, 0} : BrazilPotDto(), {}};
        state.potCards = {take(potTaken ? 0 : PotSize), take(PotSize)};
        state.stock = rest.ToVector();
        return state;
    }
    BrazilGameState State() const { return BrazilGameState::RestoreWithoutHistory(ToDto()); }
};

// Returns the document rather than a BrazilAction, so that a test can state moves that contradict
// themselves, such as one with the settings of another profile or with cards missing from its
// result.
BrazilActionDto Melding(const BrazilProfile& profile, BrazilActionKind kind, const std::string& added, int index,
                        BrazilMeldDto result, int pickupTop = -1) {
    return {1, profile.Settings(), kind, Hand(added).ToVector(), index, std::move(result), -1, pickupTop};
}

BrazilAction Discarding(const char* card) {
    return {.kind = Discard, .discardCard = CardNamed(card)};
}

// Adapter through which the shared random play drives the Brazilian engine. A move is identified
// by the JSON of its document, which tells the two copies of a card apart.
struct BrazilianEngine {
    const BrazilProfile& profile;

    BrazilGameState Deal(std::uint64_t seed) const { return BrazilGameState::New(seed, profile.Id()); }
    std::vector<BrazilAction> Legal(const BrazilGameState& state) const { return BrazilEngine::LegalActions(state); }
    std::string Key(const BrazilAction& action) const { return Wire::Json(action.ToDto(profile)); }
    BrazilGameState Apply(const BrazilGameState& state, const BrazilAction& action) const {
        return BrazilEngine::Apply(state, action);
    }
    std::string View(const BrazilGameState& state, int seat) const {
        return Wire::Json(state.Observe(seat, PublicHistory::Included));
    }

    /// The decision skips the twins of a move; it must not skip anything else.
    void Check(const BrazilGameState& state) const {
        // The set sorts the keys and merges equal ones, so the comparison below demands that the
        // candidates be in ascending key order, with each key once.
        std::set<std::string> keys;
        for (const BrazilAction& action : Legal(state))
            keys.insert(BrazilObservation::DescribeLegal(state, action).key);
        const BrazilDecisionDto decision = BrazilObservation::Decision(state, PublicHistory::Omitted);
        EXPECT_TRUE(std::ranges::equal(keys, decision.candidates, {}, {}, &BrazilCandidateDto::key));
    }
};

class BrazilProfiles : public testing::TestWithParam<std::string_view> {};
INSTANTIATE_TEST_SUITE_P(Each, BrazilProfiles, testing::ValuesIn(BrazilProfile::Ids));

TEST_P(BrazilProfiles, SurviveRandomPlay) {
    for (std::uint64_t seed : {1, 2}) CheckRandomPlay(BrazilianEngine{BrazilProfile::Resolve(GetParam())}, seed, 200);
}

TEST(BrazilMelds, HaveTheirShapesAndBonuses) {
    // Stands for a refused meld, since 0 is the bonus of a valid one that is still too short.
    constexpr int Invalid = -1;
    BrazilMeldDto wildTwoInPlace = Hearts("AH 2H 3H", 1);
    // The two of hearts stands in its own place at rank 2, so calling it a wild there has to be
    // refused.
    wildTwoInPlace.roles[1].role = BrazilCardRole::Wild;
    // The bonus depends on length, wilds and where the run starts. Seven cards give 200, or 100
    // with a joker among them. Of the two runs of thirteen, the one from the low ace to the king
    // gives 500, but the one from the two to the high ace only 200. Fourteen cards, with an ace at
    // both ends, give 1000.
    const std::tuple<const BrazilProfile&, BrazilMeldDto, int> cases[] = {
        {Aberto, Hearts("AH 2H 3H 2S", 1), 0},
        {Aberto, wildTwoInPlace, Invalid},
        {Aberto, Hearts("3H JK 5H", 3), Invalid},
        {Stbl, Hearts("3H JK 2S 6H", 3), Invalid},
        {Stbl, Hearts("KH AH 2H", 13), Invalid},
        {Stbl, SetOf("9C 9D 9H", 9), Invalid},
        {Fechado, SetOf("9D 9C 9H", 9), Invalid},
        {Fechado, SetOf("2C 2D 2H", 2), Invalid},
        {Fechado, SetOf("9C 9D 9H 9S 9C' 9D' 9H'", 9), 200},
        {Fechado, Hearts("3H 4H 5H 6H 7H 8H 9H JK", 3), 100},
        {Aberto, Hearts("2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH", 2), 200},
        {Aberto, Hearts("AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", 1), 500},
        {Aberto, Hearts("AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH'", 1), 1000},
    };
    for (const auto& [profile, dto, bonus] : cases) {
        const BrazilMeldRules rules(profile);
        const std::optional<BrazilMeld> meld = rules.TryRead(dto);
        EXPECT_EQ(meld ? rules.Bonus(*meld) : Invalid, bonus) << Wire::Json(dto);
    }
}

TEST(BrazilMelds, AWildMovesWithinItsMeldAndMayBecomeNatural) {
    const BrazilMeldRules rules(Stbl);
    const auto extend = [&](const BrazilMeldDto& meld, const char* hand) {
        std::vector<BrazilMeldDto> results;
        for (const auto& extension : rules.Extensions(rules.Read(meld), Hand(hand)))
            results.push_back(extension.result.ToDto());
        return results;
    };
    // The 6H takes the place the joker held, and the joker moves to either end, as rank 4 or rank
    // 8. The 6S adds no result, being of another suit.
    EXPECT_EQ(extend(Hearts("5H JK 7H", 5), "6H 6S"),
              (std::vector{Hearts("JK 5H 6H 7H", 4), Hearts("5H 6H 7H JK", 5)}));
    // The 2H stood for the five. With the ace at rank 1 it goes to rank 2 and counts as a natural
    // two from then on.
    EXPECT_EQ(extend(Hearts("3H 4H 2H", 3), "AH"), std::vector{Hearts("AH 2H 3H 4H", 1)});
}

TEST(BrazilEngine, GivesTheReasonForARefusal) {
    const BrazilMeldDto three = Hearts("3H 4H 5H", 3);
    const BrazilMeldDto four = Hearts("3H 4H 5H 6H", 3);
    // Six cards, one short of a canastra, with a joker in place of the 6H. The next meld adds the
    // 9H as the seventh.
    const BrazilMeldDto dirty = Hearts("3H 4H 5H JK 7H 8H", 3);
    const BrazilMeldDto canastra = Hearts("3H 4H 5H JK 7H 8H 9H", 3);
    const int six = CardNamed("6H");
    // Each row gives a position, a move and the expected reason, which is empty for a legal move.
    // The first rows spoil one part of a good extension at a time: the profile, the meld index,
    // the cards added, the ranks. The later ones are about how many cards stay in hand. With the
    // pot taken, Fechado lets the last card complete a canastra with a joker, whereas Stbl refuses
    // the same meld when it would leave only the 6H.
    const std::tuple<Table, BrazilActionDto, const char*> cases[] = {
        {{Stbl, "6H", {three}}, Melding(Stbl, ExtendMeld, "6H", 0, four), ""},
        {{Stbl, "6H", {three}}, Melding(Fechado, ExtendMeld, "6H", 0, four), "invalid-action"},
        {{Stbl, "6H", {three}}, Melding(Stbl, CreateMeld, "6H", 0, four), "invalid-action"},
        {{Stbl, "6H", {three}}, Melding(Stbl, CreateMeld, "6H", 1, four), "invalid-opening-cards"},
        {{Stbl, "6H", {three}}, Melding(Stbl, ExtendMeld, "6H", 0, three), "invalid-extension-cards"},
        {{Stbl, "6H", {three}}, Melding(Stbl, ExtendMeld, "6H", 0, Hearts("3H 4H 5H 6H", 4)), "invalid-meld"},
        {{Stbl, "6H KS KC", {Hearts("2H 3H 4H", 2)}},
         Melding(Stbl, ExtendMeld, "6H", 0, Hearts("3H 4H 2H 6H", 3)),
         "illegal-role-transition"},
        {{Fechado, "9H", {dirty}, true}, Melding(Fechado, ExtendMeld, "9H", 0, canastra), ""},
        {{Stbl, "6H 9H", {dirty}, true},
         Melding(Stbl, ExtendMeld, "9H", 0, canastra),
         "no-legal-singleton-continuation"},
        {{Fechado, "6H 7H 8H", {three}, true},
         Melding(Fechado, ExtendMeld, "6H 7H 8H", 0, Hearts("3H 4H 5H 6H 7H 8H", 3)),
         "closure-requirements"},
        // The last card may stay when melding it would complete the canastra.
        {{Stbl, "6H 7H 8H 9H", {three}, true},
         Melding(Stbl, ExtendMeld, "6H 7H 8H", 0, Hearts("3H 4H 5H 6H 7H 8H", 3)),
         ""},
        {{Stbl, "6H KS", {three}, false, "KC"},
         Melding(Stbl, CollectDiscard, "6H", 0, four, CardNamed("KC")),
         "pickup-needs-top-and-own-hand-only"},
        // The one card that remains comes unseen from the pile.
        {{Stbl, "4H 5H", {}, false, "KC 6H"},
         Melding(Stbl, CollectDiscard, "4H 5H 6H", 0, Hearts("4H 5H 6H", 4), six),
         ""},
        {{Stbl, "4H 5H", {}, true, "KC 6H"},
         Melding(Stbl, CollectDiscard, "4H 5H 6H", 0, Hearts("4H 5H 6H", 4), six),
         "no-legal-singleton-continuation"},
    };
    for (const auto& [table, action, reason] : cases)
        EXPECT_EQ(BrazilEngine::ValidateAction(table.State(), action).reason, reason) << Wire::Json(action);
}

TEST(BrazilEngine, BlocksTheLoneCardOfAnOpenPileButNotItsTwin) {
    // The hand holds both kings of spades after the pickup. The block is on the physical card that
    // lay alone in the pile, so KS' may be discarded at once.
    const BrazilGameState state =
        BrazilEngine::Apply(Table{Aberto, "KS' 4C", {}, false, "KS"}.State(),
                            BrazilAction{.kind = CollectDiscard, .pickupTop = CardNamed("KS")});
    EXPECT_EQ(BrazilEngine::LegalActions(state), (std::vector{Discarding("KS'"), Discarding("4C")}));
    // Another seat sees no block, even while it is in force for seat 0.
    EXPECT_EQ(state.Observe(1, PublicHistory::Omitted).blockedDiscard, -1);
}

TEST(BrazilEngine, APotWonByADiscardStaysCoveredForOneRoundOfTheTable) {
    BrazilGameState state = BrazilEngine::Apply(Table{Stbl, "KS"}.State(), Discarding("KS"));
    // The covered pot costs a flat 100 instead of the points of its cards. Only the hand of the
    // partner, seat 2, is counted card by card.
    EXPECT_EQ(BrazilScoring::AtStockExhaustion(state)[0], -100 - BrazilScoring::CardPoints(state.Data().hands[2]));
    // Until the turn comes back, the view of seat 0 shows no cards of its own, although the public
    // count already includes the pot.
    while (state.CurrentPlayer() != 0) {
        const BrazilObservationDto view = state.Observe(0, PublicHistory::Omitted);
        EXPECT_TRUE(view.ownHand.empty());
        EXPECT_EQ(view.publicState.handCounts[0], PotSize);
        const std::vector<BrazilAction> legal = BrazilEngine::LegalActions(state);
        state = BrazilEngine::Apply(state, state.Phase() == Phase::Draw ? legal.front() : legal.back());
    }
    EXPECT_EQ(state.Data().ActingHand().Count(), PotSize);
}

TEST(BrazilEngine, UntakenPotsBecomeTheStockUntilNoneIsLeft) {
    BrazilGameState state = BrazilGameState::New(1, Aberto.Id());
    while (!state.IsTerminal()) {
        const std::vector<BrazilAction> legal = BrazilEngine::LegalActions(state);
        // The loop relies on the order of LegalActions: the first move in the Draw phase has to be
        // the stock draw for the turn count below to hold.
        state = BrazilEngine::Apply(state, state.Phase() == Phase::Draw ? legal.front() : legal.back());
    }
    EXPECT_EQ(state.TerminalReason(), TerminalReason::StockExhausted);
    // Each turn uses up one stock card: the 37 first dealt to the stock, then those of both pots.
    // Turns count from 0, hence the -1.
    EXPECT_EQ(state.Turn(), 37 + 2 * PotSize - 1);
    // The restored round has just two events, not those of the moves played.
    EXPECT_EQ(BrazilGameState::RestoreWithoutHistory(state.ExportFullState()).Data().events.Size(), 2);
}

TEST(BrazilState, RefusesADamagedDocument) {
    using State = BrazilStateDto;
    // Each damage has to pass the checks that run before the one it aims at, because the message
    // is compared in full. Copying one stock card over another, for instance, keeps the number of
    // cards right, so that only the check for conservation can object. The lambdas capture nothing
    // and so convert to plain function pointers.
    const std::pair<const char*, void (*)(State&)> cases[] = {
        {"Brazilian policy revision or specification hash does not match the registry.",
         [](State& s) { s.rules.specificationHash[0] ^= 1; }},
        {"Malformed Brazilian state.", [](State& s) { s.currentPlayer = 1; }},
        {"Malformed Brazilian state.", [](State& s) { s.terminalReason = static_cast<TerminalReason>(-1); }},
        {"Brazilian physical card conservation failed.", [](State& s) { s.stock[0] = s.stock[1]; }},
        {"Invalid Brazilian pot allocation or visibility.",
         [](State& s) { s.pots[0].status = static_cast<BrazilPotStatus>(-1); }},
        {"Invalid Brazilian pot allocation or visibility.",
         [](State& s) {
             s.pots[0] = {BrazilPotStatus::Covered, 1, 1};
         }},
        {"Invalid live turn boundary.", [](State& s) { s.closingTeam = 0; }},
        {"Invalid singleton pickup restriction.", [](State& s) { s.blockedDiscard = s.hands[0][0]; }},
        {"Malformed Brazilian public history.", [](State& s) { s.events[0].cards = {52}; }},
        {"Public history must start at a deal or an explicit partial snapshot.",
         [](State& s) { s.events[0].pileCount = 2; }},
        {"Invalid public event order or seat.",
         [](State& s) {
             s.events.push_back({static_cast<BrazilEventKind>(-1), 0, 0});
         }},
        {"A private draw or pot transition cannot expose cards.",
         [](State& s) {
             // A stock draw is hidden from the other seats, so its public event may not name the
             // card.
             s.events.push_back({BrazilEventKind::DrawStock, 0, 0, {3}});
         }},
        {"RoundEnded must be the terminal event.", [](State& s) { s.events.push_back({BrazilEventKind::RoundEnded}); }},
        {"Public pickup does not match the visible pile.",
         [](State& s) {
             // The event claims a pickup of two cards, but after the deal only one is visible in
             // the pile.
             s.events.push_back({BrazilEventKind::CollectDiscard, 0, 0, {}, 2});
         }},
        {"Remembered public pile disagrees with the current pile.",
         [](State& s) {
             // Replaying this event would put card 3 on the remembered pile, which the state
             // itself does not have there.
             s.events.push_back({BrazilEventKind::Discard, 0, 0, {3}});
         }},
    };
    for (const auto& [message, damage] : cases) {
        // A fresh deal for each case, so that the damages do not add up.
        State state = BrazilGameState::New(1, Aberto.Id()).ExportFullState();
        damage(state);
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { BrazilGameState::Restore(state); }), message);
    }
}

TEST(BrazilDecision, ResolvesOnlyInItsOwnPosition) {
    const BrazilGameState state = Table{Fechado, "KS KS' 4C"}.State();
    const auto bundle = BrazilActingBundle::Create(state, PublicHistory::Included, DecisionKey::Computed);
    // The key names the face and not the copy. The two kings therefore make one candidate, which
    // with the 4C gives a count of 2, and the key made from KS resolves to KS'.
    const std::string king = BrazilObservation::DescribeLegal(state, Discarding("KS")).key;
    EXPECT_EQ(bundle.Count(), 2);
    EXPECT_EQ(bundle.Resolve(state, king), Discarding("KS'"));
    // A restored copy of the position is refused too, so callers have to resolve against the state
    // from which they created the bundle.
    EXPECT_THROW(bundle.Resolve(BrazilGameState::Restore(state.ExportFullState()), king), ArgumentError);

    // The decision key was computed with the history included. Asking with it omitted therefore
    // counts as stale, even though the cards are the same. An empty result means that nothing was
    // thrown.
    const auto resolve = [&](std::string_view key, PublicHistory history) {
        return RefusalOf([&] { BrazilObservation::Resolve(state, key, bundle.Decision().decisionKey, history); });
    };
    EXPECT_EQ(resolve(king, PublicHistory::Included), "");
    EXPECT_EQ(resolve(king, PublicHistory::Omitted), "Stale Brazilian decision.");
    EXPECT_EQ(resolve("br1:", PublicHistory::Included), "No current Brazilian candidate has this key.");
}

TEST(BrazilReplay, ChecksItsFinalState) {
    const BrazilGameState dealt = BrazilGameState::New(9, Stbl.Id(), 1);
    // A default action is the stock draw.
    const BrazilAction draw;
    BrazilReplayDto replay = BrazilReplay::Record(9, {&draw, 1}, BrazilEngine::Apply(dealt, draw));
    // Record is not given the last argument of New, yet the replay has to come out at the same
    // seat.
    EXPECT_EQ(BrazilReplay::Run(replay).CurrentPlayer(), 2);
    // The hash of the state before the draw is well formed but belongs to the wrong position, so
    // only the final comparison can fail.
    replay.finalHash = dealt.Fingerprint();
    EXPECT_EQ(RefusalOf([&] { BrazilReplay::Run(replay); }), "Brazilian replay final hash mismatch.");
}

} // namespace
} // namespace burraco
