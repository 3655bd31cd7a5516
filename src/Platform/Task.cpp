/*
 * Builds waiting on stop tokens: a latch is a stop source, and waiting for it means suspending
 * until it or the caller's token is stopped. `Delay` sets such a latch from a frame loop timer,
 * and `Detach` runs a task whose failure only reaches the log.
 */
#include "Platform/Task.h"

#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Platform/MainThread.h"

namespace burraco {

namespace {

struct PostResumption {
    std::coroutine_handle<> coroutine;
    // A stop callback runs on whichever thread requests the stop, so the coroutine is queued
    // rather than resumed here.
    void operator()() const { MainThread::Post(coroutine); }
};

/// Suspends a coroutine until `token` is stopped, then resumes it through the main thread's queue.
struct UntilStopped {
    const std::stop_token& token;
    std::optional<std::stop_callback<PostResumption>>& registration;

    bool await_ready() const { return token.stop_requested(); }
    // If the stop came after `await_ready`, the callback runs during this registration, so no
    // wake-up is lost.
    void await_suspend(std::coroutine_handle<> coroutine) { registration.emplace(token, PostResumption{coroutine}); }
    void await_resume() const {}
};

Task<> WaitFor(std::stop_token signal, std::stop_token token) {
    const LinkedStop either(signal, token);
    const std::stop_token wake = either.Token();
    std::optional<std::stop_callback<PostResumption>> registration;
    UntilStopped stopped{wake, registration};
    co_await stopped;
    // When both tokens are stopped, cancellation wins over the signal.
    ThrowIfCancelled(token);
}

Task<> LogFailure(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Error("[Task] {}", error.what());
    }
}

} // namespace

void Latch::Set() const {
    std::stop_source(signal_).request_stop();
}

bool Latch::IsSet() const {
    return signal_.stop_requested();
}

Task<> Latch::Wait(std::stop_token token) const {
    return WaitFor(signal_.get_token(), std::move(token));
}

Task<> Delay(double seconds, std::stop_token token) {
    const Latch elapsed;
    const Subscription timer = FrameLoop::Current().After(seconds, [elapsed] { elapsed.Set(); });
    auto wait = elapsed.Wait(token);
    co_await wait;
}

void Detach(Task<> task) {
    LogFailure(std::move(task));
}

} // namespace burraco
