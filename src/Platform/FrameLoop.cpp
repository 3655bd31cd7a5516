/*
 * Schedules frames from two sources, explicit requests and timers, and runs whichever frame is
 * wanted first. With a live clock a single-shot `QTimer` is armed for that moment and armed again
 * after the frame; with a manual clock `Advance` steps from frame to frame itself. Timers are
 * owned by the subscriptions handed out, and the loop holds only weak references, so dropping a
 * subscription cancels its timer. Errors thrown by timer actions and listeners are caught and
 * logged, so the rest of the frame still runs.
 */
#include "Platform/FrameLoop.h"

#include "Contracts/Errors.h"
#include "Platform/Log.h"

#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace burraco {
namespace {

constexpr double LongestStep = 1.0 / 3;
/// Absorbs rounding, so that sixty steps of one frame make a second.
constexpr double Tolerance = 1e-9;
/// Live frames are offered slightly early, which leaves their pace to the display's buffer swap.
constexpr double LivePeriod = FrameLoop::FramePeriod - 0.001;

FrameLoop* current = nullptr;

double MachineTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct FrameLoop::Timer {
    std::optional<double> due;
    std::optional<double> period;
    std::function<void()> action;
};

// Loops nest: each remembers the one it displaces and restores it on destruction, so they must be
// destroyed in reverse order. A manual loop is recognised everywhere by its empty `wakeUp_`.
FrameLoop::FrameLoop(Clock clock) : previous_(std::exchange(current, this)) {
    if (clock == Clock::Manual) return;
    origin_ = MachineTime();
    wakeUp_ = std::make_unique<QTimer>();
    wakeUp_->setSingleShot(true);
    wakeUp_->setTimerType(Qt::PreciseTimer);
    wakeUp_->callOnTimeout([this] { RunFrame(); });
}

// Destroying a retired object may retire another, so this repeats until none is left, while this
// loop is still the current one.
FrameLoop::~FrameLoop() {
    while (!retired_.empty()) std::exchange(retired_, {});
    current = previous_;
}

FrameLoop& FrameLoop::Current() {
    if (!current) throw InvalidOperationError("No frame loop is running.");
    return *current;
}

double FrameLoop::Now() const {
    return wakeUp_ ? MachineTime() - origin_ : manualNow_;
}

double FrameLoop::GameTime() const {
    // Paused at 10 and resumed at 15, `pausedFor_` is 5, so at 20 the game time is 15.
    return pausedAt_.value_or(Now()) - pausedFor_;
}

std::int64_t FrameLoop::FrameCount() const {
    if (inFrame_) return frames_;
    // Half a second after frame 100 this gives 130.
    return frames_ + static_cast<std::int64_t>((Now() - lastFrame_) / FramePeriod + Tolerance);
}

void FrameLoop::RequestFrame() {
    if (requestedAt_) return;
    // Within a frame the request counts from the frame's start, so an animation's steps join up
    // without gaps. Outside one it counts from now, which leaves idle time out of the step.
    requestedAt_ = inFrame_ ? lastFrame_ : Now();
    ArmWakeUp();
}

Subscription FrameLoop::After(double delay, std::function<void()> action) {
    return AddTimer(delay, std::nullopt, std::move(action));
}

Subscription FrameLoop::Every(double period, std::function<void()> action) {
    return AddTimer(period, period, std::move(action));
}

Subscription FrameLoop::AddTimer(double delay, std::optional<double> period, std::function<void()> action) {
    auto timer = std::make_shared<Timer>(Timer{Now() + delay, period, std::move(action)});
    timers_.push_back(timer);
    // The request makes the next step measured from now; a frame that only a timer wanted counts
    // as one `FramePeriod`.
    if (delay <= FramePeriod) RequestFrame();
    ArmWakeUp();
    return timer;
}

void FrameLoop::Retire(std::shared_ptr<void> object) {
    if (!object) return;
    retired_.push_back(std::move(object));
    RequestFrame();
}

void FrameLoop::Guard(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
        try {
            failed.Emit();
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void FrameLoop::SetPaused(bool paused) {
    if (paused == Paused()) return;
    if (paused) {
        pausedAt_ = Now();
    } else {
        pausedFor_ += Now() - *std::exchange(pausedAt_, std::nullopt);
    }
    Guard([&] { pauseChanged.Emit(paused); });
    RequestFrame();
}

std::optional<double> FrameLoop::NextFrameTime() const {
    std::optional<double> wanted = requestedAt_;
    for (const auto& entry : timers_) {
        const auto timer = entry.lock();
        if (timer && timer->due && (!wanted || *timer->due < *wanted)) wanted = timer->due;
    }
    if (!wanted) return std::nullopt;
    // Keeps frames a period apart: after a manual frame at 2.0, a timer due at 2.005 waits until
    // about 2.0167.
    return std::max(*wanted, lastFrame_ + (wakeUp_ ? LivePeriod : FramePeriod));
}

void FrameLoop::Advance(double seconds) {
    const double end = manualNow_ + seconds;
    // The next time is computed anew after each frame, which may have requested another. From 0,
    // with a listener that requests constantly, advancing 0.05 runs three frames.
    for (auto next = NextFrameTime(); next && *next <= end + Tolerance; next = NextFrameTime()) {
        manualNow_ = std::max(manualNow_, *next);
        RunFrame();
    }
    manualNow_ = std::max(manualNow_, end);
}

void FrameLoop::RunFrame() {
    if (inFrame_) return;
    // Must precede the change of `lastFrame_`, from which `FrameCount` works out the idle frames.
    // Live frames come slightly early, so at least one is added.
    frames_ = std::max(frames_ + 1, FrameCount());
    lastFrame_ = Now();
    const auto requestedAt = std::exchange(requestedAt_, std::nullopt);
    step_ = requestedAt ? std::min(lastFrame_ - *requestedAt, LongestStep) : FramePeriod;
    inFrame_ = true;
    {
        // Holds what was retired before this frame until the block ends; what is retired during
        // the frame waits for the next.
        const auto retired = std::exchange(retired_, {});
        RunDueTimers();
        for (const Signal<>* phase : {&tick, &lateTick, &present}) Guard([phase] { phase->Emit(); });
    }
    inFrame_ = false;
    ArmWakeUp();
}

void FrameLoop::RunDueTimers() {
    std::erase_if(timers_, [](const auto& entry) {
        const auto timer = entry.lock();
        return !timer || !timer->due;
    });
    // Timers that are added meanwhile wait for the next frame.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        // The local pointer keeps the timer alive even if its action drops the subscription.
        const auto timer = timers_[i].lock();
        if (!timer || *timer->due > lastFrame_ + Tolerance) continue;
        timer->due.reset();
        // Counted from this frame, so missed periods are not made up: with a period of 1, a timer
        // due at 1 but run at 3.5 is next due at 4.5.
        if (timer->period) timer->due = lastFrame_ + *timer->period;
        if (timer->period && *timer->period <= FramePeriod) RequestFrame();
        Guard(timer->action);
    }
}

void FrameLoop::ArmWakeUp() {
    if (!wakeUp_ || inFrame_) return;
    const auto next = NextFrameTime();
    if (!next) return wakeUp_->stop();
    constexpr double LongestSleep = 3600;
    // Rounded up so as not to wake early: 15.7 ms becomes 16.
    wakeUp_->start(static_cast<int>(std::ceil(std::clamp(*next - Now(), 0.0, LongestSleep) * 1000)));
}

} // namespace burraco
