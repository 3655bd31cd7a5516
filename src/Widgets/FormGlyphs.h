#pragma once

#include "Ui/Element.h"

namespace burraco::FormWidgets {

/// A line icon `size` square. A name that is not among `GlyphNames` leaves it empty.
ui::ElementPtr Glyph(const ui::ElementPtr& parent, std::string_view kind, double size, ui::Color color);
std::vector<std::string_view> GlyphNames();

/// A speech bubble with a diamond in it.
ui::ElementPtr CoachGlyph(const ui::ElementPtr& parent, double size, ui::Color color);

ui::ElementPtr Chevron(const ui::ElementPtr& parent, double size, ui::Color color, bool left = false);

} // namespace burraco::FormWidgets
