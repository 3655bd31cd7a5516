#pragma once

#include "Cards/Suit.h"
#include "Drawing/Pen.h"

/// Small things that several decks wear or hold. Each stands on the pen's origin and grows upwards.
namespace burraco::artwork::ornament {

void Beads(const Pen& pen, const Shape& line, int count, double radius, Colour colour);
void Jewel(const Pen& pen, double radius, Colour colour);
/// The suit's sign on a gold-rimmed medal.
void Badge(const Pen& pen, Suit suit, double radius);
void Flower(const Pen& pen, int petals, double radius, Colour colour, Colour heart = Gold);
void Rose(const Pen& pen, double radius, Colour colour);
void VeinedLeaf(const Pen& pen, double length, double width, Colour colour);
/// Pairs of leaves along a line.
void Garland(const Pen& pen, const Shape& line, int pairs, double leafLength, Colour colour);
/// A flower's stem with two leaves, from below the grip to `height` above it.
void Stem(const Pen& grip, double height);
/// A pole from below the grip to `height` above it.
void Staff(const Pen& grip, double height, Colour colour);
/// A straight feather with a coloured eye.
void Feather(const Pen& pen, double length, double width, Colour colour, Colour eye);
/// An ostrich plume that curls to the right, 150 tall.
void Plume(const Pen& pen, Colour colour);
void FoldingFan(const Pen& pen, double radius, Colour colour, Colour pleat);
/// A pleated collar under a portrait's chin.
void Ruff(const Pen& pen, Colour colour);
/// A flat-crowned hat on a portrait's head, its brim `brim` to either side.
void BrimmedHat(const Pen& pen, double brim, Colour colour, Colour ribbon);
/// Bands of these colours in turn, each `width` wide, mirrored outwards from x = 0.
void Stripes(const Pen& pen, double width, std::initializer_list<Colour> colours);
/// Wedges of light from the origin.
void Rays(const Pen& pen, int count, double length, Colour colour);
/// Lozenges of two colours by turns over whatever lies beneath.
void Harlequin(const Pen& pen, double width, Colour first, Colour second);

} // namespace burraco::artwork::ornament
