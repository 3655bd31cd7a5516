/*
 * Checks the Reriv engine, its observations, its state documents and its public log. Rule tests
 * build a RerivPosition by hand and pass it to the engine directly, which changes it in place;
 * whole turns run on RerivGameState, where PassTurn sends each state through export and Restore.
 * The document tests start from a valid state or decision, damage one field and expect the message
 * that names the broken rule.
 */
#include "Contracts/Wire.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivLegality.h"
#include "GameCore/Reriv/RerivObservation.h"
#include "GameCore/Reriv/RerivPublicLog.h"
#include "GameCore/Reriv/RerivScoring.h"
#include "RerivFixtures.h"
#include "Support/Engines/RandomPlay.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

#include <set>

namespace burraco {
namespace {

using testing::ElementsAre;

// Offers the same operations as the classic adapter, so that one random-play check can drive both
// engines. An action has no key of its own here, so its JSON text serves as one.
struct Engine {
    RerivGameState Deal(std::uint64_t seed) const { return RerivGameState::New(seed); }
    std::vector<ActionV3Dto> Legal(const RerivGameState& state) const { return RerivEngine::LegalActions(state); }
    std::string Key(const ActionV3Dto& action) const { return Wire::Json(action); }
    RerivGameState Apply(const RerivGameState& state, const ActionV3Dto& action) const {
        return RerivEngine::Apply(state, action);
    }
    std::string View(const RerivGameState& state, int seat) const { return Wire::Json(state.Observe(seat)); }

