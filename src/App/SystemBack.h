#pragma once

#include "Platform/AndroidBridge.h"

namespace burraco {

/// Hears Android's back, and from API level 34 its predictive gesture, for as long as it lives, and reports both on the
/// main thread. Below level 33 it registers nothing, and back arrives as a key.
class SystemBack {
public:
    struct Listener {
        /// The edge is 0 for the left and 1 for the right.
        std::function<void(int edge)> started;
        std::function<void(double progress)> progressed;
        std::function<void()> cancelled, invoked;
    };

    SystemBack(AndroidBridge& android, Listener listener);
    ~SystemBack();
    SystemBack(const SystemBack&) = delete;
    SystemBack& operator=(const SystemBack&) = delete;

private:
    AndroidBridge& android_;
    std::shared_ptr<Listener> listener_;
    std::shared_ptr<BackCallback> callback_;
};

} // namespace burraco
