/*
 * Checks the classic agents and the tools beneath them: simulator, spec parser, heuristic, sampler
 * of hidden cards and Monte Carlo search. Rounds start from fixed seeds, so one run can be
 * compared exactly with another or with its own replay. The simulator hands each step to an
 * observer, and some tests assert inside that observer to reach positions in mid-round. The Monte
 * Carlo tests share a fixture that poses one decision after the draw and then read the agent's
 * report of it.
 */
#include "GameAI/Classic/AgentFactories.h"
#include "GameAI/Classic/Determinizer.h"
#include "GameAI/Classic/ExploringHeuristicAgent.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/Replay.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

#include <cmath>

namespace burraco {
namespace {

using testing::HasSubstr;

TEST(Simulator, ReportsEachDecisionAndRecordsTheRound) {
    std::vector<int> indices;
    // The observer gets the state from before the move, which is why the action must still be
    // legal in it.
    const auto observe = [&](const SimulationStep& step) {
        indices.push_back(step.index);
        EXPECT_TRUE(GameEngine::IsLegal(step.state, step.action));
    };
    const SimulationResult result =
        Simulator::Run(GameState::New(8), Simulator::RandomAgents(8), 3, observe, Recording::Replay);
    EXPECT_THAT(indices, testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(result.Truncated());
    EXPECT_EQ(Replay::Play(*result.replay).Data(), result.state.Data());
}

TEST(AgentFactories, NormaliseOrRefuseTheirSpecs) {
    // Options that equal their default vanish from the id (cap=2048, policy=heuristic) and the
    // rest take a fixed order, so equal settings share one id. Temperatures keep 17 digits where
    // needed to survive a round trip.
    const std::pair<const char*, const char*> accepted[] = {
        {"heuristic-explore: 5e-1", "heuristic-explore:0.5"},
        {"heuristic-explore:0.00001", "heuristic-explore:1E-05"},
        {"heuristic-explore:1e15", "heuristic-explore:1E+15"},
        {"heuristic-explore:0.3333333333333333", "heuristic-explore:0.33333333333333331"},
        {"mc:20:cap=2048:policy=heuristic", "mc:20"},
        {"mc:50:cap=300:ms=250:rollouts=600:policy=explore:top=3",
         "mc:50:top=3:policy=explore:rollouts=600:ms=250:cap=300"}};
    for (const auto& [spec, id] : accepted) EXPECT_EQ(AgentFactories::Parse(spec).id, id);
    // The explore policy takes no temperature in the spec, and the version shows that it runs with
    // tau=5.
    EXPECT_EQ(AgentFactories::Parse("mc:50:top=3:policy=explore:cap=300").create(1)->Version(),
              "mc-v1(samples=50,top=3,rollout=heuristic-explore-v1(tau=5),cap=300)");

    const std::pair<const char*, const char*> refused[] = {
        {"heuristic-explore:0", "Unknown agent spec 'heuristic-explore:0'; expected random | heuristic | "},
        {"mc:10:top", "unknown option 'top'"},
        {"mc:10:top=2:top=3", "option 'top' repeats"},
        {"mc:10:policy=greedy", "option 'policy=greedy' needs heuristic or explore; expected mc:<samples>"},
        {"mc:10:ms=0", "option 'ms=0' needs a positive integer"},
        {"mc:10:top=100001", "Bad Monte Carlo spec 'mc:10:top=100001': Top must be in 0..100000 (0: every class)."}};
    for (const auto& [spec, message] : refused)
        EXPECT_THAT(RefusalOf<ArgumentError>([&] { AgentFactories::Parse(spec); }), HasSubstr(message));
}

TEST(HeuristicAgent, RefusesIdsThatAreNoCards) {
    EXPECT_THROW(HeuristicAgent::Utility({.ownHand = {-1, 3}}, DiscardAction(3)), OutOfRangeError);
    EXPECT_THROW(HeuristicAgent::Utility({.discard = {-7}}, CollectDiscardAction()), OutOfRangeError);
    EXPECT_THROW(HeuristicAgent::Utility({}, CreateMeldAction(MeldKind::Set, {-9, 3, 16}, 0, -1)), OutOfRangeError);
}

// A tiny temperature must reproduce the greedy round exactly, while a high one must leave it
// within 40 moves. The four seats share one agent and so one random stream.
TEST(ExploringHeuristicAgent, IsTheHeuristicWhenColdAndStraysWhenWarm) {
    const auto lastStateAt = [](double tau) {
        Seating<IAgent> agents;
        agents.fill(std::make_shared<ExploringHeuristicAgent>(tau, SeededRandom(1)));
        return Simulator::Run(42, agents, 40).state.Data();
    };
    const StateDto greedy = Simulator::Run(42, Simulator::HeuristicAgents(), 40).state.Data();
    EXPECT_EQ(lastStateAt(1e-300), greedy);
    EXPECT_NE(lastStateAt(5), greedy);
}

TEST(Determinizer, SamplesValidWorldsThatShowAnySeatItsOwnView) {
    SeededRandom random(1);
    // Counts sampled worlds with a blocked discard seen by a seat that is not to move. The check
    // at the end proves that the rounds reached this case at all.
    int blockedForAnother = 0;
    const auto check = [&](const SimulationStep& step) {
        for (int viewer : {step.Seat(), NextSeat(step.Seat())}) {
            const ObservationV2Dto view = step.tracked->ObserveV2(viewer);
            const TrackedGame world = Determinizer(view).SampleTracked(random);
            // A failed ASSERT leaves just this lambda, so the simulation itself would play on.
            ASSERT_EQ(world.ObserveV2(viewer), view);
            blockedForAnother += viewer != step.Seat() && world.State().Data().blockedDiscard >= 0;
        }
    };
    for (const Seating<IAgent>& agents : {Simulator::HeuristicAgents(), Simulator::RandomAgents(42)}) {
        // The run needs a TrackedGame because the observer reads step.tracked.
        TrackedGame game = TrackedGame::New(42);
        Simulator::Run(game, agents, 100, check);
    }
    EXPECT_GT(blockedForAnother, 0);

    // No card has been taken yet in a new game, so a joker known in seat 1's hand has no event
    // behind it.
    ObservationV2Dto boasting = TrackedGame::New(1).ObserveV2(0);
    boasting.knownFaces[1] = {CardFaces::Joker};
    EXPECT_EQ(RefusalOf([&] { Determinizer{boasting}; }),
              "Observation cannot be determinized: public knowledge differs from the events.");
}

class MonteCarlo : public testing::Test {
protected:
    // Drawing first moves the seat on to its choice of melds and discards, which the tests below
    // expect among the candidates.
    MonteCarlo() { game.Apply(DrawStockAction()); }

    // Leaves the game as it is, so repeated calls pose the same decision.
    MonteCarloDecisionReport Decide(MonteCarloAgent& agent) const {
        agent.Choose(game.DecisionV2(), GameEngine::LegalActions(game.State()));
        return *agent.LastDecision();
    }

    TrackedGame game = TrackedGame::New(42);
};

// One top class plus a discard makes two candidates. The limit of 5 rollouts then pays for two
// whole worlds, 2 x 2 = 4, although 9 samples were asked for.
TEST_F(MonteCarlo, SearchesTheTopClassesAndADiscardWithinItsRolloutLimit) {
    MonteCarloAgent agent(MonteCarloOptions::Parse("mc:9:top=1:policy=explore:rollouts=5:cap=20"), 7);
    agent.CaptureWorldValues(true);
    const MonteCarloDecisionReport report = Decide(agent);
    ASSERT_EQ(report.candidates.size(), 2u);
    EXPECT_EQ(report.candidates[0].action.Kind(), ActionKind::CreateMeld);
    EXPECT_EQ(report.candidates[1].action.Kind(), ActionKind::Discard);
    EXPECT_EQ(agent.Statistics().rollouts, 4);

    const std::vector<std::vector<int>>& values = agent.LastWorldValues();
    EXPECT_EQ(report.candidates[1].MeanValue(), (values.at(0)[1] + values.at(1)[1]) / 2.0);
    // Values are indexed by world, then candidate. With two worlds the standard error is half
    // their distance: 10 and 30 would give a mean of 20 and an error of 10.
    EXPECT_DOUBLE_EQ(report.candidates[1].StandardError(), std::abs(values[0][1] - values[1][1]) / 2.0);
    EXPECT_THAT(RefusalOf([&] { Decide(agent); }), HasSubstr("plays one seat of one round"));
}

TEST_F(MonteCarlo, StopsBetweenWorldsWhenItsTimeIsUp) {
    // Each reading of the clock adds 10. A start at 10 and a reading after each world give 20, 30
    // and 40, so the third world is the first to pass the limit of 25.
    double now = 0;
    MonteCarloAgent agent(MonteCarloOptions::Parse("mc:100:top=2:ms=25:cap=1"), 7,
                          {.clock = [&] { return now += 10; }});
    const MonteCarloDecisionReport report = Decide(agent);
    EXPECT_TRUE(report.stoppedByTime);
    EXPECT_EQ(report.samples, 3);
}

TEST_F(MonteCarlo, TakesItsRankingAndItsRolloutsFromTheCaller) {
    // The hooks capture these two by reference, so a later change to lastScore reaches the prior
    // without building new hooks.
    double lastScore = 1;
    int rolloutAgents = 0;
    const MonteCarloHooks hooks{.rolloutFactory =
                                    [&](int, const SeededRandom&) {
                                        ++rolloutAgents;
                                        return std::make_shared<HeuristicAgent>();
                                    },
                                .prior =
                                    [&](const DecisionV2Dto&, std::span<const GameAction> legal) {
                                        std::vector<double> scores(legal.size());
                                        // The other scores stay 0, which puts the last legal
                                        // action's class ahead. The list must not be empty here.
                                        scores.back() = lastScore;
                                        return scores;
                                    }};
    const MonteCarloOptions options{
        .top = 2, .rolloutMaxActions = 3, .injectedPolicySpec = "mine", .injectedPriorSpec = "last"};
    MonteCarloAgent agent(options, 7, hooks);
    EXPECT_EQ(Decide(agent).candidates.back().classKey,
              MonteCarloAgent::ClassKey(GameEngine::LegalActions(game.State()).back()));
    EXPECT_EQ(rolloutAgents, 2 * SeatCount);

    lastScore = INFINITY;
    MonteCarloAgent misled(options, 7, hooks);
    EXPECT_EQ(RefusalOf([&] { Decide(misled); }), "Prior scores must be finite.");
    // Options that name injected hooks are refused by the factory, which is given no hooks to go
    // with them.
    EXPECT_THROW(MonteCarloAgentFactory(options), ArgumentError);
}

} // namespace
} // namespace burraco
