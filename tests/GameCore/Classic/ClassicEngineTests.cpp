/*
 * Checks the classic engine through its public calls. Hands written as text, such as "8H KS",
 * become a full StateDto in Playing, pass through GameState::Restore, and are then judged, played
 * or scored. Restore validates the document, so such a table has to account for the whole pack.
 * Random play and the replay test start from seeded deals instead, which keeps them repeatable.
 */
#include "Contracts/Wire.h"
#include "GameCore/CardSet.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Classic/Replay.h"
#include "GameCore/Classic/Scoring.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Engines/RandomPlay.h"
#include "Support/Engines/Refusal.h"

namespace burraco {
namespace {

// The order of the names matters: the card at position i stands for startRank + i. The default
// suit 2 is hearts.
MeldDto RunOf(const std::string& cards, int startRank, int suit = 2) {
    return {0, MeldKind::Run, CardsNamed(cards), startRank, suit};
}

// CardSet puts the cards in ascending order, which a set must have. The literal 9H 9D 9C among the
// meld cases skips this step and is refused.
MeldDto SetOf(const std::string& cards) {
    return {0, MeldKind::Set, CardSet::Of(CardsNamed(cards)).ToVector()};
}

/// Seat 0 has drawn. The cards that are not named go to the other seats, the pots and the stock.
StateDto Playing(const std::string& hand, std::vector<MeldDto> melds, bool potTaken) {
    CardSet rest = CardSet::All() - CardSet::Of(CardsNamed(hand));
    // Has to read the melds before they are moved into the state below.
    for (const MeldDto& meld : melds) rest -= CardSet::Of(meld.cards);
    const auto take = [&](int count) {
        std::vector<int> cards;
        for (; count > 0; --count, rest.RemoveLowest()) cards.push_back(rest.Lowest());
        return cards;
    };
    StateDto state{.phase = Phase::Play, .pozzettoTaken = {potTaken, false}, .melds = std::move(melds)};
    // Braced lists are evaluated left to right, so seats 1, 2 and 3 get the three lowest free
    // cards. If no clubs are named, these are an Ace, a Two and a Three, and the closing scores
    // depend on that.
    state.hands = {CardSet::Of(CardsNamed(hand)).ToVector(), take(1), take(1), take(1)};
    state.pozzetti = {take(potTaken ? 0 : 11), take(11)};
    // Comes last, because the stock is what the hands and pots leave over. For "KC KS" beside 3H
    // 4H 5H with the pot taken, that is 108 - 2 - 3 - 3 - 11 = 89 cards.
    state.stock = rest.ToVector();
    return state;
}

struct ClassicEngine {
    GameState Deal(std::uint64_t seed) const { return GameState::New(seed); }
    std::vector<GameAction> Legal(const GameState& state) const { return GameEngine::LegalActions(state); }
    std::string Key(const GameAction& action) const { return action.Key(); }
    GameState Apply(const GameState& state, const GameAction& action) const { return GameEngine::Apply(state, action); }
    std::string View(const GameState& state, int seat) const { return Wire::Json(state.Observe(seat)); }

