#pragma once

#include "Cards/DeckDesign.h"

namespace burraco::artwork {

inline constexpr int CardWidth = 768;
inline constexpr int CardHeight = 1116;

/// Makes a blank card and lets `print` draw on it from its centre.
QImage PrintCard(const std::function<void(const Pen&)>& print);

/// A rectangle with shaped corners.
Shape Cartouche(Corner corner, const QRectF& bounds);

/// A strip of the deck's band pattern along the x axis, `halfLength` to either side.
void DrawBand(const Pen& pen, const DeckDesign& deck, double halfLength);

} // namespace burraco::artwork
