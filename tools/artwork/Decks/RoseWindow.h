#pragma once

#include "Drawing/Pen.h"

namespace burraco::artwork {

struct Glazing {
    Colour tracery;
    Colour ground;
    Colour lancets;
    Colour roundels;
};

/// A twelve-light rose window with all its fine tracery, of radius 280.
void DrawRoseWindow(const Pen& pen, const Glazing& glazing);

/// The openings of a rose window simple enough for a sign of radius 100.
void DrawRoseOpenings(const Pen& pen, Colour colour);

} // namespace burraco::artwork