    /// The generator proposes only likely extensions; it must not miss one.
    void Check(const GameState& state) const {
        // Tries each card of the hand on both ends of each meld, the opponents' included, and
        // counts what IsLegal accepts. Eleven cards and three melds make 66 probes. The type
        // matches the result of std::ranges::count.
        std::ptrdiff_t accepted = 0;
        for (int card : state.Data().hands[state.CurrentPlayer()]) {
            for (int meld = 0; meld < std::ssize(state.Data().melds); ++meld) {
                for (bool prepend : {false, true})
                    accepted += GameEngine::IsLegal(state, ExtendMeldAction(meld, card, prepend));
            }
        }
        EXPECT_EQ(std::ranges::count(Legal(state), ActionKind::ExtendMeld, &GameAction::Kind), accepted);
    }
};

TEST(ClassicEngine, SurvivesRandomPlay) {
    for (std::uint64_t seed : {1, 2, 3}) CheckRandomPlay(ClassicEngine(), seed);
}

TEST(ClassicMelds, HaveTheirShapesAndBonuses) {
    constexpr int Invalid = -1;
    // A meld holds at most one wild card, but a Two of the run's suit in its own place is natural:
    // AH 2H 3H JK passes, while AH 2S 3H JK has two wilds. The bonus of 150 needs seven unbroken
    // naturals beside the wild. INT_MAX leaves no room for a second rank, so adding a position to
    // it would overflow.
    const std::pair<MeldDto, int> cases[] = {
        {SetOf("9C 9D JK"), 0},
        {SetOf("9C 2D JK"), Invalid},
        {SetOf("2C 2D 2H"), Invalid},
        {{0, MeldKind::Set, CardsNamed("9H 9D 9C")}, Invalid},
        {RunOf("QH KH AH", 12), 0},
        {RunOf("KH AH 2H", 13), Invalid},
        {RunOf("AH 2H 3H JK", 1), 0},
        {RunOf("AH 2S 3H JK", 1), Invalid},
        {RunOf("AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AH'", 1), Invalid},
        {RunOf("AH 2H 3H 4H 5H 6H 7H", 1), 200},
        {RunOf("3H 4H 5H JK 7H 8H 9H", 3), 100},
        {RunOf("3H 4H 5H 6H 7H 8H 9H JK", 3), 150},
        {SetOf("9C 9D 9H 9S 9C' 9D' JK"), 100},
        {SetOf("9C 9D 9H 9S 9C' 9D' 9H' JK"), 150},
        {RunOf("3H 4H 5H", INT_MAX), Invalid},
    };
    for (const auto& [meld, bonus] : cases) {
        EXPECT_EQ(MeldRules::IsValid(meld, RuleProfile::Experimental) ? MeldRules::Bonus(meld) : Invalid, bonus)
            << Wire::Json(meld);
    }
}

TEST(ClassicEngine, NeverStrandsTheLastCard) {
    const MeldDto five = RunOf("3H 4H 5H 6H 7H", 3);
    const MeldDto six = RunOf("2H 3H 4H 5H 6H 7H", 2);
    // Each case lays 8H on the run and asks whether the rest of the hand can still end the turn.
    // With the pot taken, KS may close after six cards become seven, but not after five become
    // six, and a joker may not close at all. A blocked 9H is fine while the pot waits, because it
    // can follow 8H onto the run.
    const struct {
        const char* hand;
        MeldDto meld;
        bool potTaken;
        const char* blocked;
        bool legal;
    } cases[] = {
        {"8H", five, false, "", true},     {"8H KS", five, true, "", false},    {"8H KS", six, true, "", true},
        {"8H JK", six, true, "", false},   {"8H KS", five, false, "KS", false}, {"8H 9H", five, false, "9H", true},
        {"8H 9H", six, true, "9H", false},
    };
    for (const auto& [hand, meld, potTaken, blocked, legal] : cases) {
        StateDto state = Playing(hand, {meld}, potTaken);
        if (*blocked) state.blockedDiscard = CardNamed(blocked);
        EXPECT_EQ(GameEngine::IsLegal(GameState::Restore(state), ExtendMeldAction(0, CardNamed("8H"), false)), legal)
            << hand << ", blocked " << blocked;
    }
}

TEST(ClassicEngine, ClosesOnlyByADiscard) {
    // The 9H fits the run, but with the pot gone, laying it down would empty the hand without a
    // discard.
    const GameState state = GameState::Restore(Playing("9H", {RunOf("2H 3H 4H 5H 6H 7H 8H", 2)}, true));
    EXPECT_EQ(RefusalOf([&] { GameEngine::Apply(state, ExtendMeldAction(0, CardNamed("9H"), false)); }),
              "Illegal action for this state.");
    EXPECT_THROW(Scoring::Calculate(state, 0), InvalidOperationError);

    // The seven-card run is the burraco that closing needs. Its 55 points are 20 for the Two, 5 x
    // 5 for Three to Seven, and 10 for the Eight.
    const GameState closed = GameEngine::Apply(state, DiscardAction(CardNamed("9H")));
    EXPECT_EQ(closed.TerminalReason(), TerminalReason::Closed);
    // 55 in cards, a clean burraco, the closing and the partner's Two; an Ace, a Three and the missing pot.
    EXPECT_EQ(closed.Observe(0).scores, (std::vector{55 + 200 + 100 - 20, -15 - 5 - 100}));
}

TEST(ClassicState, NamesTheInvariantThatADocumentBreaks) {
    const std::pair<const char*, void (*)(StateDto&)> cases[] = {
        {"version", [](StateDto& s) { s.engineVersion = "0.2.0"; }},
        {"turn/player", [](StateDto& s) { s.turn = INT_MAX; }},
        {"phase/reason", [](StateDto& s) { s.terminalReason = TerminalReason::Timeout; }},
        {"seats/teams/pots", [](StateDto& s) { s.hands.pop_back(); }},
        {"physical card conservation", [](StateDto& s) { s.stock[0] = -1; }},
        {"canonical hand order", [](StateDto& s) { std::ranges::reverse(s.hands[0]); }},
        {"pozzetti ownership", [](StateDto& s) { s.pozzettoTaken[1] = true; }},
        {"pozzetto order", [](StateDto& s) { s.pozzetti[0].swap(s.pozzetti[1]); }},
        {"meld shape", [](StateDto& s) { s.melds[0].startRank = 4; }},
        {"terminal consistency", [](StateDto& s) { s.phase = Phase::Ended; }},
        {"pickup restriction", [](StateDto& s) { s.blockedDiscard = s.stock[0]; }},
        {"no false closing team", [](StateDto& s) { s.closingTeam = 0; }},
        {"no legal singleton continuation.",
         [](StateDto& s) {
             // Moves the card rather than dropping it, so that card conservation still holds. Seat
             // 0 is left with one King, no pot and no burraco, and can neither meld nor discard
             // it.
             s.stock.push_back(s.hands[0].back());
             s.hands[0].pop_back();
         }},
    };
    for (const auto& [rule, damage] : cases) {
        // Built anew for each case, so that one damage never hides behind another.
        StateDto state = Playing("KC KS", {RunOf("3H 4H 5H", 3)}, true);
        damage(state);
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { GameState::Restore(state); }),
                  std::string("Invalid game state: ") + rule);
    }
}

