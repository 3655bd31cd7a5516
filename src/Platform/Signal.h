#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace burraco {

/// Keeps a callback registered. Dropping or resetting it ends the registration, even from inside the callback.
using Subscription = std::shared_ptr<void>;

/// A list of listeners on one thread. A listener may connect, disconnect or destroy the signal while it is called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription Connect(Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto entry = std::make_shared<Listener>(std::move(listener));
        listeners_.push_back(entry);
        return entry;
    }

    void Emit(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot) {
            if (const auto listener = entry.lock()) (*listener)(args...);
        }
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

} // namespace burraco
