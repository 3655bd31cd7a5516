#pragma once

#include "Ui/Element.h"

/// The game's name as the pages show it. A picture that is missing is left out.
namespace burraco::Brand {

/// Under the wordmark, the same in every language.
inline constexpr const char* Subtitle = "CARD CLUB";

/// The small wordmark at the right end of a page's header.
void Corner(const ui::ElementPtr& header, double u);

/// The centred block of a cover page. Sizes are in units; an `emblem` of 0 leaves the emblem out.
ui::ElementPtr Block(const ui::ElementPtr& parent, double emblem, double wordWidth, double u);

} // namespace burraco::Brand
