/*
 * Draws the faces of a deck's cards: aces, pips, courts and jokers. DrawFace picks the layout by
 * rank, and every layout takes its measures from one of two Proportions tables, chosen by the
 * deck's index size. Courts and jokers share DrawCourt, which frames whatever portrait it is
 * handed and repeats it at both ends. The corner indices are drawn last, over the rest of the
 * face. Coordinates start at the card's centre with y running down, so the upper half has negative
 * y.
 */
#include "Cards/Faces.h"

#include "Cards/Stock.h"

#include <algorithm>

namespace burraco::artwork {
namespace {

/// Where things lie on the upper half of a face, from the card's centre.
struct Proportions {
    double indexX, indexTop, indexWidth, rankHeight, suitSize;
    QRectF portraitPanel;
    QPointF portraitOrigin;
    double pipColumn, pipRow, pipSize;
    double aceScale;
};

constexpr Proportions Traditional = {.indexX = -297,
                                     .indexTop = -514,
                                     .indexWidth = 124,
                                     .rankHeight = 142,
                                     .suitSize = 112,
                                     .portraitPanel = {-214, -500, 544, 600},
                                     .portraitOrigin = {46, -296},
                                     .pipColumn = 128,
                                     .pipRow = 356,
                                     .pipSize = 154,
                                     .aceScale = 1.2};

constexpr Proportions Large = {.indexX = -258,
                               .indexTop = -514,
                               .indexWidth = 192,
                               .rankHeight = 218,
                               .suitSize = 180,
                               .portraitPanel = {-136, -524, 486, 624},
                               .portraitOrigin = {107, -306},
                               .pipColumn = 71,
                               .pipRow = 344,
                               .pipSize = 106,
                               .aceScale = 0.92};

const Proportions& ProportionsOf(const DeckDesign& deck) {
    return deck.indexSize == IndexSize::Large ? Large : Traditional;
}

Colour ColourOf(const DeckDesign& deck, Suit suit) {
    return IsRed(suit) ? deck.red : deck.black;
}

/// The rank as a block of the index column's size, hanging from y = 0.
Shape RankSign(const DeckDesign& deck, int rank) {
    // Ranks count from 1 and the table from 0; `at` throws for a rank outside 1 to 13.
    static constexpr std::array Signs = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    const Proportions& at = ProportionsOf(deck);
    const Shape sign =
        Lettering(Signs.at(rank - 1), deck.typeface, at.rankHeight, deck.typeface == Typeface::Serif ? -0.07 : -0.06);
    const QRectF bounds = sign.Path().boundingRect();
    const double width = at.indexWidth * (rank == 10 ? 1.04 : 0.97);
    const double height = at.rankHeight * 1.04;
    // The top moves to y = 0 before the scaling, which then leaves it there. Both factors are
    // capped, so a sign is condensed but never enlarged: with large indices an ordinary rank may
    // be 186.24 wide, and a sign 200 wide shrinks to 0.93 of its width, while a narrow one stops
    // at 0.95.
    return sign.At(0, -bounds.top())
        .Scaled(std::min(0.95, width / bounds.width()), std::min(1.0, height / bounds.height()));
}

void DrawIndex(const Pen& end, const DeckDesign& deck, Suit suit, int rank) {
    const Proportions& at = ProportionsOf(deck);
    const Pen column = end.At(at.indexX, at.indexTop);
    const Shape sign = RankSign(deck, rank);
    column.Fill(sign, ColourOf(deck, suit));
    // Condensing thins the stems, so a contour puts the weight back.
    column.Line(sign, ColourOf(deck, suit), at.rankHeight * (deck.typeface == Typeface::Serif ? 0.034 : 0.012));
    // The pip hangs from its centre, hence the half size. For large indices that is 218 * 1.15 +
    // 90 = 340.7 below the top of the index.
    column.At(0, at.rankHeight * 1.15 + at.suitSize / 2).Fill(Pip(suit, at.suitSize), ColourOf(deck, suit));
}

void DrawJokerIndex(const Pen& end, const DeckDesign& deck, Colour colour) {
    const Proportions& at = ProportionsOf(deck);
    const double radius = at.indexWidth * 0.53;
    const Pen column = end.At(at.indexX, at.indexTop + radius * 0.95);
    column.Fill(Star(5, radius, radius * 0.46), colour);
    constexpr double LastBaseline = -48;
    const double top = radius * 0.9;
    // Spreads five letters so that the last baseline falls 48 above the card's centre. With large
    // indices the column starts at -417.3, the first step is taken from 91.6 below that, and each
    // step is 55.5.
    const double step = (LastBaseline - at.indexTop - radius * 0.95 - top) / 5;
    for (int row = 1; const QChar letter : QStringLiteral("JOKER")) {
        column.At(0, top + step * row++).Fill(Lettering(letter, Typeface::Sans, step * 0.8).Scaled(1.2, 1), colour);
    }
}

/// The traditional places of the pips, in columns and half-heights from the centre.
std::vector<QPointF> PipPlaces(int count) {
    // Needs a count from 2 to 10; the ace has its own drawing. Each rule adds pips on top of the
    // others: 8 gets four from the end pairs, two in the middle at half height and a pair at 0.
    // For 7 the single pip at -0.5 sits in the upper half only, so that card alone is not the same
    // upside down.
    std::vector<QPointF> places;
    const auto addMiddle = [&](double y) { places.emplace_back(0, y); };
    const auto addPair = [&](double y) { places.insert(places.end(), {{-1, y}, {1, y}}); };
    for (const double end : {-1.0, 1.0}) {
        if (count <= 3) addMiddle(end * 0.86);
        if (count >= 4) addPair(end);
        if (count >= 9) addPair(end / 3);
        if (count == 8) addMiddle(end / 2);
        if (count == 10) addMiddle(end * 2 / 3);
    }
    if (count >= 6 && count <= 8) addPair(0);
    if (count == 3 || count == 5 || count == 9) addMiddle(0);
    if (count == 7) addMiddle(-0.5);
    return places;
}

void DrawPips(const Pen& pen, const DeckDesign& deck, Suit suit, int count) {
    const Proportions& at = ProportionsOf(deck);
    if (deck.indexSize == IndexSize::Large) {
        const Shape panel = Cartouche(deck.corner, {-140, -428, 280, 856});
        pen.Fill(panel, deck.ground.Towards(Ivory, 0.5));
        pen.Line(panel, deck.frame.Towards(Ivory, 0.35), 4);
        for (const Pen& end : pen.Ends()) deck.emblem(end.At(0, -480).Scaled(0.38), deck.frame, Ivory);
    }
    const Shape pip = Pip(suit, count <= 3 ? 190 : at.pipSize);
    // A few pips would be lost at the ends of the narrow panel.
    const double row = at.pipRow * (deck.indexSize == IndexSize::Large && count <= 6 ? 0.84 : 1);
    for (const QPointF place : PipPlaces(count)) {
        const Pen spot = pen.At(place.x() * at.pipColumn, place.y() * row);
        // Pips below the centre stand on their heads; those exactly on it stay upright.
        spot.Turned(place.y() > 0 ? 180 : 0).Fill(pip, ColourOf(deck, suit));
    }
}

/// Scrolls and leaves that taper upwards from the origin.
void DrawFinial(const Pen& pen, Colour colour) {
    for (const Pen& side : pen.Sides()) {
        side.Line("M0 0 C4 -40 30 -66 62 -66", colour, 5);
        side.At(62, -38).Flipped().Line(Spiral(28, 1.5), colour, 5);
        // The leaves start just beside the axis, and the stem drawn after the loop covers the gap
        // between the two sides.
        side.At(3, -62).Turned(42).Fill(Leaf(62, 22), colour);
        side.At(2, -104).Turned(34).Fill(Leaf(44, 16), colour);
    }
    pen.Line("M0 0 V-140", colour, 5);
    pen.At(0, -132).Fill(Leaf(58, 22), colour);
}

void DrawAce(const Pen& card, const DeckDesign& deck, Suit suit) {
    const Pen pen = card.Scaled(ProportionsOf(deck).aceScale);
    const Colour colour = ColourOf(deck, suit);
    if (suit != Suit::Spades) {
        pen.Outlining(deck.frame, 4).Draw(Foil(24, 178), deck.ground);
        pen.Line(Circle(150), deck.frame, 2.5);
        for (const Pen& end : pen.Ends()) DrawFinial(end.At(0, -184), deck.frame);
        pen.At(0, suit == Suit::Hearts ? 12 : -3).Fill(Pip(suit, 218), colour);
        return;
    }
    const Shape spade = Pip(suit, 420);
    DrawFinial(pen.At(0, -244), deck.frame);
    DrawFinial(pen.At(0, 220).Turned(180), deck.frame);
    // The outline in the spade's own colour fattens it, so the gold line, drawn slightly smaller,
    // runs inside the dark edge. The emblem comes after both, or the spade would hide it.
    pen.At(0, -8).Outlining(colour, 20).Draw(spade, colour);
    pen.At(0, -8).Line(spade.Scaled(0.985), Gold, 4);
    deck.emblem(pen.At(0, -20), Gold, colour);
}

/// Two staggered panels that leave the index corners free, each with a portrait, joined by the deck's band.
void DrawCourt(const Pen& pen, const DeckDesign& deck, const std::function<void(const Pen&)>& portrait) {
    const Proportions& at = ProportionsOf(deck);
    // Both tables let the panel run on to y = 100. Cutting it at 0 removes its shaped lower
    // corners, so the two halves meet in a straight line across the card.
    const Shape panel = Cartouche(deck.corner, at.portraitPanel) & Box(-400, -600, 400, 0);
    for (const Pen& end : pen.Ends()) {
        end.Fill(panel, deck.ground);
        const Pen figure = end.Inside(panel).At(at.portraitOrigin.x(), at.portraitOrigin.y());
        deck.backdrop(figure);
        portrait(figure);
        // The frame is drawn with the unclipped pen and after the portrait, so the figure cannot
        // paint over it.
        end.Line(panel, deck.frame, 6);
    }
    const double reach = at.portraitPanel.right();
    // The band has to wait for both ends, since it covers the seam between them. It reaches the
    // outer edge of the panels on either side, 350 for large indices and 330 for traditional ones.
    DrawBand(pen, deck, reach);
    pen.Line(Box(-reach, -24, reach, 24), deck.frame, 6);
}

} // namespace

QImage DrawFace(const DeckDesign& deck, Suit suit, int rank) {
    return PrintCard([&](const Pen& pen) {
        if (rank == 1) {
            DrawAce(pen, deck, suit);
        } else if (rank <= 10) {
            DrawPips(pen, deck, suit, rank);
        } else {
            const Portrait portrait = std::array{deck.jack, deck.queen, deck.king}.at(rank - 11);
            // The suit's enum value is the index here, so each deck must list its dresses in the
            // order of the enum.
            const Sitter sitter{deck.dresses.at(static_cast<std::size_t>(suit)), suit};
            const bool facesLeft = suit == Suit::Diamonds || suit == Suit::Spades;
            // Only the portrait is flipped; DrawCourt has already drawn the backdrop with the
            // unflipped pen.
            DrawCourt(pen, deck, [&](const Pen& figure) { portrait(facesLeft ? figure.Flipped() : figure, sitter); });
        }
        for (const Pen& end : pen.Ends()) DrawIndex(end, deck, suit, rank);
    });
}

QImage DrawJoker(const DeckDesign& deck, Joker joker) {
    return PrintCard([&](const Pen& pen) {
        DrawCourt(pen, deck, [&](const Pen& figure) { DrawJester(figure, deck, joker); });
        for (const Pen& end : pen.Ends()) DrawJokerIndex(end, deck, IsRed(joker) ? deck.red : deck.black);
    });
}

} // namespace burraco::artwork
