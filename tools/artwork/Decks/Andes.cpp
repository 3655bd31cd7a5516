/*
 * Defines one deck in a woven style and returns it from Andes as a DeckDesign whose functions draw
 * on demand. Nearly everything that looks woven comes from Stepped, used at different sizes for
 * the emblem, the band, the back and the queen's shawl. The court figures are painted from back to
 * front: body, badge or jewellery, head, headdress, and finally what the hand holds, with the fist
 * over it.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Cochineal = 0xB5262F;
constexpr Colour Indigo = 0x23305E;
constexpr Colour Ochre = 0xE19A2C;
constexpr Colour Turquoise = 0x23928C;
constexpr Colour Wool = 0xF4E9D2;
constexpr Colour Charcoal = 0x24202A;

/// A lozenge with stepped sides, as a loom makes it.
Shape Stepped(int steps, double stepX, double stepY) {
    // Only the right half is traced, from top to bottom, with two points for each row. Four steps
    // of 27 give 7 rows whose half-widths go 13.5, 40.5, 67.5, 94.5 and back again.
    QPainterPath half(QPointF(0, -(steps - 0.5) * stepY));
    for (int row = 1 - steps; row < steps; ++row) {
        const double x = (steps - std::abs(row) - 0.5) * stepX;
        half.lineTo(x, (row - 0.5) * stepY);
        half.lineTo(x, (row + 0.5) * stepY);
    }
    return Mirrored(half);
}

void Emblem(const Pen& pen, Colour colour, Colour ground) {
    pen.Fill(Stepped(4, 27, 27), colour);
    pen.Fill(Star(8, 48, 26), ground);
    pen.Fill(Circle(13), colour);
}

void BandTile(const Pen& pen) {
    // The half-width is 2.5 * 9.6 = 24, half a band tile, so neighbouring lozenges touch at their
    // tips.
    pen.Fill(Stepped(3, 9.6, 7.6), Wool);
    pen.Fill(Stepped(2, 7, 5.4), Cochineal);
}

void Backdrop(const Pen& pen) {
    // The sun comes before the mountains, which hide its lower part.
    pen.Fill(Circle(0, -30, 168), Wool.Towards(0xE8703A, 0.4));
    for (const Pen& side : pen.Sides()) {
        const Shape peak = "M0 260 L178 -40 216 20 250 -16 400 260 V400 H0 Z";
        side.Fill(peak, 0x9DB8CC);
        // Clipping to the peak lets the snow be a plain block with a jagged lower edge, without
        // retracing the slopes.
        side.Inside(peak).Fill("M100 -60 V30 L150 50 172 22 196 56 220 36 290 60 V-60 Z", White);
    }
}

void Back(const Pen& pen) {
    // Repeating one colour makes its stripe twice as wide, so the dark line returns every 75
    // units.
    Stripes(pen, 25, {Cochineal, Cochineal, Cochineal.Darker(0.2)});
    for (const Pen& end : pen.Ends()) {
        const Pen selvedge = end.At(254, 0);
        selvedge.Fill(Box(-34, -474, 34, 474), Ochre);
        selvedge.Fill(Box(-26, -474, 26, 474), Indigo);
        // The quarter turn makes the row run down the length of the border instead of across it.
        for (const Pen& tile : selvedge.Turned(90).Row(64, 474)) {
            tile.Fill(Stepped(3, 11, 8), Turquoise.Lighter(0.2));
            tile.Fill(Box(-5, -4, 5, 4), Wool);
        }
    }
    // The largest lozenge is 7.5 * 31.6 = 237 tall to either side of its centre, so figures 474
    // apart meet exactly at their tips. Changing a step size here breaks that contact.
    for (const double y : {-474.0, 474.0, 0.0}) {
        const Pen figure = pen.At(0, y);
        // Each colour takes one step fewer, from 8 down to 4, and so leaves a stepped rim of the
        // colour before it.
        for (int steps = 8; const Colour colour : {Charcoal, Wool, Indigo, Turquoise, Ochre})
            figure.Fill(Stepped(steps--, 28, 31.6), colour);
        figure.Fill(Stepped(3, 30, 34), Charcoal);
        figure.Fill(Star(8, 50, 26), Wool);
        figure.Fill(Circle(13), Cochineal);
    }
    // At y = 237, level with the meeting tips, where the space beside the figures is widest.
    for (const Pen& quarter : pen.Quarters()) Emblem(quarter.At(146, 237).Scaled(0.6), Wool, Cochineal);
}

void Moai(const Pen& pen, const Sitter& king) {
    const Colour stone = BySuit<Colour>(king.suit, 0x8E9488, 0xB09A82, 0xA68F86, 0x80838F);
    const Colour shadow = stone.Darker(0.42);
    Robe(pen.Scaled(0.94, 1).At(0, 16), stone, [&](const Pen& rock) {
        for (const Pen& side : rock.Sides()) {
            side.Line("M140 170 Q132 240 140 400", shadow, 4);
            side.At(78, 238).Line(Spiral(26, 1.8), shadow, 4);
        }
    });
    pen.Draw(Mirrored("M0 186 Q80 186 124 140 C124 196 70 228 0 228"), king.robe);
    Badge(pen.At(0, 222), king.suit, 38);
    // The ears come before the head, so that its outline covers their inner edges.
    for (const Pen& side : pen.Sides()) side.Draw(Box(64, -46, 88, 84, 11), stone.Darker(0.15));
    pen.Draw(Mirrored("M0 -104 H60 C70 -40 72 60 80 126 Q60 156 0 158"), stone, [&](const Pen& rock) {
        // Shades one side only, so it must not move into a mirrored loop: the light falls on the
        // stone from the other side.
        rock.Fill(Box(-90, -110, -46, 170), Ink.Faded(0.13));
        rock.Fill(Mirrored("M0 -44 H70 V-6 Q44 14 14 -2 H0"), shadow);
    });
    for (const Pen& side : pen.Outlining(Ink, 2.6).Sides()) {
        side.Draw("M20 -16 Q40 -36 60 -16 Q40 0 20 -16 Z", White);
        side.Fill(Circle(40, -17, 8), Ink);
    }
    pen.Draw(Mirrored("M0 -46 H11 C12 0 20 30 32 50 C36 68 16 68 0 64"), stone.Lighter(0.2));
    // Follows the nose, whose top at -46 lies behind the brow, between -58 and -38.
    pen.Draw(Box(-70, -58, 70, -38, 8), stone.Lighter(0.2));
    pen.Draw(Mirrored("M0 88 Q24 86 42 100 Q24 112 0 110"), stone.Darker(0.15));
    pen.Line("M-42 100 Q0 96 42 100");
    const Colour scoria = 0xB24A32;
    // The knob's lower edge at -150 lies behind the hat, which starts at -164 and is therefore
    // drawn second.
    pen.Draw(Box(-34, -192, 34, -150, 10), scoria);
    pen.Draw(Box(-80, -164, 80, -92, 16), scoria, [&](const Pen& rock) {
        // Marks 32 wide on tiles of 32 join into one zigzag.
        for (const Pen& mark : rock.At(0, -128).Row(32, 80)) mark.Line("M-16 10 L0 -10 16 10", Gold, 5);
    });
}

void Kultrun(const Pen& pen) {
    pen.Draw(Circle(62), Wood);
    pen.Draw(Circle(53), Wool);
    // Each turn draws one arm of the cross and the star beside it, so four turns fill the drum.
    for (const Pen& quarter : pen.Around(4)) {
        quarter.Line("M0 0 V-52 M0 -34 Q-4 -46 -14 -50 M0 -34 Q4 -46 14 -50", Cochineal, 3.4);
        quarter.At(22, -22).Fill(Star(8, 11, 5), Indigo);
    }
}

void Machi(const Pen& pen, const Sitter& queen) {
    for (int index = 0; const Pen& ribbon : pen.At(0, -50).Fan(7, 50, 20)) {
        // The distance from the middle ribbon chooses the colour, so both sides match: indexes 0
        // to 6 give 0, 2, 1, 0, 1, 2, 0.
        ribbon.Draw(Petal(92, 34), std::array{Cochineal, Ochre, Turquoise}.at(std::abs(index++ - 3) % 3));
    }
    Robe(pen.Scaled(0.93, 1), Charcoal.Lighter(0.06), [&](const Pen& shawl) {
        for (const Pen& side : shawl.Sides()) {
            side.Cord("M64 100 Q104 220 96 400", queen.robe, 36);
            // Follows nearly the same curve as the border above, so that the lozenges stay on it.
            // Change the two together.
            for (const Pen& tile : side.Along("M68 112 Q104 220 97 330", 7)) tile.Fill(Stepped(2, 9, 8), Wool);
        }
    });
    // This is the hair behind the head, so it comes before the neck and the face. PartedHair adds
    // the front later.
    pen.Draw(Oval(0, -10, 76, 84), queen.hair);
    Neck(pen, queen.skin);
    for (const Pen& side : pen.Sides()) {
        // The line runs upwards, so each link of the plait overlaps the one below it.
        for (const Pen& plait : side.Along("M66 170 Q56 100 66 30", 8))
            plait.Draw(Oval(0, 0, 15, 17).Turned(30), queen.hair.Lighter(0.08));
        Beads(side, "M24 166 V214", 5, 6, Silver);
    }
    pen.Draw(Mirrored("M0 148 Q20 128 42 142 L36 168 H0"), Silver);
    Badge(pen.At(0, 232), queen.suit, 38);
    Face(pen, queen, Look::Womanly);
    PartedHair(pen, queen.hair);
    pen.Cord("M-70 -50 Q0 -82 70 -50", Silver, 15);
    Beads(pen, "M-66 -34 Q0 -66 66 -34", 9, 8, Silver.Lighter());
    for (const Pen& side : pen.Sides()) side.Draw("M62 24 L80 62 H46 Z", Silver);
    const Pen grip = LeftGrip(pen).At(4, 6);
    // The drum's rim ends at -76 + 62 = -14, just above the hand.
    Kultrun(grip.At(-8, -76));
    Fist(grip, queen.skin, queen.robe);
}

void Huaso(const Pen& pen, const Sitter& jack) {
    Robe(pen, jack.robe, [&](const Pen& chamanto) {
        // Eight colours at 15 wide repeat every 120 units, mirrored from the middle of the body.
        Stripes(chamanto, 15, {jack.robe, jack.robe, jack.robe, Wool, jack.lining, Ochre, jack.lining, Wool});
    });
    Badge(pen.At(0, 226), jack.suit, 38);
    Neck(pen, jack.skin);
    // The collar goes over the neck but under the face, so that the chin overlaps it.
    for (const Pen& side : pen.Sides()) side.Draw("M0 132 L32 92 54 108 32 152 Z", White);
    Face(pen, jack, Look::Manly);
    CroppedHair(pen, jack.hair);
    BrimmedHat(pen.Turned(-4), 152, 0xF1D892, jack.lining);

    const Pen grip = LeftGrip(pen);
    // The coil's lowest point is -74 + 76 = 2, almost at the grip. The loops are tilted about that
    // point, so they spread at the top yet stay together in the fist.
    for (const double tilt : {-9.0, 0.0, 9.0}) grip.Turned(tilt).Cord(Oval(-4, -74, 40, 76), 0xC9A066, 11);
    Fist(grip, jack.skin, White);
}

} // namespace

DeckDesign Andes() {
    // No black is named here, so the deck keeps the DeckDesign default, which its jokers use too.
    return {.id = "andes",
            .typeface = Typeface::Sans,
            .red = 0xB01E28,
            .corner = Corner::Stepped,
            .frame = 0xA5502E,
            .ground = Wool,
            .band = Charcoal,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Emblem,
            .back = Back,
            .dresses = {{{Turquoise, Charcoal, 0x262028, 0xD9A577},
                         {0xD2662A, Indigo, 0x30221E, 0xE0B084},
                         {Cochineal, Indigo, 0x262028, 0xD9A577},
                         {0x35509A, Cochineal, 0x262028, 0xCF9868}}},
            .jack = Huaso,
            .queen = Machi,
            .king = Moai};
}

} // namespace burraco::artwork::decks