    /// Classes are ordered and merged by integer keys, which must do what the key texts would.
    void Check(const RerivGameState& state) const {
        // The set sorts the key texts and merges equal ones, which gives the order and number of
        // classes that ProjectFaces must reach with its integer keys.
        std::set<std::string> expected;
        for (const ActionV3Dto& action : Legal(state))
            expected.insert(RerivCandidateFacts::Classify(state, action).Key());
        const RerivFaceDecisionV3Dto face = RerivObservation::ProjectFaces(RerivCandidateFacts::DecisionV3(state));
        EXPECT_TRUE(std::ranges::equal(face.classes, expected, {}, &RerivCandidateClassV3Dto::Key));
        EXPECT_NO_THROW(RerivPublicLog::FromState(state));
    }
};

TEST(RerivEngine, SurvivesRandomPlay) {
    for (std::uint64_t seed : {2, 3}) CheckRandomPlay(Engine(), seed, 200);
}

enum class Pot { Waiting, Taken };

/// Seat 0 has drawn. Only the named cards are in play, beside the deal's pots and stock.
RerivPosition Playing(const std::string& hand, std::vector<MeldV3Dto> melds = {}, Pot pot = Pot::Waiting) {
    // Starts from a real deal for its pots and stock and replaces only the hands. A named card may
    // therefore also lie in a pot or the stock, so these positions suit direct engine calls but
    // not Restore, which wants 108 unique cards.
    RerivPosition position = RerivGameState::New(1).Position();
    position.table.phase = Phase::Play;
    // The single cards of the other seats decide the closing scores: 3C and KC cost the opponents
    // 5 + 10, and 4C costs the partner's team 5.
    position.hands = {CardSet::Of(CardsNamed(hand)), CardSet::Single(CardNamed("3C")), CardSet::Single(CardNamed("4C")),
                      CardSet::Single(CardNamed("KC"))};
    for (const MeldV3Dto& meld : melds) position.table.melds.push_back(RerivMeld::FromDto(meld));
    if (pot == Pot::Taken) {
        // The table's status and the pot's cards are kept apart and have to change together.
        position.table.pots[0] = {PotStatusV3::Released, 0};
        position.potCards[0].clear();
    }
    return position;
}

RerivPosition Blocking(const std::string& card, RerivPosition position) {
    position.blockedDiscard = CardNamed(card);
    return position;
}

ActionV3Dto Opening(const MeldV3Dto& dto, const RerivPosition& position) {
    const RerivMeld meld = RerivMeld::FromDto(dto);
    // A new meld takes the next free index, which equals the number of melds on the table.
    return RerivMove{ActionKind::CreateMeld, position.table.melds.size(), meld.Cards(), meld}.ToDto();
}

// Seven Kings without a wild card: 7 x 10 for the cards and 200 for the clean burraco make the 270
// of the scoring test.
const MeldV3Dto Burraco = SetOfRank(13, "KD KH KS KC' KD' KH' KS'");

TEST(RerivEngine, LeavesEverySeatAWayToEndItsTurn) {
    // Each hand opens 5H 6H 7H, and the verdict depends on what is left. An empty hand needs a
    // waiting pot. Once the pot is taken, the last card must be a natural one that may be
    // discarded, and a burraco must be down, so 9S passes beside the Kings and 2S does not. While
    // the pot waits, a blocked card is allowed if it can still be melded: 8H on the new run, or 9S
    // on the set of Nines.
    const std::pair<RerivPosition, bool> cases[] = {
        {Playing("5H 6H 7H"), true},
        {Playing("5H 6H 7H", {Burraco}, Pot::Taken), false},
        {Playing("5H 6H 7H 9S", {}, Pot::Taken), false},
        {Playing("5H 6H 7H 9S", {Burraco}, Pot::Taken), true},
        {Playing("5H 6H 7H 2S", {Burraco}, Pot::Taken), false},
        {Blocking("8H", Playing("5H 6H 7H 8H", {Burraco}, Pot::Taken)), false},
        {Blocking("9S", Playing("5H 6H 7H 9S")), false},
        {Blocking("8H", Playing("5H 6H 7H 8H")), true},
        {Blocking("9S", Playing("5H 6H 7H 9S", {SetOfRank(9, "9C 9D 9H")})), true},
    };
    for (int index = 0; const auto& [position, allowed] : cases) {
        const auto verdict = RerivLegality::Judge(position.Turn(), Opening(HeartsFrom(5, "5H 6H 7H"), position));
        EXPECT_EQ(verdict.refusal.reason, allowed ? "" : "no-legal-final-discard") << "case " << index;
        ++index;
    }
}

TEST(RerivEngine, OpensMirroredTwosInOnlyOneWay) {
    std::vector<std::vector<int>> withAllFour;
    // One Two is natural and the other stands for the Three. Swapping the two copies gives a meld
    // that looks the same, so just one of the layouts may be offered.
    for (const RerivMove& move : RerivEngine::LegalMoves(Playing("AH 2H 2H' 4H").Turn()))
        if (move.cards.Count() == 4) withAllFour.push_back(LayoutOf(move.result));
    EXPECT_THAT(withAllFour, ElementsAre(CardsNamed("AH 2H' 2H 4H")));
}

TEST(RerivEngine, RefusesMalformedActions) {
    // The two Nines stay in hand after the opening, so the unchanged action passes and each
    // refusal below comes from the change made to it.
    const RerivPosition position = Playing("7C 7D 7H 9S 9D");
    const auto reasonWith = [&](auto change) {
        ActionV3Dto action = Opening(SetOfRank(7, "7C 7D 7H"), position);
        change(action);
        return RerivLegality::Judge(position.Turn(), action).refusal.reason;
    };
    EXPECT_EQ(reasonWith([](ActionV3Dto&) {}), "");
    EXPECT_EQ(reasonWith([](ActionV3Dto& a) { a.kind = ActionKind{5}; }), "invalid-action");
    // No meld is on the table, so 0 is the index an opening must carry.
    EXPECT_EQ(reasonWith([](ActionV3Dto& a) { a.meldIndex = 1; }), "invalid-action");
    EXPECT_EQ(reasonWith([](ActionV3Dto& a) { a.addedCards.back() = 108; }), "invalid-action");
    // The layout no longer holds the cards that the action adds, which is a different refusal from
    // a bad card among the added ones.
    EXPECT_EQ(reasonWith([](ActionV3Dto& a) { a.resultLayout.back() = -1; }), "invalid-opening-cards");
    EXPECT_EQ(reasonWith([](ActionV3Dto& a) { std::ranges::reverse(a.resultLayout); }), "noncanonical-result");
    // Judge returns the reason as a code, while Apply throws it as part of its message.
    EXPECT_EQ(RefusalOf([] { RerivEngine::Apply(RerivGameState::New(1), {.kind = ActionKind::Discard}); }),
              "Illegal v3 action: invalid-action");
}

TEST(RerivEngine, CoversAPotTakenByDiscardingUntilThePartnerHasPlayed) {
    RerivPosition position = Playing("9S");
    RerivEngine::ApplyLegal(position, RerivMove::Discard(CardNamed("9S")));
    // Runs through the opponent and then the partner. The pot is still covered when each of them
    // starts, and reaches seat 0 after seat 2 has discarded. Both draw before they discard, so
    // neither empties a hand and brings the second pot into play.
    for (int seat : {1, 2}) {
        EXPECT_EQ(position.table.pots[0].status, PotStatusV3::Covered);
        EXPECT_TRUE(position.hands[0].Empty());
        RerivEngine::ApplyLegal(position, {.kind = ActionKind::DrawStock});
        RerivEngine::ApplyLegal(position, RerivMove::Discard(position.hands[seat].Lowest()));
    }
    EXPECT_EQ(position.hands[0].Count(), PotSize);
}

TEST(RerivEngine, ClosesWithANaturalCardAndCountsTheRound) {
    // A joker may not be the closing discard, so this hand has no move at all.
    EXPECT_TRUE(RerivEngine::LegalMoves(Playing("JK", {}, Pot::Taken).Turn()).empty());

    RerivPosition position = Playing("9S", {Burraco}, Pot::Taken);
    // With the stock already down to its reserve, the last discard must still count as closing.
    // The first score, taken while the round is open, covers the table alone; cards in hand and
    // the missing pot cost points only at the end.
    position.table.stockCount = RerivTable::StockReserve;
    EXPECT_THAT(RerivScoring::Calculate(position), ElementsAre(270, 0));
    RerivEngine::ApplyLegal(position, RerivEngine::LegalMoves(position.Turn()).at(0));
    EXPECT_EQ(position.table.terminalReason, TerminalReason::Closed);
    EXPECT_THAT(RerivScoring::Calculate(position), ElementsAre(270 - 5 + 100, -15 - 100));
    // Differs from the closing score by the 100 points for closing.
    EXPECT_THAT(RerivScoring::AtStockExhaustion(position), ElementsAre(270 - 5, -15 - 100));
}

/// Takes a card and discards one, checking each state through its document.
RerivGameState PassTurn(RerivGameState state, ActionKind draw) {
    state = RerivGameState::Restore(RerivEngine::Apply(state, {.kind = draw}).ExportFullState());
    // Relies on LegalMoves listing a discard last.
    return RerivGameState::Restore(
        RerivEngine::ApplyLegal(state, RerivEngine::LegalMoves(state).back()).ExportFullState());
}

int TurnsUntilEnd(RerivGameState& state, ActionKind draw) {
    int turns = 0;
    // The limit of 20 turns an endless round into a wrong count instead of a hang. The state is
    // passed by reference so that the caller can look at how it ended.
    for (; !state.IsTerminal() && turns < 20; ++turns) state = PassTurn(state, draw);
    return turns;
}

TEST(RerivEngine, PlaysOutTheLastRoundAfterATimeout) {
    RerivGameState atStart = RerivEngine::CallTimeout(RerivGameState::New(1));
    EXPECT_THROW(RerivEngine::CallTimeout(atStart), InvalidOperationError);
    // Called before the first turn, the timeout leaves one round of four turns.
    EXPECT_EQ(TurnsUntilEnd(atStart, ActionKind::DrawStock), 4);
    EXPECT_EQ(atStart.TerminalReason(), TerminalReason::Timeout);

    // Seat 0 has already played, so seats 1 to 3 finish the current round and a full one follows:
    // 3 + 4 = 7.
    RerivGameState later = RerivEngine::CallTimeout(PassTurn(RerivGameState::New(1), ActionKind::DrawStock));
    EXPECT_EQ(TurnsUntilEnd(later, ActionKind::DrawStock), 7);
}

TEST(RerivEngine, DeclaresAStalloAfterFourTurnsWithoutProgress) {
    const RerivGameState watched = RerivEngine::StartStalloObservation(RerivGameState::New(1));
    RerivGameState stalled = watched;
    // Each seat takes the pile and discards one card, so nothing on the table or in the stock
    // moves forward.
    EXPECT_EQ(TurnsUntilEnd(stalled, ActionKind::CollectDiscard), 4);
    const std::vector<PublicEventV3Dto> events = RerivPublicLog::FromState(stalled).Events();
    // One more event follows the declaration, hence the second to last.
    EXPECT_EQ(events[events.size() - 2].kind, PublicEventKindV3::StalloDeclared);

    // A stock draw counts as progress. The observation's start is event 0 and the draw is event 1,
    // so its end is event 2.
    const PublicStateV3Dto moved = PassTurn(watched, ActionKind::DrawStock).ExportPublicState();
    EXPECT_EQ(moved.events[2].kind, PublicEventKindV3::StalloObservationEnded);
    EXPECT_THROW(
        RerivEngine::StartStalloObservation(RerivGameState::New(1, {.stalloScoring = StalloScoringV3::Unresolved})),
        InvalidOperationError);
}

TEST(RerivGameState, NamesTheInvariantThatADocumentBreaks) {
    using Change = void (*)(StateV3Dto&, PublicStateV3Dto&);
    // Each change gets the full document and the public part inside it, because a fault may lie in
    // either or between them. A raised stockCount, for example, no longer agrees with the cards in
    // the stock.
    const std::pair<std::string, Change> cases[] = {
        {"private zones", [](auto& state, auto&) { state.hands.pop_back(); }},
        {"public zones", [](auto&, auto& open) { open.knownFaces.clear(); }},
        {"turn/phase", [](auto&, auto& open) { open.turn = INT_MAX; }},
        {"deal order", [](auto&, auto& open) { open.currentPlayer = 2; }},
        {"stock", [](auto&, auto& open) { ++open.stockCount; }},
        {"noncanonical meld", [](auto&, auto& open) { open.melds = {SetOfRank(7, "7H 7D 7C")}; }},
        {"pot allocation",
         [](auto&, auto& open) {
             // The round so far is one draw, so no hand has been emptied and no pot can be covered
             // yet.
             open.pots[0] = {PotStatusV3::Covered, 1, 11, 3};
         }},
        {"108 unique cards", [](auto& state, auto&) { state.stock[0] = state.stock[1]; }},
        {"hand order", [](auto& state, auto&) { std::ranges::reverse(state.hands[2]); }},
        {"public knowledge",
         [](auto&, auto& open) {
             // The pack has two copies of a face, so three can never be known.
             open.knownFaces[1] = {5, 5, 5};
         }},
        {"blocked singleton", [](auto& state, auto&) { state.blockedDiscard = 500; }},
        {"scores", [](auto&, auto& open) { open.scores[0] = 5; }},
        {"administration indices", [](auto&, auto& open) { open.administration.timeoutCallEvent = 1; }},
        {"event envelope", [](auto&, auto& open) { open.events[0].kind = PublicEventKindV3{12}; }},
        {"hidden event cards", [](auto&, auto& open) { open.events[0].publicCards = {1}; }},
    };
    for (const auto& [invariant, change] : cases) {
        // The default action draws from the stock, which gives the document one event to damage.
        StateV3Dto state = RerivEngine::Apply(RerivGameState::New(1), {}).ExportFullState();
        change(state, state.publicState);
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { RerivGameState::Restore(state); }), "Invalid v3 state: " + invariant);
    }

