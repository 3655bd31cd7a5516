/*
 * Tests the facts that accompany each legal move and the policy view that groups moves into
 * classes by those facts. One test plays a whole round and compares every prediction with the
 * state after the move. The others pin the text and number of a class and damage good documents
 * one field at a time. Legal moves and their facts are matched by index, so both lists have to
 * keep the same order.
 */
#include "GameCore/Classic/CandidateFacts.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/PolicyView.h"
#include "GameCore/Classic/Scoring.h"
#include "GameCore/SeededRandom.h"
#include "Support/Engines/CardNotation.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

/// What a fact foretells must be what the move then does.
void CheckAgainstOutcome(const GameState& before, const GameAction& action, const CandidateFactsDto& facts) {
    const StateDto after = GameEngine::Apply(before, action).Data();
    const int seat = before.CurrentPlayer(), team = TeamOf(seat);
    EXPECT_EQ(facts.handSizeAfter, std::ssize(after.hands[seat]));
    EXPECT_EQ(facts.pileSizeAfter, std::ssize(after.discard));
    EXPECT_EQ(facts.pointsDelta,
              Scoring::PublicPoints(after.melds, team) - Scoring::PublicPoints(before.Data().melds, team));
    // Compares the flags of the whole table, so a change for either team would count as taking the
    // pot.
    EXPECT_EQ(facts.takesPot, after.pozzettoTaken != before.Data().pozzettoTaken);
    // A round can also end without being closed, so the two last facts are checked apart.
    EXPECT_EQ(facts.closesRound, after.terminalReason == TerminalReason::Closed);
    EXPECT_EQ(facts.endsRound, after.phase == Phase::Ended);
}

TEST(CandidateFacts, ForetellEveryMoveOfARoundAndFollowFromItsDocument) {
    SeededRandom random(5);
    for (TrackedGame game = TrackedGame::New(5); !game.State().IsTerminal();) {
        const DecisionV2Dto decision = game.DecisionV2();
        const std::vector<GameAction> legal = GameEngine::LegalActions(game.State());
        for (std::size_t index = 0; index < legal.size(); ++index) {
            CheckAgainstOutcome(game.State(), legal[index], decision.candidateFacts->at(index));
            if (legal[index].Kind() != ActionKind::ExtendMeld) continue;
            // If a card can extend a meld, its face has to be marked among the observation facts
            // as well. The face is used because both copies extend alike.
            EXPECT_EQ(decision.observationFacts->extFacesOwn[CardFaces::Of(legal[index].ToDto().cards[0])], 1);
        }
        // Rebuilds the facts from the observation and the legal moves alone. Equality shows that
        // they depend on nothing hidden in the game.
        ASSERT_EQ(CandidateFacts::WithFacts({decision.observation, decision.legalActions}), decision);

        // The search looks for a neighbour that is not greater than the one before it. Finding
        // none means that the class keys ascend strictly, so no class appears twice.
        const std::vector<CandidateFactsDto> classes = PolicyView::Project(decision).candidateFacts;
        EXPECT_EQ(std::ranges::adjacent_find(classes, std::greater_equal(), &CandidateFactsDto::classKey),
                  classes.end());
        // Plays a random class rather than a random move, which also tests that each chosen key
        // leads back to a legal move.
        game.Apply(PolicyView::Resolve(game, classes[random.NextInt(static_cast<int>(classes.size()))].classKey));
    }
}

TEST(CandidateFact, HasOneKeyAndIdForBothCopiesOfACard) {
    const auto discard = [](const char* card) {
        return CandidateFact{CandidateFact::Identity(DiscardAction(CardNamed(card)).ToDto())};
    };
    // The seven of hearts has face 26 + 6 = 32 in either copy, and the mark of the second copy
    // leaves no trace in the key.
    EXPECT_EQ(discard("7H'").ClassKey(), "k4:f32:m0:s0:u-1:i-1:p0");
    EXPECT_EQ(discard("7H'").ClassId(), discard("7H").ClassId());
    // Pins the id of an empty fact, so that a change in how the fields are packed does not go
    // unnoticed.
    EXPECT_EQ(CandidateFact().ClassId(), std::uint64_t{0x3FFFF} << 24);

    // The second 6S becomes face 44 like the first. Rank 5 and suit 3 show up as s5 and u3, and
    // the length of the result as the first number after r.
    const ActionDto run = CreateMeldAction(MeldKind::Run, CardsNamed("5S 6S' 7S"), 5, 3).ToDto();
    EXPECT_EQ((CandidateFact{CandidateFact::Identity(run), {.resultLength = 3}}.ClassKey()),
              "k2:f43,44,45:m1:s5:u3:i-1:p0:r3,0,0");
}

