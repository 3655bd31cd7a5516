/*
 * Drives coroutines from the frame loop. Each started routine gets a `Run` with a stack of
 * handles, where an awaited routine is pushed above its caller and only the top one is resumed. A
 * wait stores a subscription that calls `Resume` later; when the stack is empty, `Finish` reports
 * the result.
 */
#include "Platform/Routine.h"

#include "Platform/FrameLoop.h"

#include <algorithm>
#include <optional>

namespace burraco {

/// One started routine with the routines nested in it.
struct Routine::Run : std::enable_shared_from_this<Run> {
    Run(Routine routine, RoutineRunner::Done whenDone) : root(std::move(routine)), done(std::move(whenDone)) {
        Enter(root->handle_);
    }

    void Enter(Handle routine) {
        routine.promise().run = this;
        stack.push_back(routine);
    }

    void Resume() {
        // The routine may stop or destroy its runner, which drops the runner's reference while
        // this function still runs.
        const auto keepAlive = shared_from_this();
        wait.reset();
        // Each pass leaves the top routine waiting, nested or done. Once a nested one is done, the
        // next pass resumes its caller, where `await_resume` rethrows any error.
        while (!stack.empty() && !wait && !stopped) {
            const Handle innermost = stack.back();
            innermost.resume();
            if (innermost.done()) stack.pop_back();
        }
        if (stack.empty() && !stopped) Finish();
    }

    void Finish() {
        // The error lives in the coroutine frame, so it is copied before the frame is destroyed.
        const auto error = root->handle_.promise().error;
        root.reset();
        if (done) return done(error);
        if (error) FrameLoop::Current().Guard([&] { std::rethrow_exception(error); });
    }

    void ResumeAt(double gameTime) {
        auto& loop = FrameLoop::Current();
        if (loop.Paused()) {
            wait = loop.pauseChanged.Connect([this, gameTime](bool) { ResumeAt(gameTime); });
            return;
        }
        wait = loop.After(gameTime - loop.GameTime(), [this, gameTime, &loop] {
            constexpr double Tolerance = 1e-6;
            // Game time may lag behind the timer: woken at 10.2 for a target of 10.35, it waits
            // another 0.15. The tolerance absorbs rounding.
            if (loop.Paused() || loop.GameTime() + Tolerance < gameTime) return ResumeAt(gameTime);
            Resume();
        });
    }

    std::optional<Routine> root;
    RoutineRunner::Done done;
    std::vector<Handle> stack;
    Subscription wait;
    bool stopped = false;
};

void Routine::promise_type::Nested::await_suspend(Handle caller) const {
    caller.promise().run->Enter(routine);
}

void Routine::promise_type::Nested::await_resume() const {
    if (routine.promise().error) std::rethrow_exception(routine.promise().error);
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return await_transform(GameSeconds{0});
}

std::suspend_always Routine::promise_type::await_transform(GameSeconds wait) {
    run->ResumeAt(FrameLoop::Current().GameTime() + wait.seconds);
    return {};
}

void RoutineRunner::Start(Routine routine, Done done) {
    // Runs that have ended stay listed without a root until the next start.
    std::erase_if(runs_, [](const auto& run) { return !run->root; });
    const auto run = std::make_shared<Routine::Run>(std::move(routine), std::move(done));
    runs_.push_back(run);
    run->Resume();
}

void RoutineRunner::StopAll() {
    // The list is emptied first, so a destructor that calls back into the runner does not change
    // the list being walked.
    for (const auto& run : std::exchange(runs_, {})) run->stopped = true;
}

bool RoutineRunner::Running() const {
    return std::ranges::any_of(runs_, [](const auto& run) { return run->root.has_value(); });
}

} // namespace burraco
