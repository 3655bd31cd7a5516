/*
 * Paints a Greek-themed card deck: a temple emblem, a band tile, a backdrop, a card back and three
 * court figures. Olimpo() puts these functions into the fields of a DeckDesign, so nothing is
 * drawn until the design's user calls them with a Pen. Later strokes cover earlier ones, which
 * fixes the order inside a figure: clothes, head and headgear, then the object placed at the pen
 * from LeftGrip, and last the fist that closes over it.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Terracotta = 0xC9622F;
constexpr Colour Glaze = 0x211A1A;
constexpr Colour Aegean = 0x1F5C94;
constexpr Colour Marble = 0xF1ECE0;
constexpr Colour Sky = 0xD9E9F0;

// The disc in the gable is painted in the ground colour instead of being cut out, so callers must
// pass the colour that lies behind the temple. Back passes Terracotta because it has just flooded
// the card with it.
void Temple(const Pen& pen, Colour colour, Colour ground) {
    pen.Fill("M0 -82 L92 -38 H-92 Z", colour);
    pen.Fill(Circle(0, -55, 9), ground);
    pen.Fill(Box(-82, -32, 82, -20), colour);
    for (const Pen& column : pen.Row(32, 64)) {
        column.Fill(Mirrored("M0 -16 H12 V-10 H7 L9 46 H0"), colour);
    }
    pen.Fill(Box(-84, 50, 84, 60), colour);
    pen.Fill(Box(-94, 64, 94, 74), colour);
}

void Meander(const Pen& pen) {
    pen.Line("M-24 15 H-18 V-15 H18 V5 H3 V-4 H-7 V15 H24", Terracotta.Lighter(0.25), 4.4);
}

void Backdrop(const Pen& pen) {
    Rays(pen.At(0, -10), 20, 520, White.Faded(0.75));
    for (const Pen& side : pen.Sides()) {
        const Shape cloud = Circle(226, 120, 52) + Circle(168, 150, 44) + Circle(250, 190, 80);
        side.Outlining(Aegean.Lighter(0.55), 2.6).Draw(cloud, White);
    }
}

void Palmette(const Pen& pen, Colour colour) {
    for (const Pen& frond : pen.Fan(7, 74, 14)) frond.Fill(Petal(84, 20), colour);
    pen.Fill(Circle(11), colour);
}

void Back(const Pen& pen) {
    pen.Flood(Terracotta);
    Rays(pen, 36, 600, Terracotta.Darker(0.1));
    // At comes before Scaled, so the offset of 362 is not scaled. The temple's foot at y = 74
    // becomes about 86 and ends near y = -276, clear of the disc of radius 262 painted below.
    for (const Pen& end : pen.Ends()) Temple(end.At(0, -362).Scaled(1.16), Glaze, Terracotta);
    for (const Pen& quarter : pen.Quarters()) Palmette(quarter.At(272, 446).Turned(-45).Scaled(1.2), Glaze);
    pen.Fill(Circle(262), Glaze);
    for (const Pen& tile : pen.Around(30, 230)) Meander(tile);
    pen.Fill(Circle(198), Terracotta);
    for (const Pen& pair : pen.Around(22, 154)) {
        for (const double angle : {62.0, 132.0}) pair.Turned(angle).Fill(Leaf(48, 18), Glaze);
    }
    pen.Fill(Circle(116), Glaze);
    pen.Fill(Star(16, 108, 56), Gold);
    pen.Outlining(Glaze, 5).Draw(Circle(46), Marble);
    for (const Pen& petal : pen.Around(8, 8)) petal.Fill(Petal(31, 15), Terracotta);
}

/// A white tunic with a mantle thrown over one shoulder.
void Himation(const Pen& pen, Colour mantle) {
    Robe(pen, White, [&](const Pen& cloth) {
        for (const Pen& fold : cloth.Row(26, 200)) fold.Line("M0 140 Q-8 220 -4 320", Silver.Darker(0.15), 2.4);
        // The mantle's outline begins with this same curve, so the gold cord sits exactly on its
        // edge; change both strings together. Shifted copies make the creases: x = 44 moves one by
        // 44 across and 11 down.
        const Shape edge = "M60 100 C44 190 -40 250 -150 290";
        cloth.Draw("M60 100 C44 190 -40 250 -150 290 V420 H240 V100 Z", mantle);
        for (const double x : {44.0, 82.0, 120.0, 156.0}) cloth.At(x, x * 0.25).Line(edge, mantle.Darker(0.4), 3);
        cloth.Cord(edge, Gold, 20);
    });
}

void Thunderbolt(const Pen& grip) {
    grip.Draw("M22 -330 L-38 -186 H-4 L-36 -84 H-10 L-12 90 16 -116 H-2 L40 -220 H6 Z", 0xF6CF4F);
}

void Trident(const Pen& grip) {
    Staff(grip, 310, Gold);
    grip.Cord("M-36 -296 V-250 Q-36 -218 0 -218 Q36 -218 36 -250 V-296", Gold, 12);
    // The first tip spells out QPointF so that the list's type can be deduced despite the bare
    // braces after it. The heads are drawn after the cord and cover its ends at y = -296.
    for (const QPointF tip : {QPointF(-36, -292), {0, -308}, {36, -292}}) {
        grip.At(tip.x(), tip.y()).Draw("M0 -40 L14 4 0 -2 -14 4 Z", Gold);
    }
}

void Zeus(const Pen& pen, const Sitter& god) {
    const Colour hair = god.hair.Towards(Marble, god.suit == Suit::Spades ? 0.45 : 0.85);
    Himation(pen, god.robe);
    Badge(pen.At(104, 176), god.suit, 36);
    Curls(pen, "M-80 64 C-116 -146 116 -146 80 64", 13, 25, hair);
    Face(pen, god, Look::Manly);
    // Curls go on in layers: the large arc lies behind the face, this fringe over the forehead,
    // and the two rows below over the beard. Drawing Face later would hide the fringe.
    Curls(pen, "M-48 -52 Q0 -84 48 -52", 5, 18, hair);
    Beard(pen, hair, BeardCut::Round);
    Curls(pen, "M-52 96 Q0 196 52 96", 6, 17, hair);
    Curls(pen, "M-32 92 Q0 128 32 92", 3, 16, hair);
    for (const Pen& side : pen.Outlining(Ink, 2.8).Sides()) Garland(side, "M84 -22 Q80 -78 34 -96", 5, 50, Gold);
    const Pen grip = LeftGrip(pen);
    if (IsRed(god.suit)) {
        Thunderbolt(grip);
    } else {
        Trident(grip);
    }
    Fist(grip, god.skin, god.robe);
}

void Helmet(const Pen& pen, Colour crest) {
    const Pen comb = pen.At(0, -70);
    comb.Draw(Circle(122) & Box(-130, -130, 130, -14), crest, [&](const Pen& inside) {
        for (const Pen& bristle : inside.Fan(21, 82)) bristle.Line("M0 -60 V-130", crest.Darker(0.4), 2.6);
        inside.Cord(Circle(68), White, 15);
    });
    pen.Draw(Mirrored("M0 -122 C50 -122 76 -84 72 -22 L0 -50"), Gold);
    pen.Draw(Mirrored("M0 -92 Q34 -62 78 -48 L72 -18 Q36 -48 0 -40"), Gold.Lighter(0.3));
    Jewel(pen.At(0, -62), 9, crest);
    for (const Pen& side : pen.Sides()) Curls(side, "M70 -24 L71 -23", 2, 16, Gold);
}

void Owl(const Pen& pen) {
    pen.Draw(Mirrored("M0 -44 Q20 -46 36 -62 C46 -30 40 -20 42 4 C44 44 22 62 0 62"), Wood);
    pen.Draw(Oval(0, 28, 23, 30), 0xE8D3A8);
    for (const Pen& side : pen.Outlining(Ink, 2.6).Sides()) {
        side.Draw(Circle(17, -20, 17), White);
        side.Fill(Circle(16, -20, 8), Ink);
        side.Line("M4 20 L10 27 16 20 M4 36 L10 43 16 36", Wood, 2.4);
    }
    pen.Outlining(Ink, 2).Draw(Lozenge(6, 11).At(0, -6), Gold);
}

void Athena(const Pen& pen, const Sitter& goddess) {
    // The cloth and the cuff take the lining colour here, while the robe colour goes to the
    // helmet's crest and jewel.
    Robe(pen.Scaled(0.92, 1), goddess.lining, [&](const Pen& cloth) {
        for (const Pen& fold : cloth.Row(28, 220)) fold.Line("M0 140 V320", goddess.lining.Darker(0.35), 2.6);
        cloth.Draw(Oval(0, 110, 176, 134), Gold, [](const Pen& aegis) {
            for (const Pen& scale : aegis.Lattice(30, 17, 180, 260)) scale.Line(Arc(15, 90, 270), Wood, 2);
        });
    });
    LongHair(pen, goddess.hair);
    LowNeck(pen, goddess.skin, White);
    Badge(pen.At(0, 224), goddess.suit, 38);
    Face(pen, goddess, Look::Womanly);
    Helmet(pen, goddess.robe);
    Owl(pen.At(166, 104));
    const Pen grip = LeftGrip(pen);
    Staff(grip, 290, Wood);
    VeinedLeaf(grip.At(0, -280), 104, 38, Silver);
    Fist(grip, goddess.skin, goddess.lining);
}

void Wing(const Pen& pen) {
    // Counting down paints the shortest feather first and leaves the longest on top. Feather 3 is
    // turned by 83 degrees and is 61 long; feather 0 is turned by 26 and is 112 long.
    for (int feather = 3; feather >= 0; --feather) {
        pen.Outlining(Ink, 2.8).Turned(26 + 19 * feather).Draw(Petal(112 - 17 * feather, 27), White);
    }
}

void Hermes(const Pen& pen, const Sitter& god) {
    Himation(pen.Scaled(0.95, 1), god.robe);
    Neck(pen, god.skin);
    Badge(pen.At(84, 164), god.suit, 36);
    for (const Pen& side : pen.Sides()) Curls(side, "M66 -30 Q76 4 62 36", 3, 18, god.hair);
    Face(pen, god, Look::Manly);
    Curls(pen, "M-46 -44 Q0 -58 46 -44", 5, 15, god.hair);
    for (const Pen& side : pen.Sides()) Wing(side.At(52, -84));
    pen.Draw(Mirrored("M0 -128 C44 -128 66 -98 66 -62 H0"), Gold);
    pen.Draw(Mirrored("M0 -78 Q60 -78 104 -44 Q60 -56 0 -54"), Gold.Lighter(0.3));

    const Pen grip = LeftGrip(pen).At(-6, 0);
    Staff(grip, 216, Gold);
    // One cord is drawn on both sides to make a crossing pair. The two halves return to x = 0 at y
    // = -50, -96 and -142, where they meet on the staff.
    for (const Pen& side : grip.Sides()) {
        Wing(side.At(2, -196).Turned(16).Scaled(0.56));
        side.Cord("M0 -50 C34 -62 30 -86 0 -96 C-40 -108 -38 -134 0 -142 C24 -146 34 -160 22 -170", Foliage, 11);
    }
    Jewel(grip.At(0, -224), 14, Gold);
    Fist(grip, god.skin, god.robe);
}

} // namespace

DeckDesign Olimpo() {
    // Designated initialisers must follow the order in which DeckDesign declares its fields.
    return {.id = "olimpo",
            .red = 0xB5261C,
            .corner = Corner::Stepped,
            .frame = Terracotta,
            .ground = Sky,
            .band = Glaze,
            .bandTile = Meander,
            .backdrop = Backdrop,
            .emblem = Temple,
            .back = Back,
            .dresses = {{{0x5B7A3A, Marble, 0x5A3A22, 0xF0CBA2},
                         {Terracotta, Aegean, 0xC98B3C, 0xF0CBA2},
                         {0xA8282C, Aegean, 0x7A4524, 0xF0CBA2},
                         {Aegean, Terracotta, 0x2E2A33, 0xF0CBA2}}},
            .jack = Hermes,
            .queen = Athena,
            .king = Zeus};
}

} // namespace burraco::artwork::decks
