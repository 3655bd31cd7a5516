/*
 * Makes the card blank and the framing pieces that take their style from a deck. PrintCard lays
 * down the sheet before the caller's drawing and reduces the finished picture to a palette.
 * Cartouche and DrawBand fit corners and tiles to the size asked for.
 */
#include "Cards/Stock.h"

#include "Drawing/Palette.h"

#include <cmath>

namespace burraco::artwork {
namespace {

constexpr double CornerRadius = CardWidth * 3.0 / 63;
constexpr double TileSize = 48;

/// The way round a top right corner that lies at the origin.
Shape CornerLine(Corner corner) {
    // Each line runs clockwise, from the top edge to the right edge; Cartouche joins them in that
    // order.
    switch (corner) {
        case Corner::Round: return "M-26 0 Q0 0 0 26";
        case Corner::Cut: return "M-28 0 L0 28";
        case Corner::Hollow: return "M-30 0 Q-30 30 0 30";
        case Corner::Stepped: break;
    }
    return "M-30 0 V15 H-15 V30 H0";
}

} // namespace

QImage PrintCard(const std::function<void(const Pen&)>& print) {
    return ReduceToPalette(Pen::Paint(CardWidth, CardHeight, [&](const Pen& pen) {
        constexpr double X = CardWidth / 2.0 - 2.5;
        constexpr double Y = CardHeight / 2.0 - 2.5;
        pen.Outlining(0xB5AA92, 3).Draw(Box(-X, -Y, X, Y, CornerRadius), Ivory);
        print(pen);
    }));
}

Shape Cartouche(Corner corner, const QRectF& bounds) {
    const Shape line = CornerLine(corner);
    QPainterPath path = line.At(bounds.right(), bounds.top()).Path();
    // connectPath draws the straight side up to the next corner. Sides shorter than 60 would make
    // the larger corners overlap.
    path.connectPath(line.Turned(90).At(bounds.right(), bounds.bottom()).Path());
    path.connectPath(line.Turned(180).At(bounds.left(), bounds.bottom()).Path());
    path.connectPath(line.Turned(270).At(bounds.left(), bounds.top()).Path());
    path.closeSubpath();
    return path;
}

void DrawBand(const Pen& pen, const DeckDesign& deck, double halfLength) {
    const Shape strip = Box(-halfLength, -TileSize / 2, halfLength, TileSize / 2);
    pen.Fill(strip, deck.band);
    // The nearest odd count keeps a tile in the middle: a half length of 200 gives 9 tiles,
    // squeezed to 400 / 432 = 0.93.
    const double tiles = 2 * std::round(halfLength / TileSize - 0.5) + 1;
    const double stretch = 2 * halfLength / (tiles * TileSize);
    for (const Pen& tile : pen.Inside(strip).Scaled(stretch, 1).Row(TileSize, tiles * TileSize / 2)) {
        deck.bandTile(tile);
    }
}

} // namespace burraco::artwork