TEST(PolicyView, RefusesADecisionThatContradictsItself) {
    TrackedGame game = TrackedGame::New(5);
    EXPECT_EQ(RefusalOf([&] { ActionPreview::Of(game, DrawStockAction()); }),
              "A stock draw has no preview: the drawn card is hidden.");
    EXPECT_EQ(ActionPreview::Of(game, CollectDiscardAction()).facts.pileSize, 1);
    // The cases below need the Play phase, in which the last legal move is a discard.
    game.Apply(DrawStockAction());

    using Change = void (*)(DecisionV2Dto&);
    // Each change breaks one agreement within the document, and the message need only contain the
    // text given.
    const std::pair<std::string, Change> cases[] = {
        {"needs a fact-complete decision", [](auto& d) { d.candidateFacts.reset(); }},
        {"Malformed v2 observation.", [](auto& d) { d.observation.scores.clear(); }},
        {"Noncanonical candidate.", [](auto& d) { d.legalActions.back().meldIndex = 0; }},
        {"do not apply to a Discard candidate.", [](auto& d) { d.candidateFacts->back().pileSize = 1; }},
        {"class_key 'k' is not", [](auto& d) { d.candidateFacts->back().classKey = "k"; }},
        {"outside the viewer's hand.", [](auto& d) { d.observation.ownHand.clear(); }},
        {"disagree on their facts.",
         [](auto& d) {
             // Makes the first two entries copies of the last, so that two candidates share a
             // class, and then changes one fact of one of them. Equal candidates alone would not
             // contradict each other.
             d.legalActions.front() = d.legalActions.back();
             d.candidateFacts->front() = d.candidateFacts->back();
             ++d.candidateFacts->front().handSizeAfter;
         }},
    };
    for (const auto& [message, change] : cases) {
        DecisionV2Dto decision = game.DecisionV2();
        change(decision);
        EXPECT_THAT(RefusalOf<ArgumentError>([&] { PolicyView::Project(decision); }), testing::HasSubstr(message));
    }
}

TEST(PolicyView, NamesTheObservationInEveryRefusalOfIt) {
    TrackedGame game = TrackedGame::New(5);
    game.Apply(CollectDiscardAction());
    using Change = void (*)(ObservationV2Dto&);
    const std::pair<std::string, Change> cases[] = {
        {"Malformed v2 observation.", [](auto& o) { o.pickupsBySeat.pop_back(); }},
        {"blocked_discard is set outside the acting viewer's hand in the Play phase.",
         [](auto& o) {
             // Blocks a card and then takes it out of the hand, so that seat 0 is still acting in
             // the right phase and only the hand is at fault.
             o.blockedDiscard = o.ownHand.back();
             o.ownHand.pop_back();
         }},
        {"Unknown meld kind.",
         [](auto& o) {
             o.melds.push_back({.kind = static_cast<MeldKind>(2), .cards = {1, 2, 3}});
         }},
        {"Known face out of range.", [](auto& o) { o.knownFaces[2].push_back(53); }},
    };
    for (const auto& [message, change] : cases) {
        ObservationV2Dto observation = game.ObserveV2(0);
        // The untouched observation has to project first, so that a later refusal can only come
        // from the change.
        ASSERT_NO_THROW(PolicyView::Project(observation));
        change(observation);
        try {
            PolicyView::Project(observation);
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler and fails the test by itself.
            ADD_FAILURE() << "projected despite " << message;
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), message);
            EXPECT_EQ(error.Parameter(), "observation") << message;
        }
    }
}

} // namespace
} // namespace burraco