    StateV3Dto nested = RerivEngine::Apply(RerivGameState::New(1), {}).ExportFullState();
    // The outer document keeps its version, so this shows that nested parts are checked as well.
    nested.publicState.events[0].version = 2;
    EXPECT_EQ(RefusalOf([&] { RerivGameState::FromJson(Wire::Json(nested)); }), "Expected contract version 3.");
}

TEST(RerivObservation, ChecksAReceivedDecisionInFull) {
    using Change = void (*)(DecisionV3Dto&);
    // These faults set parts of one decision against each other: a hand shorter than its public
    // count, an action without its facts, or a pointsDelta that its action does not yield.
    const std::pair<std::string, Change> cases[] = {
        {"Malformed v3 observation.", [](auto& d) { d.observation.publicState.discard.resize(200); }},
        {"Invalid physical card array.", [](auto& d) { d.observation.ownVisibleHand[0] = 108; }},
        {"Invalid private visibility or blocked discard.", [](auto& d) { d.observation.ownVisibleHand.pop_back(); }},
        {"Invalid public faces.", [](auto& d) { d.observation.publicState.knownFaces[1] = {53}; }},
        {"A v3 decision must be fact-complete and belong to the acting viewer.",
         [](auto& d) { d.candidateFacts.pop_back(); }},
        {"Malformed non-meld candidate.", [](auto& d) { d.legalActions[0] = {}; }},
        {"Candidate facts disagree with their visible consequences.",
         [](auto& d) { ++d.candidateFacts[0].pointsDelta; }},
        {"Noncanonical v3 public event.", [](auto& d) { d.observation.publicState.events[0].pot = 0; }},
    };
    for (const auto& [message, change] : cases) {
        DecisionV3Dto decision = RerivCandidateFacts::DecisionV3(RerivEngine::Apply(RerivGameState::New(1), {}));
        change(decision);
        // Both ways in must give the same refusal, so that neither accepts a decision the other
        // would turn down.
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { RerivObservation::ProjectFaces(decision); }), message);
        EXPECT_EQ(RefusalOf<ArgumentError>([&] { RerivDecision::FromDto(decision); }), message);
    }
}

