#pragma once

#include "Drawing/Shape.h"

#include <QString>

namespace burraco::artwork {

enum class Typeface { Serif, Sans, Display };

/// The outline of `text` with capitals `height` tall, centred on x = 0 and standing on y = 0.
/// `tracking` is extra space between letters, as a share of the height. Throws if the font is missing.
Shape Lettering(const QString& text, Typeface typeface, double height, double tracking = 0);

} // namespace burraco::artwork
