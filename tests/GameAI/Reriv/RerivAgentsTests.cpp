/*
 * Checks the RERiv agents from the parsing of their specs to whole simulated rounds. A state is
 * turned into choices, that is, classes of equivalent moves; an agent picks a move from them, and
 * the simulator applies it and can record a replay. The search agent adds sampled worlds and
 * rollouts, so the tests compare its sampler with the real view and its rollouts with real games.
 * Most positions come from a fixed seed advanced by heuristic moves.
 */
#include "Contracts/Wire.h"
#include "GameAI/Reriv/RerivAgentFactories.h"
#include "GameAI/Reriv/RerivDeterminizer.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameAI/Reriv/RerivSimulator.h"
#include "GameCore/Reriv/RerivCandidateFacts.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivScoring.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

#include <set>

namespace burraco {
namespace {

using testing::HasSubstr;

// The four seats share one agent object, and with it any random stream it holds.
Seating<IRerivAgent> Four(const char* spec) {
    Seating<IRerivAgent> agents;
    agents.fill(RerivAgentFactories::Parse(spec).create(1));
    return agents;
}

// A large count simply plays the round out: After(1000) is used below as a state without legal
// actions.
RerivGameState After(int moves) {
    return RerivSimulator::Run(42, Four("reriv-heuristic"), moves).state;
}

TEST(RerivChoices, AreTheSameFromAStateAndFromItsDocumentInAnyOrder) {
    const RerivGameState state = After(1);
    DecisionV3Dto decision = RerivCandidateFacts::DecisionV3(state);
    // Copied before the reversals, so the legal actions and the decision now list the same moves
    // in opposite orders.
    std::vector<ActionV3Dto> legal = decision.legalActions;
    std::ranges::reverse(decision.legalActions);
    std::ranges::reverse(decision.candidateFacts);

    const RerivChoices choices(decision, legal);
    EXPECT_EQ(choices.Representatives(), RerivChoices(state).Representatives());
    EXPECT_EQ(choices.Face(), RerivChoices(state).Face());
    for (int index = 0; index < std::ssize(legal); ++index) {
        const std::string key = choices.ClassKeyOfAction(index);
        EXPECT_EQ(choices.Resolve(key).ToDto(), RerivObservation::Resolve(state, key));
    }
    EXPECT_EQ(RefusalOf([&] { choices.Resolve("{}"); }), "Unknown decision class.");

    // Repeats one action and loses another while the count stays the same, so comparing sizes
    // would not notice it.
    legal.front() = legal.back();
    EXPECT_EQ(RefusalOf([&] { RerivChoices(decision, legal); }), "Legal actions must match the decision.");
    EXPECT_EQ(RefusalOf([&] { RerivChoices{After(1000)}; }), "No legal actions.");
}

TEST(RerivSimulator, RecordsAReplayThatVerifiesOnlyUnchanged) {
    const RerivSimulationResult result = RerivSimulator::Run(7, Four("reriv-random"), 30, Recording::Replay);
    EXPECT_TRUE(result.Truncated());
    // Goes through JSON text, so the check also covers fields that would be lost in writing or
    // reading.
    auto replay = Wire::Read<RerivReplay>(Wire::Json(result.replay));
    EXPECT_EQ(replay.Replay().Fingerprint(), result.state.Fingerprint());

    // The moves still replay, but the recorded outcome no longer agrees with them.
    replay.truncated = false;
    EXPECT_EQ(RefusalOf([&] { replay.Replay(); }), "Replay result mismatch.");
    EXPECT_THROW(Wire::Read<RerivReplay>(R"({"initial":)" + Wire::Json(replay.initial) + "}"), ArgumentError);
}

TEST(RerivSimulator, RefusesAnIllegalMoveAndAnEmptySeat) {
    struct Cheat final : IRerivAgent {
        std::string Version() const override { return "cheat"; }
        RerivMove Choose(const RerivChoices&) override { return {}; }
    };
    // Fills seat 0 and leaves the other three null, which must be refused before a move is asked
    // for.
    Seating<IRerivAgent> agents{std::make_shared<Cheat>()};
    EXPECT_EQ(RefusalOf([&] { RerivSimulator::Run(1, agents, 9); }), "Four agents and a positive budget are required.");
    agents.fill(agents[0]);
    EXPECT_EQ(RefusalOf([&] { RerivSimulator::Run(1, agents, 9); }),
              "Agent returned an action outside its candidates.");
}

TEST(RerivAgentFactories, NormaliseOrRefuseTheirSpecs) {
    // The default cap of 2048 is dropped and a leading zero disappears. Kinds of move without a
    // temperature of their own get 5.
    const std::pair<const char*, const char*> accepted[] = {
        {"reriv-mc:064:cap=2048", "reriv-mc:64"},
        {"reriv-mc:5:cap=300", "reriv-mc:5:cap=300"},
        {"reriv-heuristic-explore:draw=2,discard= +5e-1",
         "reriv-heuristic-explore:draw=2,collect=5,create=5,extend=5,discard=0.5"}};
    for (const auto& [spec, id] : accepted) EXPECT_EQ(RerivAgentFactories::Parse(spec).id, id);

    // Number formats differ by agent: a temperature may begin with a space and a plus sign, but
    // the sample count may not have the sign.
    const std::pair<const char*, const char*> refused[] = {
        {"reriv-heuristic ", "Unknown RERiv agent; expected reriv-random | "},
        {"reriv-heuristic-explore:draw=1,draw=2", "Expected distinct kind=temperature fields."},
        {"reriv-heuristic-explore:draw=1,", "Expected distinct kind=temperature fields."},
        {"reriv-heuristic-explore:inf", "Temperature must be finite and positive."},
        {"reriv-mc:+5", "spec 'reriv-mc:+5': N must be a positive integer; expected reriv-mc:<N>[:cap=<A>]."},
        {"reriv-mc:5:cap=1:cap=2", "option 'cap' repeats"},
        {"reriv-mc:5:", "unknown option ''"},
        {"reriv-mc:1000001", "Bad RERiv Monte Carlo spec 'reriv-mc:1000001': N must be in 1..1000000."}};
    for (const auto& [spec, message] : refused)
        EXPECT_THAT(RefusalOf<ArgumentError>([&] { RerivAgentFactories::Parse(spec); }), HasSubstr(message));
}

TEST(RerivExploringHeuristicAgent, StraysFromTheBestUtilityAsItWarms) {
    const RerivChoices choices(After(1));
    // Plays the same choices 50 times with one agent and collects the utilities of its moves.
    // Comparing utilities rather than moves lets different moves of equal worth count as the same.
    const auto utilitiesPlayed = [&](const char* spec) {
        const auto agent = RerivAgentFactories::Parse(spec).create(3);
        std::set<double> utilities;
        for (int draw = 0; draw < 50; ++draw)
            utilities.insert(RerivHeuristicAgent::Utilities(choices.Turn(), std::array{agent->Choose(choices)})[0]);
        return utilities;
    };
    EXPECT_EQ(utilitiesPlayed("reriv-heuristic-explore:1e-9"), utilitiesPlayed("reriv-heuristic"));
    // A warm agent must reach at least six different utilities within its 50 draws.
    EXPECT_GT(utilitiesPlayed("reriv-heuristic-explore:100").size(), 5u);
}

TEST(RerivDeterminizer, SamplesValidWorldsThatShowTheSeatItsOwnView) {
    // Walks through a whole round one heuristic move at a time, so early, middle and final
    // decisions are sampled.
    for (RerivGameState state = RerivGameState::New(42); !state.IsTerminal();) {
        const ObservationV3Dto view = state.Observe(state.CurrentPlayer());
        const RerivDeterminizer determinizer(view);
        // The copy is taken before any draw, so SamplePosition can later be compared with
        // SampleState on the same random numbers.
        SeededRandom random = RerivDeterminizer::SamplingRandom(1, state.Turn()), same = random;
        const RerivGameState world = determinizer.SampleState(random);
        ASSERT_EQ(world.Observe(view.viewer), view);
        // The real stock order is hidden, so matching it would mean that the world was not sampled
        // from the view alone.
        EXPECT_NE(world.Position().stock, state.Position().stock);
        EXPECT_EQ(determinizer.SamplePosition(same).hands, world.Position().hands);

        // The order in which known faces are listed carries no information and must not change the
        // sample. This needs a fresh generator, because the first two have already been used.
        ObservationV3Dto reordered = view;
        for (std::vector<int>& faces : reordered.publicState.knownFaces) std::ranges::reverse(faces);
        SeededRandom again = RerivDeterminizer::SamplingRandom(1, state.Turn());
        EXPECT_EQ(RerivDeterminizer(reordered).SamplePosition(again).hands, world.Position().hands);
        state = RerivSimulator::Run(state, Four("reriv-heuristic"), 1).state;
    }
}

TEST(RerivDeterminizer, RefusesAViewThatNoWorldFits) {
    using Change = void (*)(ObservationV3Dto&);
    // Seat 0 is to move, so viewer 1 is not acting. Putting the hand in the discard repeats its
    // ids, and an ordinary face has two copies in the 108 cards, so three known ones cannot exist.
    const std::pair<std::string, Change> cases[] = {
        {"only the acting seat's decision can be determinized", [](auto& view) { view.viewer = 1; }},
        {"card id out of range or repeated", [](auto& view) { view.publicState.discard = view.ownVisibleHand; }},
        {"card counts do not add up to 108", [](auto& view) { view.publicState.handCounts[1] = INT_MAX; }},
        {"more known copies of a face than unseen copies",
         [](auto& view) {
             view.publicState.knownFaces[1] = {4, 4, 4};
         }},
    };
    for (const auto& [reason, change] : cases) {
        ObservationV3Dto view = RerivGameState::New(1).Observe(0);
        change(view);
        EXPECT_EQ(RefusalOf([&] { RerivDeterminizer{view}; }),
                  "RERiv decision cannot be determinized: " + reason + ".");
    }
}

// Plays whole rounds from three seeds and then lets the rollout start from the same deals. Its
// value is the margin of side 1: scores of 300 and 500 would give 200.
TEST(RerivMonteCarloRollout, PlaysAsTheHeuristicAgentDoes) {
    for (std::uint64_t seed : {1, 2, 3}) {
        const RerivSimulationResult played = RerivSimulator::Run(seed, Four("reriv-heuristic"), 2048);
        const RerivScoring::TeamScores scores = RerivScoring::Calculate(played.state);
        const RerivRolloutResult rollout =
            RerivMonteCarloRollout::Run(RerivGameState::New(seed).Position(), 1, played.actions);
        EXPECT_EQ(rollout.value, scores[1] - scores[0]);
        EXPECT_FALSE(rollout.truncated);
    }
}

TEST(RerivMonteCarloAgent, DecidesFromItsSeedAndItsViewAlone) {
    const auto search = [](const RerivGameState& state, std::uint64_t seed) {
        // A new agent for each search, so no random state passes from one search to the next.
        RerivMonteCarloAgent agent(RerivMonteCarloOptions(3, 4), seed);
        const RerivChoices choices(state);
        const RerivMove move = agent.Choose(choices);
        EXPECT_EQ(move, choices.Resolve(agent.LastDecision()->ChosenKey()));
        return *agent.LastDecision();
    };
    const RerivGameState state = After(1);
    SeededRandom random(9);
    // Looks the same to seat 0, which is to move, but hides other cards. Equal value sums below
    // show that the search does not read what its seat cannot see.
    const RerivGameState otherCards = RerivDeterminizer(state.Observe(0)).SampleState(random);

    const RerivMonteCarloDecisionReport report = search(state, 1);
    EXPECT_EQ(report.valueSums[report.chosen], std::ranges::max(report.valueSums));
    // Each class is played once in each of the 3 worlds, and the cap of 4 moves cuts all of these
    // rollouts short.
    EXPECT_EQ(report.truncations, 3 * report.ClassCount());
    EXPECT_EQ(search(otherCards, 1).valueSums, report.valueSums);
    EXPECT_NE(search(state, 2).valueSums, report.valueSums);
}

} // namespace
} // namespace burraco
