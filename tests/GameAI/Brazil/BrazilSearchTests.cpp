/*
 * Tests the Brazilian agents and the searches built on simulated play. The fixture deals from a
 * fixed seed and plays on with the heuristic to reach a position, from which a state or a decision
 * document is taken. From there the tests sample worlds that fit a seat's view, share out an
 * exploring agent's tickets, and run rollouts under caps, time budgets and cancellation. The
 * fixture's one random source is shared, so the order of calls within a test affects what is
 * drawn.
 */
#include "Contracts/Errors.h"
#include "GameAI/Brazil/BrazilDeterminizer.h"
#include "GameAI/Brazil/BrazilExploringAgent.h"
#include "GameAI/Brazil/BrazilMonteCarloAgent.h"
#include "GameAI/Brazil/BrazilRolloutSearch.h"
#include "GameAI/Brazil/BrazilSimulator.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Brazil/BrazilScoring.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using namespace std::chrono_literals;

class BrazilSearch : public testing::Test {
protected:
    // Stops early if the game ends first, so the state may be fewer moves in than asked.
    BrazilGameState After(int moves, std::string_view profile = BrazilProfile::FechadoId) {
        BrazilGameState state = BrazilGameState::New(42, profile);
        for (; moves > 0 && !state.IsTerminal(); --moves) state = BrazilSimulator::Step(state, heuristic, random);
        return state;
    }
    BrazilDecisionDto DecisionAfter(int moves) {
        return BrazilObservation::Decision(After(moves), PublicHistory::Included);
    }

    BrazilHeuristicAgent heuristic;
    SeededRandom random{1};
};

TEST_F(BrazilSearch, TheHeuristicBeatsRandomPlayFromEitherSide) {
    BrazilRandomAgent chance;
    for (std::string_view profile : BrazilProfile::Ids) {
        int margin = 0;
        // The heuristic plays the same deal once for each team and the margins are added, so an
        // advantage in the cards cannot decide the result.
        for (int team : {0, 1}) {
            BrazilGameState state = After(0, profile);
            for (int step = 0; step < 600 && !state.IsTerminal(); ++step) {
                IBrazilAgent& agent =
                    TeamOf(state.CurrentPlayer()) == team ? static_cast<IBrazilAgent&>(heuristic) : chance;
                state = BrazilSimulator::Step(state, agent, random);
            }
            // A game still running after 600 steps is scored as it stands.
            const auto scores = BrazilScoring::Calculate(state);
            margin += scores[team] - scores[1 - team];
        }
        EXPECT_GT(margin, 0) << profile;
    }
}

TEST_F(BrazilSearch, WorldsShowTheSeatItsOwnView) {
    BrazilExploringAgent explorer(1, 0.05);
    for (std::string_view profile : BrazilProfile::Ids) {
        BrazilGameState state = After(0, profile);
        for (int step = 0; step < 90 && !state.IsTerminal(); ++step) {
            // Every third view lacks the history, so worlds are sampled from both forms of the
            // view.
            const PublicHistory history = step % 3 == 0 ? PublicHistory::Omitted : PublicHistory::Included;
            const BrazilObservationDto view = BrazilObservation::Faces(state, state.CurrentPlayer(), history);
            // Hidden cards may differ from the real ones, but seen from the same seat the sampled
            // world must match the view exactly.
            ASSERT_EQ(BrazilObservation::Faces(BrazilDeterminizer(view).Sample(random), view.viewer, history), view);
            state = BrazilSimulator::Step(state, explorer, random);
        }
    }
}

TEST_F(BrazilSearch, RefusesAViewThatNoWorldFits) {
    using Change = void (*)(BrazilObservationDto&);
    // Each change breaks a single fact of a valid view, and the exact message shows which check
    // caught it. Raising the stock count, for example, makes one card more than the deck has.
    const std::pair<std::string, Change> cases[] = {
        {"Expected a live acting face-only Brazilian observation.", [](auto& view) { view.viewer = 1; }},
        {"Malformed Brazilian face observation.", [](auto& view) { view.publicState.discardCount = -1; }},
        {"Impossible public face multiplicity.", [](auto& view) { view.ownHand[0] = 52; }},
        {"Blocked face must be present in the acting hand.", [](auto& view) { view.blockedDiscard = -2; }},
        {"Hand counts, known cards and covered pot disagree.", [](auto& view) { view.ownHand.pop_back(); }},
        {"Public zone counts do not conserve the profile deck.", [](auto& view) { ++view.publicState.stockCount; }},
    };
    for (const auto& [message, change] : cases) {
        // Built anew for each case, so one change does not carry over into the next.
        BrazilObservationDto view =
            BrazilObservation::Faces(After(0, BrazilProfile::AbertoId), 0, PublicHistory::Included);
        change(view);
        EXPECT_EQ(RefusalOf([&] { BrazilDeterminizer{view}; }), message);
    }
}

