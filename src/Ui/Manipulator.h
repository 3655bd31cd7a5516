#pragma once

#include "Ui/Element.h"

#include <concepts>

namespace burraco::ui {

/// A gesture recogniser with state of its own, which its target element owns until it is removed.
class Manipulator : public std::enable_shared_from_this<Manipulator> {
public:
    virtual ~Manipulator() = default;

    /// Makes a `T` from `args` and lets it listen on `target`.
    template <std::derived_from<Manipulator> T, class... Args>
    static std::shared_ptr<T> Attach(const ElementPtr& target, Args&&... args) {
        auto manipulator = std::make_shared<T>(std::forward<Args>(args)...);
        Manipulator& base = *manipulator;
        base.target_ = target;
        base.RegisterCallbacks();
        return manipulator;
    }

    /// It hears no further event.
    void Detach() { target_.reset(); }

protected:
    enum class Route { Capture, Bubble };

    virtual void RegisterCallbacks() = 0;

    /// Null once detached; never null inside a handler.
    ElementPtr Target() const { return target_.lock(); }

    /// The manipulator stays alive while `handler` runs, even if that removes its target.
    template <class T>
    void Listen(EventType type, Route route, void (T::*handler)(Event&)) {
        Handler forward = [self = std::static_pointer_cast<T>(shared_from_this()), handler](Event& event) {
            if (self->Target()) ((*self).*handler)(event);
        };
        route == Route::Capture ? Target()->OnCapture(type, std::move(forward))
                                : Target()->On(type, std::move(forward));
    }

private:
    std::weak_ptr<Element> target_;
};

} // namespace burraco::ui
