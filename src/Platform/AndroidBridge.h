#pragma once

#include <functional>
#include <memory>

namespace burraco {

/// One step of a predictive back gesture. Valid only during the call that hands it over; a getter may throw.
class BackEvent {
public:
    virtual ~BackEvent() = default;

    /// 0 for the left edge, 1 for the right.
    virtual int SwipeEdge() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
};

/// Receives the system's back, on Android's UI thread.
class BackCallback {
public:
    virtual ~BackCallback() = default;

    /// Whether it is registered as an `OnBackAnimationCallback`, and so hears of the gesture before `OnBackInvoked`.
    virtual bool Animated() const = 0;

    virtual void OnBackStarted(const BackEvent& event) = 0;
    virtual void OnBackProgressed(const BackEvent& event) = 0;
    virtual void OnBackCancelled() = 0;
    virtual void OnBackInvoked() = 0;
};

/// The activity that hosts the app. A call that the system refuses throws.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    /// 0 where the system is not Android.
    virtual int ApiLevel() const = 0;
    virtual void RunOnUiThread(std::function<void()> action) = 0;

    /// Both need API level 33 and the UI thread.
    virtual void RegisterBackCallback(int priority, std::shared_ptr<BackCallback> callback) = 0;
    virtual void UnregisterBackCallback(const std::shared_ptr<BackCallback>& callback) = 0;
};

/// The bridge of a desktop, where back arrives as the Escape key.
class DesktopBridge final : public AndroidBridge {
public:
    int ApiLevel() const override { return 0; }
    void RunOnUiThread(std::function<void()> action) override { action(); }
    void RegisterBackCallback(int priority, std::shared_ptr<BackCallback> callback) override;
    void UnregisterBackCallback(const std::shared_ptr<BackCallback>& callback) override;
};

} // namespace burraco
