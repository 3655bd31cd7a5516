/*
 * Checks the frame loop's clock and timers, and the coroutines that wait on it, by moving the loop
 * forward by hand. The routine tests write a character to a string at each step, so that a single
 * comparison shows what ran, in which order, and when the locals were destroyed.
 */
#include "Platform/FrameLoop.h"
#include "Platform/Routine.h"
#include "Support/Main/LogCapture.h"

#include <gtest/gtest.h>

namespace burraco {
namespace {

TEST(FrameLoop, RunsNoFrameWhileIdleButKeepsCounting) {
    auto& loop = FrameLoop::Current();
    int frames = 0;
    const auto counter = loop.tick.Connect([&] { ++frames; });
    loop.Advance(10);
    EXPECT_EQ(frames, 0);
    // Ten seconds at 60 frames a second. The count is absolute, so the test needs a loop that
    // starts at zero.
    EXPECT_EQ(loop.FrameCount(), 600);

    loop.RequestFrame();
    loop.Advance(1);
    EXPECT_EQ(frames, 1);
    EXPECT_LE(loop.RealStep(), FrameLoop::FramePeriod) << "idle time must not become one long step";
    EXPECT_FALSE(loop.NextFrameTime());
}

TEST(FrameLoop, TimersEndWithTheirSubscriptionAndSurviveEachOthersErrors) {
    auto& loop = FrameLoop::Current();
    const LogCapture log;
    int failures = 0, repeats = 0;
    const auto watch = loop.failed.Connect([&] { ++failures; });
    const auto broken = loop.After(0.1, [] { throw std::runtime_error("two\nlines"); });
    // The callback drops its own subscription while it is running, so the loop must allow for
    // that. Without the reset, five seconds would fit about fifty calls.
    Subscription repeating = loop.Every(0.1, [&] {
        if (++repeats == 3) repeating.reset();
    });
    loop.Advance(5);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(log.Text(), "[Exception] two lines\n");
}

// Leaves its letter when it is destroyed, which shows when a coroutine's locals go. The string
// must outlive the routine, so the tests declare it before the runner.
struct Mark {
    std::string* trace;
    char letter;
    ~Mark() { *trace += letter; }
};

Routine Inner(std::string* trace, bool fail) {
    const Mark mark{trace, 'i'};
    *trace += '1';
    co_await GameSeconds{1};
    if (fail) throw std::runtime_error("inner");
    *trace += '2';
}

Routine Outer(std::string* trace, bool fail) {
    const Mark mark{trace, 'o'};
    co_await Inner(trace, fail);
    co_await NextFrame{};
    *trace += '3';
}

TEST(Routine, NestsAndWaitsOnTheGameClock) {
    auto& loop = FrameLoop::Current();
    std::string trace;
    RoutineRunner runner;
    // The routine runs up to its first wait inside Start, hence the "1" before any time has
    // passed. The pause adds nothing to the game clock: 0.5 + 0.4 = 0.9 seconds is too early, and
    // the next 0.2 reach 1.1.
    runner.Start(Outer(&trace, false), [&](std::exception_ptr error) { trace += error ? '!' : '.'; });
    EXPECT_EQ(trace, "1");
    loop.Advance(0.5);
    loop.SetPaused(true);
    loop.Advance(5);
    loop.SetPaused(false);
    loop.Advance(0.4);
    EXPECT_EQ(trace, "1");
    loop.Advance(0.2);
    EXPECT_EQ(trace, "12i3o.");
    EXPECT_FALSE(runner.Running());
}

TEST(Routine, UnwindsInnermostFirstOnErrorAndOnStop) {
    for (const bool stop : {false, true}) {
        std::string trace;
        RoutineRunner runner;
        runner.Start(Outer(&trace, true), [&](std::exception_ptr error) { trace += error ? '!' : '.'; });
        if (stop) runner.StopAll();
        FrameLoop::Current().Advance(2);
        // Both ways destroy the inner routine's locals before the outer's. Only the error reaches
        // the completion callback, which adds the "!"; a stopped routine ends without calling it.
        EXPECT_EQ(trace, stop ? "1io" : "1io!");
    }
}

Routine StopsItself(RoutineRunner* runner, std::string* trace) {
    const Mark mark{trace, 'o'};
    co_await NextFrame{};
    // The routine isn't cut off in the middle of its step: it goes on to its next wait, so the "1"
    // is still written and the "2" is not.
    runner->StopAll();
    *trace += '1';
    co_await NextFrame{};
    *trace += '2';
}

TEST(Routine, MayStopItself) {
    std::string trace;
    RoutineRunner runner;
    runner.Start(StopsItself(&runner, &trace));
    FrameLoop::Current().Advance(1);
    EXPECT_EQ(trace, "1o");
}

} // namespace
} // namespace burraco
