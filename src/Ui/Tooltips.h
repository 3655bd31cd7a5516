#pragma once

#include "Ui/Element.h"

namespace burraco::ui {

/// From now on, a mouse that rests on a control without visible text shows its tooltip above it.
void ShowTooltips(const ElementPtr& root);

} // namespace burraco::ui
