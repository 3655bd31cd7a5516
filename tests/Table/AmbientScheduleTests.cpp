/*
 * Checks when actors at the table may start a take, when a take is cut, and in which order takes
 * come. The schedule has no clock of its own: tests pass times in seconds, so each case is exact
 * and needs no waiting. A take goes from Due through Started to Ended, and Interrupt tells in
 * between whether it must stop.
 */
#include "Table/Ambient/AmbientSchedule.h"
#include "Table/Ambient/AmbientTakes.h"

#include <gmock/gmock.h>

namespace burraco {
namespace {

using enum AmbientRole;
using enum AmbientEnd;

constexpr AmbientStage Calm{.handVisible = true};
// Quiet on the player's own turn, which holds back both roles; in the stage below the turn is
// another's, and the hand may still start.
constexpr AmbientStage Dragging{.quiet = true, .handVisible = true};
constexpr AmbientStage OthersPlaying{.quiet = true, .handVisible = true, .othersTurn = true};

// The order of the calls matters, as Due remembers unrest: Calm gives a role at 8 s but none at
// 10.9, because the table was not calm at 10.
TEST(AmbientSchedule, EachRoleWaitsForItsKindOfCalm) {
    AmbientSchedule schedule(0, 1);
    EXPECT_EQ(schedule.Due(2.9, Calm), std::nullopt);
    EXPECT_EQ(schedule.Due(3, Calm), Opponent);
    // Both roles are due by now and the hand goes first. With the hand hidden, as in the next
    // line, the opponent takes its place.
    EXPECT_EQ(schedule.Due(8, Calm), Hand);
    EXPECT_EQ(schedule.Due(8, {}), Opponent);

    EXPECT_EQ(schedule.Due(10, Dragging), std::nullopt);
    EXPECT_EQ(schedule.Due(10, OthersPlaying), Hand);
    EXPECT_EQ(schedule.Due(10.9, Calm), std::nullopt);
    EXPECT_EQ(schedule.Waiting(Opponent, 10.9, Calm), "settle");
    schedule.Touch(11);
    // The touch at 11 does not hold back the opponent. The hand needs 3 s without one: still idle
    // at 13.9, due at 14.
    EXPECT_EQ(schedule.Due(13.9, Calm), Opponent);
    EXPECT_EQ(schedule.Waiting(Hand, 13.9, Calm), "idle");
    EXPECT_EQ(schedule.Due(14, Calm), Hand);
    EXPECT_EQ(schedule.Due(20, {.covered = true, .handVisible = true}), std::nullopt);
}

// While preparing, a take also yields to touch and quiet; once playing, only to what hides or
// halts it. Where several reasons hold, the rows fix which one is named: quiet before touch,
// reduced motion before covered, paused before reduced motion.
TEST(AmbientSchedule, ATakeThatPlaysIsCutLessReadilyThanOneThatPrepares) {
    struct Case {
        AmbientRole role;
        AmbientStage stage;
        bool touched;
        std::optional<AmbientEnd> preparing, playing;
    };
    for (const Case& test : {Case{Hand, Calm, false, {}, {}},
                             {Hand, Calm, true, Touch, {}},
                             {Opponent, Calm, true, {}, {}},
                             {Hand, Dragging, true, Quiet, {}},
                             {Hand, OthersPlaying, false, {}, {}},
                             {Opponent, OthersPlaying, false, Quiet, {}},
                             {Hand, {}, false, Hidden, Hidden},
                             {Opponent, {.covered = true}, false, Covered, Covered},
                             {Hand, {.reducedMotion = true, .covered = true}, false, ReducedMotion, ReducedMotion},
                             {Hand, {.paused = true, .reducedMotion = true}, false, Paused, Paused}}) {
        AmbientSchedule schedule(0, 1);
        schedule.Started(test.role, 10);
        // A touch at 10 falls on the start and counts against the take; one at 9 came before it.
        schedule.Touch(test.touched ? 10 : 9);
        EXPECT_EQ(schedule.Interrupt(test.stage, false), test.preparing);
        EXPECT_EQ(schedule.Interrupt(test.stage, true), test.playing);
    }
}

// Only a completed take passes the turn on, so the hand comes again after being covered and after
// failing.
TEST(AmbientSchedule, RolesAlternateAndOnlyACutTakeIsSoonRetried) {
    AmbientSchedule schedule(0, 1);
    const auto play = [&](double now, AmbientEnd end) {
        const AmbientRole role = schedule.Due(now, Calm).value();
        schedule.Started(role, now);
        // While one take runs, neither role is due.
        EXPECT_EQ(schedule.Due(now, Calm), std::nullopt);
        schedule.Ended(role, now, end);
        return role;
    };
    EXPECT_EQ(play(100, Covered), Hand);
    // A cut take may return after 3 s and the other role after 1.5 s. A failed one waits 14 to 26
    // s, a completed one of the opponent 16 to 30 s.
    EXPECT_EQ(schedule.NextStart(Hand), 103);
    EXPECT_EQ(schedule.NextStart(Opponent), 101.5);
    EXPECT_EQ(play(200, Failed), Hand);
    EXPECT_NEAR(schedule.NextStart(Hand), 220, 6);
    EXPECT_EQ(play(300, Completed), Hand);
    EXPECT_EQ(play(400, Completed), Opponent);
    EXPECT_NEAR(schedule.NextStart(Opponent), 423, 7);
    EXPECT_EQ(play(500, Completed), Hand);
}

// The hand alternates between its two groups, while the opponent goes through its single group of
// five.
TEST(AmbientTakes, PlaysEveryTakeOnceACycleAndNoneTwiceRunning) {
    AmbientTakes hand({2, 3, 5}, {1, 4, 6}, 7), opponent({1, 2, 3, 4, 6}, {}, 7);
    // No take is numbered 0, so the first round has nothing to clash with.
    std::vector<int> cycle{0};
    for (int round = 0; round < 50; ++round) {
        EXPECT_THAT(hand.Next(), testing::AnyOf(2, 3, 5));
        EXPECT_THAT(hand.Next(), testing::AnyOf(1, 4, 6));
        const int last = cycle.back();
        // A braced list is evaluated from left to right, so the cycle holds the takes in the order
        // played.
        cycle = {opponent.Next(), opponent.Next(), opponent.Next(), opponent.Next(), opponent.Next()};
        EXPECT_NE(cycle.front(), last);
        EXPECT_THAT(cycle, testing::UnorderedElementsAre(1, 2, 3, 4, 6));
    }
}

} // namespace
} // namespace burraco
