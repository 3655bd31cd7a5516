#pragma once

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

namespace burraco {

/// Asynchronous work on the main thread. It runs at once up to its first wait and goes on if the handle is dropped.
///
/// Every wait takes a stop token and, once that is stopped, can only end by throwing `OperationCancelled`. So an
/// owner that stops its token as it is destroyed (see `Lifetime`) is never touched by its tasks again, provided that
/// they do not use it while they unwind. Tasks take their arguments by value, and `co_return` moves from any
/// non-const lvalue, so return a member through a copy.
template <typename T = void>
using Task = QCoro::Task<T>;

/// A stop source that is stopped when it is destroyed.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { Stop(); }

    std::stop_token Token() const { return source_.get_token(); }
    void Stop() { source_.request_stop(); }
    /// Stops the tokens handed out so far; later ones are fresh.
    void Renew() { std::exchange(source_, {}).request_stop(); }

private:
    std::stop_source source_;
};

/// A token that is stopped as soon as either of two others is, for as long as this object lives.
class LinkedStop {
public:
    LinkedStop(const std::stop_token& first, const std::stop_token& second)
        : first_(first, Forward{source_}), second_(second, Forward{source_}) {}

    std::stop_token Token() const { return source_.get_token(); }

private:
    struct Forward {
        std::stop_source target;
        void operator()() const { target.request_stop(); }
    };

    std::stop_source source_;
    std::stop_callback<Forward> first_;
    std::stop_callback<Forward> second_;
};

/// A one-shot signal that tasks can wait for. Copies share it.
class Latch {
public:
    /// Callable from any thread. Waiting tasks go on later, on the main thread, never inside this call.
    void Set() const;
    bool IsSet() const;
    /// A stopped `token` ends only this wait.
    Task<> Wait(std::stop_token token) const;

private:
    // A stop state is just such a signal: set once, from any thread, with callbacks.
    std::stop_source signal_;
};

/// A result, or a failure, that arrives later and may have several waiters. Copies share it.
template <typename T>
class Promise {
public:
    /// Settles it with what `produce` returns or throws. Call it once, from any thread.
    template <typename Produce>
    void Settle(Produce&& produce) const {
        try {
            state_->value.emplace(produce());
        } catch (...) {
            state_->failure = std::current_exception();
        }
        state_->settled.Set();
    }

    void Resolve(T value) const {
        Settle([&] { return std::move(value); });
    }

    /// Settles it as `task` ends.
    void Follow(Task<T> task) const { Adopt(state_, std::move(task)); }

    bool IsSettled() const { return state_->settled.IsSet(); }

    /// A stopped `token` ends only this wait; the work itself goes on.
    Task<T> Wait(std::stop_token token) const { return Await(state_, std::move(token)); }

private:
    struct State {
        Latch settled;
        std::optional<T> value;
        std::exception_ptr failure;
    };

    static Task<> Adopt(std::shared_ptr<State> state, Task<T> task) {
        try {
            state->value = co_await task;
        } catch (...) {
            state->failure = std::current_exception();
        }
        state->settled.Set();
    }

    static Task<T> Await(std::shared_ptr<const State> state, std::stop_token token) {
        auto settled = state->settled.Wait(token);
        co_await settled;
        if (state->failure) std::rethrow_exception(state->failure);
        co_return T(*state->value);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A computation on a thread of its own. Destroying it stops the computation's token and waits for the thread.
template <typename T>
class Worker {
public:
    explicit Worker(std::function<T(std::stop_token)> work)
        : thread_([result = result_, work = std::move(work)](const std::stop_token& token) {
              result.Settle([&] { return work(token); });
          }) {}

    void RequestStop() { thread_.request_stop(); }
    Task<T> Result(std::stop_token token) const { return result_.Wait(std::move(token)); }

private:
    Promise<T> result_;
    std::jthread thread_;
};

/// Ends after `seconds` of the frame loop's real clock.
Task<> Delay(double seconds, std::stop_token token);

/// Lets `task` run on with nobody waiting for it. A failure other than cancellation is logged.
void Detach(Task<> task);

} // namespace burraco
