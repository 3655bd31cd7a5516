#include "Ui/Button.h"

namespace burraco::ui {

Button::Button(Action action, const QString& text, const Style& style)
    : Label(text, Style(style).TextAlign(Anchor::MiddleCenter)), action_(std::move(action)) {
    SetFocusable(true);
    On(EventType::PointerDown, [this](Event& event) {
        if (event.button != 0 || !Enabled()) return;
        // Of nested buttons the innermost keeps the pointer.
        for (const Element* inner = event.target; inner && inner != this; inner = inner->Parent()) {
            if (inner->HasPointer(event.pointer)) return;
        }
        CapturePointer(event.pointer);
    });
    On(EventType::Click, [this](Event& event) { Activate(event); });
    On(EventType::KeyDown, [this](Event& event) {
        const bool submits = event.key == Qt::Key_Return || event.key == Qt::Key_Enter || event.key == Qt::Key_Space;
        if (submits && !event.repeat && event.target == this) Activate(event);
    });
}

void Button::Activate(Event& event) {
    if (!action_) return;
    event.Stop();
    // A copy, because the action may remove this button and with it `action_`.
    if (const Action action = action_; Enabled()) action();
}

} // namespace burraco::ui