TEST(RerivPublicLog, FollowsOnlyItsOwnRound) {
    // Both states come from the same deal and part at the first event, a stock draw against a pile
    // pickup, so the deal alone cannot tell them apart.
    const RerivGameState drawn = RerivEngine::Apply(RerivGameState::New(1), {});
    const RerivGameState collected = PassTurn(RerivGameState::New(1), ActionKind::CollectDiscard);
    const RerivPublicLog log = RerivPublicLog::FromJson(RerivPublicLog::FromState(collected).ToJson());
    EXPECT_THAT(log.PickupsBySeat(), ElementsAre(1, 0, 0, 0));
    EXPECT_EQ(RefusalOf([&] { log.Validate(drawn); }), "Public history and recorded knowledge disagree.");
    EXPECT_EQ(RefusalOf([&] { log.AppendApplied(drawn); }), "The applied state has a different public history.");

    // This state does continue the logged round, so it is accepted. The log is const, and
    // AppendApplied returns a longer one.
    std::vector<PublicEventV3Dto> events = log.AppendApplied(PassTurn(collected, ActionKind::DrawStock)).Events();
    std::ranges::reverse(events);
    EXPECT_EQ(RefusalOf([&] { RerivPublicLog::FromDtos(events); }), "Public events are out of turn order.");
}

} // namespace
} // namespace burraco
