/*
 * Draws the back of a deck's cards, either fresh or worn. PrintBack lays down the border colour,
 * the deck's own picture, the bands and the corner bosses; the worn back adds flecks and grime on
 * top, placed by dice that start from the variant number.
 */
#include "Cards/Backs.h"

#include "Cards/Stock.h"
#include "Drawing/Noise.h"

namespace burraco::artwork {
namespace {

constexpr double FieldX = 300, FieldY = 474;
constexpr double BorderX = FieldX + 52, BorderY = FieldY + 52;

void PrintBack(const Pen& pen, const DeckDesign& deck) {
    const Shape field = Box(-FieldX, -FieldY, FieldX, FieldY);
    pen.Fill(Box(-BorderX, -BorderY, BorderX, BorderY, 16), deck.band);
    deck.back(pen.Inside(field));
    for (const Pen& end : pen.Ends()) {
        // The band's tiles are 48 square, so a band centred 25 outside the field takes up 1 to 49
        // of the border's 52 units.
        DrawBand(end.At(0, -FieldY - 25), deck, FieldX);
        DrawBand(end.Turned(90).At(0, -FieldX - 25), deck, FieldY);
    }
    for (const Pen& quarter : pen.Quarters()) {
        const Pen boss = quarter.At(FieldX + 25, FieldY + 25);
        boss.Fill(Star(4, 21, 8), Gold);
        boss.Fill(Circle(4), deck.band);
    }
    pen.Line(field, Gold, 4);
}

/// Small flecks of bare paper along the edge of the print, thickest round one spot.
void Scuff(const Pen& pen, Dice& dice) {
    const Shape edge = Box(-BorderX, -BorderY, BorderX, BorderY, 16);
    const QPointF spot = edge.Path().pointAtPercent(dice.Between(0, 1));
    const bool onSide = std::abs(spot.x()) > BorderX - 1;
    // Turning the pen on the upright sides keeps its x axis along the edge, so the flecks spread
    // further along than across.
    const Pen along = pen.At(spot.x(), spot.y()).Turned(onSide ? 90 : 0);
    for (int fleck = 0; fleck < 26; ++fleck) {
        // Multiplying two throws crowds the flecks towards the middle, while a few land up to 80
        // away.
        const double x = dice.Between(-40, 40) * dice.Between(0.3, 2);
        const double y = dice.Between(-4, 4) * dice.Between(0, 3);
        const double length = dice.Between(2, 11);
        along.Fill(Oval(x, y, length, 1.4), Ivory.Faded(dice.Between(0.1, 0.45)));
    }
}

void RubCorner(const Pen& quarter, Dice& dice) {
    constexpr Colour Grime = 0x8A7248;
    const QPointF corner(BorderX + 20, BorderY + 20);
    const double reach = dice.Between(50, 120);
    const Shape margin = Box(0, 0, BorderX + 29, BorderY + 29, 36);
    quarter.Fill(margin, Wash{corner,
                              corner + QPointF(reach, 0),
                              {Grime.Faded(dice.Between(0.04, 0.2)), Grime.Faded(0)},
                              Wash::Spread::Radial});
}

} // namespace

QImage DrawBack(const DeckDesign& deck) {
    return PrintCard([&](const Pen& pen) { PrintBack(pen, deck); });
}

QImage DrawWornBack(const DeckDesign& deck, int variant) {
    return PrintCard([&](const Pen& pen) {
        PrintBack(pen, deck);
        // One run of dice serves all scuffs and then the corners, so an extra throw anywhere
        // changes every later mark of the same variant.
        Dice dice(variant);
        for (int scuff = 0; scuff < 9; ++scuff) Scuff(pen, dice);
        for (const Pen& quarter : pen.Quarters()) RubCorner(quarter, dice);
    });
}

} // namespace burraco::artwork
