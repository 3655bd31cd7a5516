#pragma once

#include "Platform/Signal.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace burraco {

/// The app's clocks and frames, on the main thread. All times are in seconds.
///
/// A frame runs the timers that are due, then `tick`, `lateTick` and `present`. Frames run only when one was
/// requested or a timer is due, so a listener that animates calls `RequestFrame` for as long as it does.
class FrameLoop {
public:
    /// `Live` follows the machine's clock from Qt's event loop; `Manual` moves only through `Advance`.
    enum class Clock { Live, Manual };

    static constexpr double FramePeriod = 1.0 / 60;

    /// The new loop is the current one for as long as it lives.
    explicit FrameLoop(Clock clock);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop& Current();

    /// Real time since the loop was made.
    double Now() const;
    /// Like `Now`, but standing still while the app is paused.
    double GameTime() const;
    /// Real time that this frame stands for. Time spent idle is not part of it, and a long stall is cut short.
    double RealStep() const { return step_; }
    double GameStep() const { return Paused() ? 0 : step_; }
    /// Counts idle time too, as if frames had run.
    std::int64_t FrameCount() const;

    void RequestFrame();
    /// Runs `action` once, in the first frame at least `delay` from now; 0 means the next frame.
    [[nodiscard]] Subscription After(double delay, std::function<void()> action);
    /// Runs `action` every `period`, at most once a frame; 0 means every frame.
    [[nodiscard]] Subscription Every(double period, std::function<void()> action);

    /// Keeps `object` until the end of the next frame: for owners whose own callback has just replaced them.
    void Retire(std::shared_ptr<void> object);

    /// Runs `action`; an error that escapes it is logged and reported through `failed`.
    void Guard(const std::function<void()>& action);

    /// Paused means minimised or suspended, not merely out of focus.
    bool Paused() const { return pausedAt_.has_value(); }
    void SetPaused(bool paused);

    /// When the next frame is wanted; never, if nothing is pending.
    std::optional<double> NextFrameTime() const;
    /// Manual clock: lets `seconds` pass, running the frames that fall into them.
    void Advance(double seconds);

    Signal<> tick;
    Signal<> lateTick;
    Signal<> present;
    Signal<bool> pauseChanged;
    Signal<> failed;

private:
    struct Timer;

    Subscription AddTimer(double delay, std::optional<double> period, std::function<void()> action);
    void RunFrame();
    void RunDueTimers();
    void ArmWakeUp();

    FrameLoop* previous_;
    std::unique_ptr<QTimer> wakeUp_;
    double origin_ = 0;
    double manualNow_ = 0;
    double lastFrame_ = 0;
    double step_ = FramePeriod;
    double pausedFor_ = 0;
    std::optional<double> pausedAt_;
    std::optional<double> requestedAt_;
    std::int64_t frames_ = 0;
    bool inFrame_ = false;
    std::vector<std::weak_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<void>> retired_;
};

} // namespace burraco
