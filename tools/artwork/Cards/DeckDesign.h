#pragma once

#include "Cards/Suit.h"
#include "Drawing/Lettering.h"
#include "Drawing/Pen.h"

#include <array>
#include <string_view>

namespace burraco::artwork {

/// The colours that the court of one suit wears.
struct Dress {
    Colour robe;
    Colour lining;
    Colour hair;
    Colour skin = 0xF6D9B8;
};

/// Whom a portrait shows: a member of one suit's court.
struct Sitter : Dress {
    Suit suit;
};

/// Draws one end of a court card. The origin lies between the eyes; the figure may reach 200 up, 230 to either side
/// and must reach 400 down, under the band.
using Portrait = void (*)(const Pen&, const Sitter&);
using Motif = void (*)(const Pen&);

enum class IndexSize { Traditional, Large };
enum class Corner { Round, Cut, Hollow, Stepped };

/// All that sets one deck apart from the others.
struct DeckDesign {
    std::string_view id;
    IndexSize indexSize = IndexSize::Large;
    Typeface typeface = Typeface::Serif;
    Colour red = 0xB8162B;
    Colour black = 0x18171F;

    /// The frame round courts and pips, and the ground within it.
    Corner corner = Corner::Round;
    Colour frame;
    Colour ground;

    /// The band across the courts and round the back: its ground, and one tile of its pattern, 48 square.
    Colour band;
    Motif bandTile;
    /// What stands behind a court's head, from the portrait's origin.
    Motif backdrop;
    /// The deck's sign in one colour on another, within a radius of 100.
    void (*emblem)(const Pen&, Colour colour, Colour ground);

    /// The picture within the back's border, 300 to either side and 474 up and down, the same upside down.
    Motif back;

    /// By suit.
    std::array<Dress, 4> dresses;
    Portrait jack;
    Portrait queen;
    Portrait king;
};

} // namespace burraco::artwork
