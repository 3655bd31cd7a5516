/*
 * Carries Android's back events from its UI thread to a listener on the main thread. The
 * constructor hands a `Forwarder` to the bridge on the UI thread; each event it hears is read
 * there and posted across, and the destructor takes it off again. `SystemBack` owns the `Listener`
 * and the forwarder holds it only weakly, so an event that arrives late finds nothing to call.
 */
#include "App/SystemBack.h"

#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Platform/MainThread.h"

namespace burraco {
namespace {

constexpr int FirstLevelWithCallback = 33;
constexpr int FirstLevelWithGesture = 34;
constexpr int Priority = 2;

/// An event that cannot be read counts as the left edge and as no progress.
template <class T>
T Read(const BackEvent& event, T (BackEvent::*getter)() const) {
    try {
        return (event.*getter)();
    } catch (const std::exception&) {
        return 0;
    }
}

/// Called on Android's UI thread, and possibly after the listener has gone.
class Forwarder final : public BackCallback {
public:
    using Listener = SystemBack::Listener;

    Forwarder(std::weak_ptr<Listener> listener, bool animated) : listener_(std::move(listener)), animated_(animated) {}

    bool Animated() const override { return animated_; }
    void OnBackStarted(const BackEvent& event) override {
        Main(&Listener::started, Read(event, &BackEvent::SwipeEdge));
    }
    void OnBackProgressed(const BackEvent& event) override {
        Main(&Listener::progressed, Read(event, &BackEvent::Progress));
    }
    void OnBackCancelled() override { Main(&Listener::cancelled); }
    void OnBackInvoked() override { Main(&Listener::invoked); }

private:
    template <class Callback, class... Args>
    void Main(Callback Listener::*callback, Args... args) const {
        // The arguments travel by value. The lock is taken on the main thread at the time of the
        // call, and `alive` keeps the listener from being destroyed while its callback runs.
        MainThread::Post([listener = listener_, callback, args...] {
            if (const auto alive = listener.lock()) FrameLoop::Current().Guard([&] { ((*alive).*callback)(args...); });
        });
    }

    std::weak_ptr<Listener> listener_;
    bool animated_;
};

void TryOnUiThread(AndroidBridge& android, std::function<void()> call) {
    // The exception is caught inside the posted call, so a failed registration costs a log line
    // and does not escape into the UI thread.
    android.RunOnUiThread([call = std::move(call)] {
        try {
            call();
        } catch (const std::exception& error) {
            Log::Warning("[TablePreview] back-callback failed: {}", error.what());
        }
    });
}

} // namespace

SystemBack::SystemBack(AndroidBridge& android, Listener listener)
    : android_(android), listener_(std::make_shared<Listener>(std::move(listener))) {
    const int level = android.ApiLevel();
    if (level < FirstLevelWithCallback) return;
    callback_ = std::make_shared<Forwarder>(listener_, level >= FirstLevelWithGesture);
    TryOnUiThread(android, [&android, callback = callback_, level] {
        android.RegisterBackCallback(Priority, callback);
        Log::Info("[TablePreview] back-callback registered sdk={}", level);
    });
}

SystemBack::~SystemBack() {
    if (!callback_) return;
    // The closure holds its own reference to the callback, because this object may be gone before
    // the UI thread runs it.
    TryOnUiThread(android_, [&android = android_, callback = callback_] { android.UnregisterBackCallback(callback); });
}

} // namespace burraco
