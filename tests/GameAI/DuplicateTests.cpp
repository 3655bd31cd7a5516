/*
 * Checks how paired games between two teams are played and summed up. A pair plays one seed twice
 * with the teams' seats exchanged, and the summary treats the pair, not the game, as its unit when
 * it builds a confidence interval. The first test uses made-up results with easy numbers, and the
 * second plays a real but very short pair.
 */
#include "GameAI/Matches/DuplicateSummary.h"
#include "GameAI/Matches/StudentT.h"
#include "GameAI/Reriv/RerivAgentFactories.h"
#include "GameAI/Reriv/RerivDuplicate.h"
#include "Support/Engines/Refusal.h"

#include <gmock/gmock.h>

#include <cmath>

namespace burraco {
namespace {

/// A wins its first game, which it closes, by twice the difference, and draws the second.
DuplicatePair PairWith(int difference) {
    // Averaged over both games the pair differs by (2 x difference + 0) / 2, which is the
    // difference itself.
    return {0,
            {0, TerminalReason::Closed, 0, std::array{100 + 2 * difference, 100}},
            {1, TerminalReason::StockExhausted, -1, std::array{50, 50}}};
}

TEST(DuplicateSummary, GivesStudentsIntervalOverTheFinishedPairs) {
    // Its second game has no result, so the whole pair is left out, and the 999 of its first game
    // must not show in the means.
    const DuplicatePair truncated(0, PairWith(999).First(), {.aTeam = 1});
    const DuplicateSummary summary = DuplicateSummary::From(std::array{PairWith(10), truncated, PairWith(30)});
    EXPECT_EQ(std::tie(summary.pairs, summary.pairsUsed, summary.games, summary.truncatedGames),
              std::tuple(3, 2, 4, 1));
    EXPECT_EQ(std::tie(summary.aWins, summary.draws, summary.aLosses), std::tuple(2, 2, 0));
    // Team A scores 120, 50, 160 and 50, a mean of 95, and closes 2 of 4 games.
    EXPECT_EQ(std::tie(summary.aClosureRate, summary.aMeanScore, summary.bMeanScore), std::tuple(0.5, 95, 75));
    // The pair differences 10 and 30 have mean 20 and standard error 10. Two pairs leave one
    // degree of freedom, whose t value of 12.7062 gives the half width 127.062.
    EXPECT_NEAR(summary.confidenceLow, 20 - 127.062, 0.001);
    EXPECT_NEAR(summary.confidenceHigh, 20 + 127.062, 0.001);

    const DuplicateSummary single = DuplicateSummary::From(std::array{PairWith(10)});
    EXPECT_EQ(single.meanDifference, 10);
    // One pair leaves no degree of freedom, so the interval is NaN while the mean still exists.
    EXPECT_TRUE(std::isnan(single.confidenceLow));
    EXPECT_TRUE(std::isnan(DuplicateSummary::From({}).meanDifference));
    EXPECT_NEAR(TCritical95(31), 2.039513, 1e-6);
    // The order of the games matters: A must be team 0 in the first and team 1 in the second.
    EXPECT_THROW(DuplicatePair(0, truncated.Second(), truncated.First()), ArgumentError);
}

TEST(DuplicateMatch, SeatsTheTeamsBothWaysWithSeedsOfTheirOwn) {
    const auto team = [](const char* spec) {
        return RerivDuplicateTeam::Parse(spec,
                                         [](std::string_view agent) { return RerivAgentFactories::Parse(agent); });
    };
    const std::uint64_t seed = RerivDuplicateMatch::FirstEvaluationSeed;
    // A slash gives the partners different agents, and a single name fills both seats.
    const RerivDuplicateTeam mixed = team("reriv-heuristic/reriv-random"), searching = team("reriv-mc:1:cap=1");
    const DuplicatePair pair = RerivDuplicateMatch::RunPair(seed, mixed, searching, 2);

    const std::string search = "reriv-mc-v1(n=1,cap=1,rollout=reriv-heuristic-v1)";
    EXPECT_THAT(pair.First().seatVersions,
                testing::ElementsAre("reriv-heuristic-v1", search, "reriv-random-v1", search));
    EXPECT_THAT(pair.Second().seatVersions,
                testing::ElementsAre(search, "reriv-heuristic-v1", search, "reriv-random-v1"));
    // Pins how seat seeds are derived. A change there would alter the results of every recorded
    // seed.
    EXPECT_EQ(pair.Second().seatSeeds[3], 2843502030031956398u);
    EXPECT_EQ(RefusalOf([&] { pair.First().ScoreA(); }), "A truncated round has no final score.");
    EXPECT_THROW(RerivDuplicateMatch::RunPair(seed - 1, mixed, mixed, 2), ArgumentError);
    EXPECT_THROW(team("reriv-random/reriv-random/reriv-random"), ArgumentError);
}

} // namespace
} // namespace burraco
