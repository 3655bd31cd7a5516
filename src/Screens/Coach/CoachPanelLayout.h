#pragma once

#include "Ui/Element.h"

#include <algorithm>

namespace burraco::CoachPanelLayout {

/// Layout pixels kept free below the column.
inline constexpr double Margin = 16;

/// Where the coach's column goes: inside the safe area and above the keyboard, which covers the bottom inset.
inline QRectF Panel(QSizeF page, const ui::Insets& safe, double keyboard) {
    const double bottom = std::max(safe.bottom, keyboard);
    return {safe.left, safe.top, std::max(0.0, page.width() - safe.left - safe.right),
            std::max(0.0, page.height() - bottom - Margin - safe.top)};
}

} // namespace burraco::CoachPanelLayout