TEST(ClassicReplay, ReportsWhereItDiverges) {
    ReplayRecorder recorder(GameState::New(5));
    for (int move = 0; move < 4; ++move) recorder.Apply(GameEngine::LegalActions(recorder.State()).back());
    // The recorder reuses the document of a state that nobody else holds, and copies a shared one.
    const GameState kept = recorder.State();
    // Copies the document itself, so a recorder that wrote into the shared state would show up as
    // a difference here.
    const StateDto before = kept.Data();
    recorder.Apply(GameEngine::LegalActions(kept).back());
    EXPECT_EQ(kept.Data(), before);
    const StateDto last = recorder.State().Data();
    EXPECT_THROW(recorder.Apply(ExtendMeldAction(9, 0, false)), InvalidOperationError);
    EXPECT_EQ(recorder.State().Data(), last);

    ReplayDto replay = recorder.Export();
    EXPECT_EQ(Replay::Play(replay).Data(), recorder.State().Data());
    // Entry 0 is the hash of the deal and entry i + 1 follows action i, so a wrong entry 3 is
    // reported at action 2.
    replay.stateHashes[3] = replay.stateHashes[2];
    EXPECT_EQ(RefusalOf([&] { Replay::Play(replay); }), "Replay divergence at action 2.");
    // With one hash too few the replay is refused for its form, before the wrong entry 3 is
    // reached.
    replay.stateHashes.pop_back();
    EXPECT_EQ(RefusalOf([&] { Replay::Play(replay); }), "Unsupported or malformed replay.");
}

} // namespace
} // namespace burraco
