#pragma once

#include "Platform/Signal.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace burraco {

/// `co_await NextFrame{}` continues in the next frame.
struct NextFrame {};

/// `co_await GameSeconds{0.35}` continues once that much game time has passed.
struct GameSeconds {
    double seconds;
};

/// Work spread over frames, written as a coroutine. It does nothing until a `RoutineRunner` starts it or another
/// routine awaits it; an error passes to the routine that awaits it. Take parameters by value: references dangle.
class [[nodiscard]] Routine {
    struct Run;

public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    struct promise_type {
        struct Nested {
            Handle routine;
            bool await_ready() const { return false; }
            void await_suspend(Handle caller) const;
            void await_resume() const;
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(GameSeconds wait);
        Nested await_transform(const Routine& routine) { return {routine.handle_}; }

        Run* run = nullptr;
        std::exception_ptr error;
    };

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Owns running routines. Stopping one unwinds it, innermost first, so its locals clean up.
class RoutineRunner {
public:
    /// Called when a routine ends by itself, with the error that ended it, if any. Not called when it is stopped.
    using Done = std::function<void(std::exception_ptr)>;

    RoutineRunner() = default;
    ~RoutineRunner() { StopAll(); }
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    /// Runs `routine` at once up to its first wait. Without `done`, its error goes to `FrameLoop::Guard`.
    void Start(Routine routine, Done done = {});
    /// A routine that stops itself runs on to its next wait.
    void StopAll();
    bool Running() const;

private:
    std::vector<std::shared_ptr<Routine::Run>> runs_;
};

} // namespace burraco