TEST_F(BrazilSearch, ExplorerSharesItsTicketsEquallyBetweenKinds) {
    BrazilDecisionDto decision = DecisionAfter(0);
    decision.candidates = {{.key = "c", .kind = ActionKind::Discard, .discardFace = 52},
                           {.key = "b", .kind = ActionKind::Discard, .discardFace = 0},
                           {.key = "a", .kind = ActionKind::DrawStock}};
    const auto tickets = [&](double temperature, double floor) {
        std::vector<int> counts;
        for (const auto& share : BrazilExploringAgent(temperature, floor).Distribution(decision))
            counts.push_back(share.tickets);
        return counts;
    };
    // The shares always total 1,000,000,000. Three equal parts leave one ticket over, which goes
    // to the first.
    EXPECT_THAT(tickets(1, 1), testing::ElementsAre(333'333'334, 333'333'333, 333'333'333));
    // Even with a floor this tiny no candidate falls to zero: 500,000,000, 499,999,999 and 1 again
    // make the full total.
    EXPECT_THAT(tickets(0.01, 1e-30), testing::ElementsAre(500'000'000, 499'999'999, 1));
    EXPECT_EQ(BrazilExploringAgent(1, 0.05).Name(), "br-explore-v1:tau=1:floor=0.05");
    // A temperature of 0.01 is accepted above, but 0.005 is too low.
    EXPECT_THROW(BrazilExploringAgent(0.005, 1), OutOfRangeError);
}

TEST_F(BrazilSearch, MonteCarloRollsOutAsTheHeuristicPlays) {
    const auto scores = BrazilScoring::AtStockExhaustion(After(25));
    const BrazilMonteCarloRolloutResult rollout = BrazilMonteCarloRollout::Run(After(0), 0, 25);
    EXPECT_TRUE(rollout.truncated);
    // A rollout cut off at its cap is valued as if the stock had run out there, as team 0's score
    // minus team 1's. Playing the same 25 moves by hand must lead to the same figure.
    EXPECT_EQ(rollout.value, scores[0] - scores[1]);
}

TEST_F(BrazilSearch, MonteCarloTakesTheBestSumUnlessCancelledOrMisled) {
    BrazilMonteCarloAgent agent = BrazilMonteCarloAgent::Parse("br-mc:2:cap=3");
    BrazilDecisionDto decision = DecisionAfter(1);
    std::stop_source cancel;
    cancel.request_stop();
    EXPECT_THROW(agent.Analyze(decision, random, cancel.get_token()), OperationCancelled);
    // A cancelled analysis must not leave a partial report behind as the last decision.
    EXPECT_FALSE(agent.LastDecision());

    const BrazilMonteCarloDecisionReport report = agent.Analyze(decision, random);
    // Two worlds per candidate, each cut off after 3 actions, since no game can finish so soon
    // after its first move.
    EXPECT_EQ(report.TruncatedRollouts(), 2 * std::ssize(decision.candidates));
    for (const auto& candidate : report.candidates)
        EXPECT_LE(candidate.valueSum, report.candidates[report.chosenIndex].valueSum);

    // The agent rebuilds the decision from the public view, so a list that lacks one candidate no
    // longer agrees with it.
    decision.candidates.pop_back();
    EXPECT_EQ(RefusalOf([&] { agent.Choose(decision, random); }),
              "Candidate document disagrees with the reconstructed public decision.");
    for (const char* spec : {"br-mc:+8", "br-mc:8:limit=5", "br-mc:", "mc:8"})
        EXPECT_EQ(RefusalOf([&] { BrazilMonteCarloAgent::Parse(spec); }), "Expected br-mc:<worlds>[:cap=<actions>]");
}

TEST_F(BrazilSearch, RolloutSearchEndsWithAPartialReportWhenStopped) {
    double now = 0;
    // Each reading of this clock moves it on by one millisecond, so a time budget is really a
    // number of readings and the stop falls at the same point in every run.
    const BrazilRolloutSearch search(heuristic, 2, BrazilRolloutSearch::DefaultRolloutActionCap, [&] { return ++now; });
    // Sampled once and used for every evaluation below, so their values can be compared.
    const BrazilRolloutWorlds worlds = search.Sample(DecisionAfter(60), random);
    const std::vector keys{worlds.Decision().candidates.front().key};

    const BrazilRolloutReport whole = search.Evaluate(worlds, keys, 1h);
    EXPECT_FALSE(whole.stopped);
    EXPECT_EQ(whole.Values(0).value().size(), 2u);

    // Enough readings for the first world's rollout and a few more, but not for the second's.
    const BrazilRolloutReport late = search.Evaluate(worlds, keys, 1ms * (whole.samples[0][0].actions + 3));
    EXPECT_TRUE(late.stopped && !late.cancelled);
    EXPECT_EQ(late.Value(0, 0), whole.Value(0, 0));
    EXPECT_EQ(late.Status(0, 1), BrazilRolloutStatus::Stopped);
    // One of the two worlds has no value, so the candidate as a whole has none, although its
    // finished sample can still be read.
    EXPECT_FALSE(late.Values(0));

    std::stop_source cancel;
    cancel.request_stop();
    const BrazilRolloutReport cancelled = search.Evaluate(worlds, keys, 1h, cancel.get_token());
    EXPECT_TRUE(cancelled.cancelled);
    // One candidate in two worlds makes two samples, and neither was begun.
    EXPECT_EQ(cancelled.Count(BrazilRolloutStatus::NotRun), 2);
    EXPECT_THROW(search.Evaluate(worlds, {keys[0], keys[0]}, 1h), ArgumentError);
}

} // namespace
} // namespace burraco
