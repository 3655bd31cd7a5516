#pragma once

#include "Ui/Element.h"

namespace burraco::ui {

/// Which element of a panel gets the keyboard. Tab moves it; a press on anything that does not claim it clears it.
class FocusRing {
public:
    explicit FocusRing(Panel& panel) : panel_(panel) {}

    ElementPtr Current() const { return current_.lock(); }
    /// Null clears the focus.
    void MoveTo(const ElementPtr& element);
    /// To the next (1) or previous (-1) control that nothing covers.
    void Step(int direction);
    /// Clears the focus without telling the element, which has left the panel.
    void Drop();

    /// Counts the calls of `MoveTo`, so that the router can tell whether a press claimed the focus.
    unsigned Claims() const { return claims_; }

    Signal<> changed;

private:
    bool Reachable(const Element& element) const;

    Panel& panel_;
    std::weak_ptr<Element> current_;
    unsigned claims_ = 0;
};

} // namespace burraco::ui
