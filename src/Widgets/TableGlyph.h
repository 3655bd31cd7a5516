#pragma once

#include "Ui/Element.h"

namespace burraco {

enum class TableGlyph : std::uint8_t {
    Draw,
    Collect,
    Play,
    Discard,
    Games,
    Center,
    Coach,
    Settings,
    Inspect,
    Undo,
    Microphone,
    Speaker,
    Stop,
    Send,
    CoachPlay
};

namespace TableWidgets {

inline constexpr double IconGrid = 26;

/// Makes `icon` draw the glyph from its top-left corner, `IconGrid * unit` square. A few parts are always gold.
void DrawIcon(const ui::ElementPtr& icon, TableGlyph glyph, double unit, std::optional<ui::Color> stroke = {});

/// A gold gear or light bulb, 54 square.
ui::ElementPtr Icon(const ui::ElementPtr& parent, bool gear);

} // namespace TableWidgets
} // namespace burraco
