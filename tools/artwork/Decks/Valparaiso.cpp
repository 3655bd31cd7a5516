/*
 * Paints one themed deck: a band tile, a hazy backdrop, an emblem, a card back and three court
 * figures, all handed out by Valparaiso() as entries of a DeckDesign. Nothing is painted until the
 * holder of that design calls an entry with a pen. Hillside serves both the backdrop and the back,
 * and Anchor is both the emblem and the king's cap badge. The functions share only constants, so
 * they can run in any order, but within each one later shapes cover earlier ones and the calls go
 * from back to front.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"
#include "Drawing/Noise.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Pacific = 0x17456B;
constexpr Colour Coral = 0xE2584A;
constexpr Colour Mustard = 0xEDB63C;
constexpr Colour Teal = 0x2BA098;
constexpr Colour Rope = 0xE8D3A2;
constexpr Colour SeaMist = 0xDDEFEA;
constexpr std::array<Colour, 6> Paints = {Coral, Mustard, Teal, 0xF09AB0, 0x6FA8DC, 0x9C7AC4};

// The last colour is unnamed because the anchor has no part that needs the ground colour. It stays
// in the signature because `.emblem` takes the same parameters in each deck.
void Anchor(const Pen& pen, Colour colour, Colour) {
    pen.Line(Circle(0, -76, 15), colour, 10);
    pen.Line("M0 -58 V80 M-38 -36 H38", colour, 14);
    for (const Pen& side : pen.Sides()) {
        side.Line("M0 82 Q56 78 70 28", colour, 14);
        side.Fill("M78 -2 L92 46 46 30 Z", colour);
    }
}

void BandTile(const Pen& pen) {
    // Row(24, 24) gives three strands, at x = -24, 0 and 24, each an oval slanted by 42 degrees.
    for (const Pen& strand : pen.Row(24, 24)) strand.Outlining(Pacific, 3).Draw(Oval(0, 0, 10, 21).Turned(42), Rope);
}

void House(const Pen& pen, Colour wall, Colour trim) {
    pen.Draw(Box(-34, -56, 34, 40), wall);
    // The roof is the wall colour moved 55% towards the trim, so each house keeps its own hue in a
    // darker or hazier form.
    pen.Draw("M-40 -56 L0 -84 40 -56 Z", wall.Towards(trim, 0.55));
    for (const Pen& side : pen.Sides()) side.Draw(Box(7, -44, 23, -18), White);
}

/// Rows of painted houses round the bay, from the origin downwards, paled by `haze`.
void Hillside(const Pen& pen, int rows, double haze) {
    // A new Dice with a fixed seed on each call repeats the same jitter, so the two ends of the
    // card back match exactly.
    Dice dice(11);
    // The outline fades a little faster than the walls: a haze of 0.66 gives 0.726. Towards does
    // not clamp, so a haze above about 0.9 would carry the outline past SeaMist.
    const Pen line = pen.Outlining(Pacific.Towards(SeaMist, haze * 1.1), 3);
    for (int row = 0; row < rows; ++row) {
        for (int column = -5; column <= 5; ++column) {
            const double x = 72 * column + 36 * (row % 2);
            // Adding 5 keeps the index from going below zero before the cast. Each row starts two
            // paints further on: column -5 takes Coral in row 0 and Teal in row 1.
            const Colour paint = Paints.at(static_cast<std::size_t>(column + 5 + 2 * row) % Paints.size());
            // The square term lifts the outer houses into a bowl: at x = 360 it raises them by
            // about 118. Rows are 78 apart but a house is 124 tall with its roof, so each row must
            // be painted after the one above to hide its foot.
            const double y = 78 * row + dice.Between(-12, 12) - x * x / 1100;
            House(line.At(x, y), paint.Towards(SeaMist, haze), Pacific.Towards(SeaMist, haze));
        }
    }
}

void Backdrop(const Pen& pen) {
    Hillside(pen.At(0, -10), 5, 0.66);
}

void Back(const Pen& pen) {
    pen.Flood(0xF7DFA8);
    for (const Pen& end : pen.Ends()) Hillside(end.At(0, -330), 4, 0);
    const Shape edge = Wave(320, 80, 9);
    // The sea goes on after the houses and cuts off the lowest ones at y = -130.
    pen.Fill(Box(-300, -130, 300, 130), Pacific);
    for (const Pen& end : pen.Ends()) {
        // Two strokes of equal width, 8 apart, leave a white crest 8 wide on the outer side. The
        // second stroke has the colour of the sea and merges with it.
        end.At(0, -134).Line(edge, White, 34);
        end.At(0, -126).Line(edge, Pacific, 34);
        for (const double y : {-90.0, -54.0, -18.0}) end.At(0, y).Line(edge, Teal, 4);
    }
    pen.Outlining(Rope, 9).Draw(Circle(158), Ivory);
    for (const Pen& tick : pen.Around(32, 136)) tick.Line("M0 -8 V6", Pacific, 3);
    // The short diagonal points come first, so the long ones lie over them. At 186 the long points
    // reach beyond the disc of radius 158.
    for (const auto& [turn, length, colour] : {std::tuple(45.0, 112.0, Coral), std::tuple(0.0, 186.0, Pacific)}) {
        for (const Pen& point : pen.Turned(turn).Outlining(Ink, 2.6).Around(4)) {
            // Half a point of unit length, scaled to size. The flipped pen adds the other half in
            // Mustard, which gives every point a lit and a shaded side.
            const Shape half = Shape("M0 0 L0.17 -0.17 0 -1 Z").Scaled(length);
            point.Draw(half, colour);
            point.Flipped().Draw(half, Mustard);
        }
    }
    Jewel(pen, 13, Coral);
}

// The rim crosses over the spokes and the hub hides the place where they meet, so both come after
// the loop.
void Helm(const Pen& pen) {
    for (const Pen& spoke : pen.Around(8)) {
        spoke.Cord("M0 0 V-84", Wood, 12);
        spoke.At(0, -74).Draw(Petal(34, 18), Wood);
    }
    pen.Cord(Circle(64), Wood.Lighter(0.15), 19);
    pen.Draw(Circle(17), Gold);
}

void Captain(const Pen& pen, const Sitter& king) {
    Robe(pen, king.robe, [&](const Pen& coat) {
        coat.Draw(Mirrored("M0 90 H48 L0 220"), White);
        for (const Pen& side : coat.Sides()) {
            side.Draw("M42 98 L90 130 74 152 92 164 0 232 Z", king.robe.Darker(0.25));
            Beads(side, "M40 232 V270", 2, 9, Gold);
        }
    });
    for (const Pen& side : pen.Sides()) {
        const Pen epaulette = side.At(142, 134).Turned(22);
        // Five cords hang from x = -24 to 24. The oval drawn after them covers their upper ends.
        for (const Pen& fringe : epaulette.Row(12, 30)) fringe.Cord("M0 0 L8 36", Gold, 11);
        epaulette.Draw(Oval(0, 0, 44, 14), Gold);
    }
    Badge(pen.At(122, 230), king.suit, 34);
    // Kings of red suits get almost white hair, those of black suits hair only 40% of the way
    // there. The beard uses the same colour.
    const Colour hair = king.hair.Towards(White, IsRed(king.suit) ? 0.88 : 0.4);
    Face(pen, king, Look::Manly);
    CroppedHair(pen, hair);
    Beard(pen, hair, BeardCut::Round);
    pen.Cord("M18 58 Q44 64 54 88 Q66 104 84 92", Ink.Lighter(0.2), 9);
    // The bowl covers the end of the stem, which runs into it at (84, 92).
    pen.Draw("M70 58 H104 V84 C104 108 70 108 70 84 Z", Wood);
    pen.Line("M88 46 C74 28 104 18 92 -4", White, 6);
    // Crown, band and peak overlap downwards, each hiding the lower edge of the one before, and
    // the gold cord then covers the seam between band and peak.
    pen.Draw(Mirrored("M0 -150 C50 -150 104 -134 98 -110 Q90 -92 64 -80 H0"), White);
    pen.Draw(Mirrored("M0 -92 Q40 -92 66 -84 V-54 H0"), Pacific.Darker());
    pen.Draw(Mirrored("M0 -62 Q44 -62 72 -52 Q56 -28 0 -28"), Ink.Lighter(0.1));
    pen.Cord("M-62 -62 Q0 -72 62 -62", Gold, 9);
    pen.Draw(Circle(0, -108, 25), Pacific);
    // Line widths follow the scale of the pen, so the strokes of 14 shrink to 2.8 along with the
    // shape.
    Anchor(pen.At(0, -108).Scaled(0.2), Gold, Pacific);
    Helm(pen.At(-126, 236).Turned(12));
}

void Poet(const Pen& pen, const Sitter& queen) {
    // Only the robe is narrowed. Everything after it uses the unscaled pen, so head and badge keep
    // their proportions.
    Robe(pen.Scaled(0.92, 1), queen.robe, [&](const Pen& cloth) {
        for (const Pen& dot : cloth.Lattice(36, 24, 230, 320)) dot.Fill(Circle(5), White);
    });
    LongHair(pen, queen.hair);
    LowNeck(pen, queen.skin, White);
    pen.Draw("M26 110 C70 96 110 120 170 84 C160 120 130 140 96 138 Z", queen.lining);
    pen.Cord("M-28 100 Q0 120 30 100", queen.lining, 22);
    Badge(pen.At(-14, 228), queen.suit, 34);
    Face(pen, queen, Look::Womanly);
    PartedHair(pen, queen.hair);
    const Pen beret = pen.Turned(12);
    // The stalk starts at y = -120, below the top of the beret, and is drawn first so that the
    // beret hides its foot.
    beret.Cord("M0 -120 L3 -142", queen.robe.Darker(0.15), 11);
    beret.Draw("M-66 -54 C-104 -70 -80 -128 4 -128 C84 -128 120 -76 84 -56 Q0 -80 -66 -54 Z", queen.robe.Darker(0.15));
    Flower(pen.At(-52, -72), 6, 26, White);

    const Pen book = pen.At(118, 236).Turned(-8);
    book.Draw(Box(-80, -38, 80, 70, 6), queen.lining);
    for (const Pen& page : book.Sides()) {
        page.Draw("M0 -34 Q34 -58 72 -44 V60 H0 Z", White);
        for (const double y : {-22.0, -6.0, 10.0, 26.0}) page.At(0, y).Line("M12 0 Q36 -14 60 -6", Pacific, 2.4);
    }
    const Pen grip = LeftGrip(pen);
    grip.Draw("M0 -44 C-44 -110 -34 -200 16 -262 C34 -190 36 -110 0 -44 Z", White, [](const Pen& vane) {
        // The pens run up the shaft with their x axis along it, so each V opens towards the tip.
        // The barbs are cut off at the edge of the vane.
        for (const Pen& barb : vane.Along("M0 -60 Q-4 -160 14 -250", 9)) barb.Line("M24 -30 L0 0 24 30", Teal, 2.2);
    });
    grip.Line("M0 64 V-44 Q-4 -160 14 -250", Ink, 3.4);
    // The fist comes last, over the shaft, so that the hand seems to close round it. The other
    // figures with a grip do the same.
    Fist(grip, queen.skin, queen.robe);
}

void Sailor(const Pen& pen, const Sitter& jack) {
    Robe(pen.Scaled(0.96, 1), White, [&](const Pen& cloth) {
        // The quarter turn lays the stripes at right angles to those that Stripes makes with an
        // unturned pen.
        Stripes(cloth.At(0, 200).Turned(90), 17, {White, jack.robe});
        for (const Pen& side : cloth.Sides()) {
            side.Draw("M34 94 L134 126 C110 170 50 200 0 214 Z", Pacific);
            side.Line("M116 128 C96 160 50 184 12 196", White, 4);
        }
    });
    for (const Pen& side : pen.Sides()) side.At(0, 214).Turned(152).Draw(Leaf(74, 32), jack.lining);
    // The badge covers the point where the two leaves of the scarf meet.
    Badge(pen.At(0, 212), jack.suit, 32);
    Neck(pen, jack.skin);
    Face(pen, jack, Look::Merry);
    CroppedHair(pen, jack.hair);
    const Pen cap = pen.Turned(-10);
    cap.Draw(Foil(10, 22).At(0, -136), Coral);
    cap.Draw(Oval(0, -100, 90, 29), White);
    cap.Draw(Mirrored("M0 -88 Q40 -88 64 -80 V-52 Q36 -60 0 -60"), Pacific);
    for (const Pen& star : cap.At(0, -73).Row(28, 28)) star.Fill(Star(5, 9, 4), Gold);
    const Pen buoy = pen.At(166, 214);
    // The shape is a ring, so the robe shows through the hole and the rays are cut at both the
    // inner and the outer edge.
    buoy.Draw(Circle(66) - Circle(34), White, [](const Pen& ring) { Rays(ring.Turned(45), 4, 90, Coral); });
    const Pen grip = LeftGrip(pen);
    Staff(grip, 210, Rope);
    // The stripe runs to x = 30 on either side, past the blade's 26, and is clipped to it, so it
    // meets both edges.
    grip.Draw(Mirrored("M0 -180 H7 C10 -210 26 -220 26 -250 V-330 Q14 -342 0 -342"), Rope,
              [&](const Pen& blade) { blade.Line("M-30 -290 H30", jack.robe, 26); });
    Fist(grip, jack.skin, jack.robe);
}

} // namespace

// Designated initialisers must follow the order in which the members are declared. Only the last
// dress gives a fourth colour; the others leave that member to its default.
DeckDesign Valparaiso() {
    return {.id = "valparaiso",
            .red = 0xBF2528,
            .black = 0x0F1F30,
            .frame = 0x23807C,
            .ground = SeaMist,
            .band = Pacific,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Anchor,
            .back = Back,
            .dresses = {{{0x1D7A74, Mustard, 0x4A3022},
                         {0xCF6A2A, Teal, 0xA5552A},
                         {0xB8343A, Mustard, 0x5A3420},
                         {Pacific, Coral, 0x2A242C, 0xE8BC90}}},
            .jack = Sailor,
            .queen = Poet,
            .king = Captain};
}

} // namespace burraco::artwork::decks
