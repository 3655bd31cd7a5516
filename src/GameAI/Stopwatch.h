#pragma once

#include <chrono>
#include <functional>

namespace burraco {

/// Milliseconds on a clock that never goes back. Tests hand a search one that they set themselves.
using MillisecondClock = std::function<double()>;

inline double SteadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// Runs from the moment it is made.
class Stopwatch {
public:
    explicit Stopwatch(MillisecondClock clock = SteadyMilliseconds) : clock_(std::move(clock)), start_(clock_()) {}

    double ElapsedMilliseconds() const { return clock_() - start_; }

private:
    MillisecondClock clock_;
    double start_;
};

} // namespace burraco
