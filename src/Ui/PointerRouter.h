#pragma once

#include "Ui/Element.h"

#include <map>

namespace burraco::ui {

/// Follows each pointer of a panel: what it is over, what it pressed and who has captured it.
class PointerRouter {
public:
    explicit PointerRouter(Panel& panel) : panel_(panel) {}

    /// Takes a pointer's down, move, up, cancel or leave, or a turn of the wheel.
    void Route(Event& event);
    /// Cancels every press, as when the window loses its input.
    void CancelAll();

    /// A null `holder` releases the pointer. Whoever held it before is sent `CaptureLost`.
    void Capture(int pointer, const ElementPtr& holder);
    void TakeOver(int pointer, const ElementPtr& holder);
    const Element* Holder(int pointer) const;
    /// Releases the pointers held inside a subtree that has left the panel.
    void Forget(const Element& subtree);

private:
    struct State {
        std::weak_ptr<Element> holder;
        /// Where a click may yet land: the pressed element.
        std::weak_ptr<Element> pressed;
        /// The element under the pointer and its ancestors.
        std::vector<std::weak_ptr<Element>> hovered;
        std::optional<int> button;
        PointerKind kind = PointerKind::Mouse;
        bool takenOver = false;
    };

    void Press(Event& event);
    void Lift(Event& event);
    void Deliver(Event& event);
    void Click(const Event& release, Element& pressed);
    void Hover(const Event& cause, Element* element);
    void HoverAt(const Event& cause);

    Panel& panel_;
    std::map<int, State> states_;
};

} // namespace burraco::ui
