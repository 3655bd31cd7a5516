#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace burraco {

/// Keeps a callback registered. Dropping or resetting it ends the registration, even from inside the callback.
using Subscription = std::shared_ptr<void>;

/// Guards what needs no guard: one thread connects, disconnects and emits, so a listener that is running when its
/// subscription is dropped is that thread's own caller, and the subscription is simply the listener.
struct NoGate {
    void lock() {}
    void unlock() {}

    template <class Listener>
    struct Entry {
        Listener listener;

        template <class... Values>
        void Call(Values&... values) {
            listener(values...);
        }
        static Subscription Subscribe(std::shared_ptr<Entry> entry) { return entry; }
    };
};

/// Guards a signal that any thread connects to and disconnects from. Each listener is called holding a lock of its
/// own, which dropping the subscription takes: once the drop returns, the listener is not running and will not run
/// again, so whatever it uses may be freed. The lock is recursive, so that the emitting thread, which alone can be
/// inside a call, never waits for itself: a listener may drop its own subscription or another's, directly or from a
/// nested emission. Another thread that drops a subscription waits for the call under way, so that listener must not
/// wait for the dropping thread, nor for anything that thread holds.
struct SharedGate : std::mutex {
    template <class Listener>
    struct Entry {
        Listener listener;
        std::recursive_mutex calling;
        bool connected = true;

        template <class... Values>
        void Call(Values&... values) {
            const std::lock_guard lock(calling);
            if (connected) listener(values...);
        }
        static Subscription Subscribe(std::shared_ptr<Entry> entry) {
            // The listener lives on while an emission holds its entry, but is no longer called.
            struct Connection {
                std::shared_ptr<Entry> entry;
                ~Connection() {
                    const std::lock_guard lock(entry->calling);
                    entry->connected = false;
                }
            };
            return std::make_shared<Connection>(std::move(entry));
        }
    };
};

/// A list of listeners, guarded by `Gate`. A listener may connect, disconnect or destroy the signal while it is
/// called. Each emission calls the listeners connected when it began.
template <class Gate, class... Args>
class GatedSignal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Listener listener) {
        auto entry = std::make_shared<Entry>(std::move(listener));
        {
            const std::lock_guard lock(gate_);
            std::erase_if(listeners_, [](const auto& known) { return known.expired(); });
            listeners_.push_back(entry);
        }
        return Entry::Subscribe(std::move(entry));
    }

    void Emit(Args... args) const {
        const auto snapshot = Snapshot();
        for (const auto& known : snapshot) {
            if (const auto entry = known.lock()) entry->Call(args...);
        }
    }

private:
    using Entry = typename Gate::template Entry<Listener>;

    std::vector<std::weak_ptr<Entry>> Snapshot() const {
        const std::lock_guard lock(gate_);
        return listeners_;
    }

    mutable Gate gate_;
    std::vector<std::weak_ptr<Entry>> listeners_;
};

/// Connected to and emitted on one thread.
template <class... Args>
using Signal = GatedSignal<NoGate, Args...>;

/// Any thread may connect, and disconnect by dropping its subscription, which waits for a call under way on another
/// thread; it is emitted on one thread.
template <class... Args>
using SharedSignal = GatedSignal<SharedGate, Args...>;

} // namespace burraco
