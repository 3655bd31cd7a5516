/*
 * Builds the Celeste deck: a card back with towers around a football, and three court figures.
 * Ball serves the back and the footballer, Tower the backdrop and the back, and Seams both Ball
 * and the emblem. The figures are layered from back to front, so moving a call changes what is
 * hidden. Celeste() packs the functions and colours into a DeckDesign.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour SkyBlue = 0x6DB4E4;
constexpr Colour Midnight = 0x14233F;
constexpr Colour Silk = 0x2A2833;
constexpr Colour Hide = 0xB9773A;
constexpr Colour Haze = 0xDCECF7;

/// The seams of a twelve-panel leather ball of radius 100.
void Seams(const Pen& pen, Colour colour, double width) {
    // The path covers only the left half; Ends() repeats it after a half turn for the right. Its
    // end points, such as (-66, -74), lie about 99 from the centre, so the seams meet the rim of a
    // ball of radius 100.
    for (const Pen& end : pen.Ends()) {
        end.Line("M-66 -74 Q-40 0 -66 74 M-54 -30 Q0 -42 54 -30 M-52 0 Q-76 -4 -100 0", colour, width);
    }
    pen.Line("M-30 0 H30", colour, width);
    for (const Pen& lace : pen.Row(13, 26)) lace.Line("M0 -10 V10", colour, width);
}

void Ball(const Pen& pen) {
    pen.Draw(Circle(100), Hide, [](const Pen& leather) {
        // Subtracting the same disc shifted right and up leaves a crescent of shade at the lower
        // left. The seams come after it so they are not covered.
        leather.Fill(Circle(100) - Circle(16, -16, 100), Hide.Darker(0.22));
        Seams(leather, Ink, 5);
    });
}

void Emblem(const Pen& pen, Colour colour, Colour ground) {
    pen.Fill(Circle(90), colour);
    Seams(pen.Scaled(0.9), ground, 6);
}

void BandTile(const Pen& pen) {
    for (const double radius : {10.0, 21.0}) pen.At(0, 13).Line(Arc(radius, -90, 90), Gold, 3);
    pen.At(24, -6).Fill(Lozenge(5, 11), SkyBlue);
    pen.At(-24, -6).Fill(Lozenge(5, 11), SkyBlue);
}

/// A stepped tower standing on the origin, 300 tall.
Shape Tower() {
    return Mirrored("M0 -300 L5 -262 H14 V-226 H26 V-170 H40 V-96 H58 V-40 H80 V0 H0");
}

void Backdrop(const Pen& pen) {
    Rays(pen.At(0, 200), 30, 600, White.Faded(0.8));
    for (const Pen& side : pen.Sides()) side.At(196, 280).Scaled(0.9, 1.3).Fill(Tower(), Haze.Towards(SkyBlue, 0.55));
}

void Back(const Pen& pen) {
    pen.Flood(SkyBlue);
    Rays(pen, 28, 600, SkyBlue.Lighter(0.55));
    for (const Pen& quarter : pen.Outlining(Gold, 4).Quarters()) {
        const Pen corner = quarter.At(300, 474);
        // Large circles come first so the smaller ones leave them visible as rings. The blend
        // grows as the radius shrinks, from 0 at 170 to 120 / 260, about 0.46, at 50.
        for (const double radius : {170.0, 130.0, 90.0, 50.0})
            corner.Draw(Circle(radius), Midnight.Towards(SkyBlue, (170 - radius) / 260));
    }
    for (const Pen& end : pen.Outlining(Gold, 4).Ends()) {
        // Scaled by 1.04, the tower is 312 high and reaches from y -150 to -462. The octagon
        // painted later covers its foot.
        const Pen tower = end.At(0, -150).Scaled(1.3, 1.04);
        tower.Draw(Tower(), Midnight);
        tower.Line("M0 -240 V0 M-14 -200 V0 M14 -200 V0 M-28 -140 V0 M28 -140 V0 M-44 -70 V0 M44 -70 V0", Gold, 2.4);
    }
    // A four-pointed star with equal outer and inner radii has eight corners at one distance,
    // which is an octagon. The turn of 22.5 degrees puts flat sides at top and bottom.
    const Shape octagon = Star(4, 226, 226).Turned(22.5);
    pen.Outlining(Gold, 7).Draw(octagon, Midnight);
    pen.Line(octagon.Scaled(0.92), Gold, 2.4);
    for (const Pen& end : pen.Outlining(Midnight, 2.4).Ends()) Garland(end, Arc(152, 0, 160), 11, 50, Gold);
    Ball(pen.Scaled(1.08));
}

void Trophy(const Pen& grip) {
    for (const Pen& side : grip.Sides()) side.Cord("M34 -176 C72 -186 66 -124 22 -112", Gold, 11);
    grip.Draw(Mirrored("M0 -196 H44 C44 -130 30 -100 9 -84 V40 H26 V56 H0"), Gold);
    grip.Draw(Box(-48, -204, 48, -190, 4), Gold.Lighter(0.3));
    grip.At(0, -152).Fill(Star(5, 20, 8), White);
    grip.Draw(Oval(0, -74, 17, 9), Gold);
}

void President(const Pen& pen, const Sitter& king) {
    // The coat colour does not depend on the sitter; king.robe appears in the sash and hat band
    // instead. Shirt, sash and lapels are painted in that order, so the sash disappears under the
    // lapel.
    Robe(pen, Midnight.Lighter(0.08), [&](const Pen& coat) {
        for (const Pen& pinstripe : coat.Row(20, 230)) pinstripe.Line("M0 100 V400", SkyBlue.Faded(0.4), 1.6);
        coat.Draw(Mirrored("M0 90 H52 L18 330 H0"), White);
        coat.Cord("M110 126 L-110 330", king.robe, 44);
        coat.Line("M110 126 L-110 330", White, 13);
        for (const Pen& side : coat.Sides()) side.Draw("M42 98 L84 126 70 150 90 158 22 300 Z", Midnight);
    });
    Badge(pen.At(112, 204), king.suit, 36);
    Neck(pen, king.skin);
    for (const Pen& side : pen.Sides()) {
        side.Draw("M0 124 L32 92 42 108 22 138 Z", White);
        side.Draw("M0 136 L38 120 V156 Z", king.lining);
    }
    pen.Draw(Circle(0, 137, 9), king.lining);
    Face(pen, king, Look::Manly);
    CroppedHair(pen, king.hair.Towards(Silver, 0.6));
    Moustache(pen.Scaled(1.15, 1), king.hair.Towards(Silver, 0.6));
    pen.Cord(Circle(31, -3, 20), Gold, 6.5);
    // The chain starts at (48, 10), about 21 from the centre of the eyeglass at (31, -3), so it
    // hangs from the rim of radius 20.
    pen.Line("M48 10 Q76 70 62 130", Gold.Darker(0.2), 2.4);
    pen.Draw(Mirrored("M0 -192 Q44 -192 70 -182 Q56 -120 60 -60 H0"), Silk, [&](const Pen& silk) {
        silk.Fill("M24 -200 H42 L36 -60 H22 Z", White.Faded(0.16));
        silk.Cord("M-70 -84 Q0 -72 70 -84", king.robe, 26);
    });
    pen.Draw(Mirrored("M0 -64 Q66 -62 102 -80 C104 -52 60 -42 0 -42"), Silk);
    const Pen grip = LeftGrip(pen).At(2, 0);
    Trophy(grip);
    Fist(grip, king.skin, Midnight.Lighter(0.08));
}

void Flapper(const Pen& pen, const Sitter& queen) {
    Robe(pen.Scaled(0.88, 1), queen.robe, [&](const Pen& cloth) {
        for (const Pen& shell : cloth.Outlining(Gold, 2.4).Lattice(60, 26, 230, 320)) {
            // Shells have radius 30 but the lattice steps down by only 26, so filling a shell
            // hides part of its neighbours and gives overlapping scales.
            shell.Draw(Circle(30), queen.robe);
            shell.Line(Circle(18));
        }
    });
    const Shape bob = Mirrored("M0 -92 C56 -92 84 -52 86 0 C88 34 80 62 40 64 H0");
    // The hair comes in two layers. This one lies behind neck and face; the side locks are drawn
    // after Face so they fall over the cheeks.
    pen.Draw(bob, queen.hair);
    LowNeck(pen, queen.skin, Gold);
    Beads(pen, "M-32 104 Q0 164 32 104", 9, 5, White);
    Beads(pen, "M-40 108 C-64 290 64 290 40 108", 27, 5.5, White);
    Badge(pen.At(0, 234), queen.suit, 34);
    Face(pen, queen, Look::Womanly);
    for (const Pen& side : pen.Sides())
        side.Draw("M0 -88 C56 -88 80 -50 78 0 C78 26 64 40 40 34 C54 24 56 -6 50 -32 H0", queen.hair);
    Plume(pen.At(44, -66).Turned(14).Scaled(0.9), White);
    pen.Cord("M-76 -42 Q0 -66 76 -42", queen.lining, 24);
    Beads(pen, "M-66 -45 Q0 -63 66 -45", 11, 3.6, White);
    for (const Pen& ray : pen.At(44, -48).Turned(14).Fan(5, 50)) ray.Draw(Leaf(52, 17), Gold);
    Jewel(pen.At(44, -48), 12, queen.robe);

    const Pen grip = LeftGrip(pen);
    grip.Cord("M0 40 V-90", White, 9);
    // The drink is filled from y -122 down, while the rim is at -134, so the glass looks not quite
    // full.
    grip.Draw(Mirrored("M0 -134 H50 C46 -100 24 -86 0 -86"), White,
              [](const Pen& glass) { glass.Fill(Box(-60, -122, 60, -80), Gold.Lighter(0.3)); });
    // The first element names QPointF because the element type of the list is deduced from it; the
    // two braced pairs are then converted.
    for (const QPointF bubble : {QPointF(-14, -152), {10, -170}, {-4, -196}})
        grip.Line(Circle(bubble.x(), bubble.y(), 6), Gold.Darker(0.1), 2.6);
    // White in place of queen.skin makes the hand look gloved.
    Fist(grip, White, queen.lining);
}

void Footballer(const Pen& pen, const Sitter& jack) {
    // Red suits take the dress colour and black suits sky blue. Together with the stripes for
    // diamonds and clubs this gives four different jerseys: plain or striped, in either colour.
    const Colour jersey = IsRed(jack.suit) ? jack.robe : SkyBlue;
    Robe(pen.Scaled(0.96, 1), jersey, [&](const Pen& cloth) {
        if (jack.suit == Suit::Diamonds || jack.suit == Suit::Clubs) Stripes(cloth, 44, {jersey, White});
        cloth.Draw(Mirrored("M0 120 H20 L12 232 H0"), White);
        cloth.Line("M-14 150 L13 170 -12 190 10 210 M14 150 L-13 170 12 190 -10 210", Ink, 3);
    });
    Badge(pen.At(98, 204), jack.suit, 38);
    Neck(pen, jack.skin);
    for (const Pen& side : pen.Sides()) side.Draw("M4 134 L32 92 Q58 102 76 122 L44 160 Z", White);
    Face(pen, jack, Look::Manly);
    CroppedHair(pen, jack.hair);
    const Pen cap = pen.Turned(5);
    cap.Draw(Mirrored("M0 -126 C60 -126 96 -98 88 -70 Q80 -54 60 -50 H0"), jack.lining, [&](const Pen& tweed) {
        tweed.Line("M0 -126 V-60 M0 -126 Q-46 -110 -52 -56 M0 -126 Q46 -110 52 -56", jack.lining.Lighter(0.4), 2.6);
    });
    cap.Draw(Mirrored("M0 -72 Q44 -72 68 -48 Q40 -36 0 -36"), jack.lining.Darker(0.2));
    cap.Draw(Oval(0, -128, 11, 6), jack.lining);
    const Pen grip = LeftGrip(pen).At(14, 6);
    Ball(grip.At(-8, -78).Turned(-30).Scaled(0.64));
    Fist(grip, jack.skin, jersey);
}

} // namespace

// No .red is given, and the dress rows list three colours where Brasil lists four, so those
// members keep their defaults.
DeckDesign Celeste() {
    return {.id = "celeste",
            .typeface = Typeface::Sans,
            .black = 0x101A30,
            .corner = Corner::Cut,
            .frame = 0x3F83B8,
            .ground = Haze,
            .band = Midnight,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Emblem,
            .back = Back,
            .dresses = {{{0x2A8078, Midnight, 0x4A2E20},
                         {0xD2622E, Midnight, 0xD9A84E},
                         {0xB8283A, Midnight, 0x7A3A22},
                         {0x3F8FCB, 0x5A5560, 0x221E26}}},
            .jack = Footballer,
            .queen = Flapper,
            .king = President};
}

} // namespace burraco::artwork::decks
