#pragma once

#include "Ui/Element.h"

namespace burraco {

/// Calls `look(true)` when `control` is pressed while enabled, and `look(false)` when the press ends or leaves it.
void OnPress(const ui::ElementPtr& control, const std::function<void(bool pressed)>& look);

/// Calls `look` whenever `control` gains or loses the focus.
void OnFocus(const ui::ElementPtr& control, const std::function<void(bool focused)>& look);

} // namespace burraco
