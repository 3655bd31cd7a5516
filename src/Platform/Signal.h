#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace burraco {

/// Keeps a callback registered. Dropping or resetting it ends the registration, even from inside the callback.
using Subscription = std::shared_ptr<void>;

/// Guards what needs no guard.
struct NoGate {
    void lock() {}
    void unlock() {}
};

/// A list of listeners, guarded by `Gate`. A listener may connect, disconnect or destroy the signal while it is
/// called. Each emission calls the listeners connected when it began.
template <class Gate, class... Args>
class GatedSignal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Listener listener) {
        auto entry = std::make_shared<Listener>(std::move(listener));
        const std::lock_guard lock(gate_);
        std::erase_if(listeners_, [](const auto& known) { return known.expired(); });
        listeners_.push_back(entry);
        return entry;
    }

    void Emit(Args... args) const {
        const auto snapshot = Snapshot();
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> Snapshot() const {
        const std::lock_guard lock(gate_);
        return listeners_;
    }

    mutable Gate gate_;
    std::vector<std::weak_ptr<Listener>> listeners_;
};

/// Connected to and emitted on one thread.
template <class... Args>
using Signal = GatedSignal<NoGate, Args...>;

/// Any thread may connect, and disconnect by dropping its subscription; it is emitted on one thread.
template <class... Args>
using SharedSignal = GatedSignal<std::mutex, Args...>;

} // namespace burraco
