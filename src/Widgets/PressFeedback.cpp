/*
 * Turns pointer and focus events into a single on/off callback, so that controls can restyle
 * themselves without handling the events.
 */
#include "Widgets/PressFeedback.h"

namespace burraco {

using ui::EventType;

void OnPress(const ui::ElementPtr& control, const std::function<void(bool)>& look) {
    const ui::Action release = [look] { look(false); };
    control->OnCapture(EventType::PointerDown, [look, self = control.get()] {
        if (self->Enabled()) look(true);
    });
    // Release does not ask `Enabled`, so a control disabled during a press still gets its normal
    // look back.
    control->OnCapture(EventType::PointerUp, release);
    control->On({EventType::PointerCancel, EventType::PointerLeave}, release);
}

void OnFocus(const ui::ElementPtr& control, const std::function<void(bool)>& look) {
    control->On(EventType::FocusIn, [look] { look(true); });
    control->On(EventType::FocusOut, [look] { look(false); });
}

} // namespace burraco
