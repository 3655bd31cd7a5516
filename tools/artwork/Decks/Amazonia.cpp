/*
 * Defines one deck: its colours, its patterns and its three court figures, handed over by Amazonia
 * as a DeckDesign full of functions that are called later with a pen. The emblem and the back
 * share the Monstera leaf, and the backdrop and the back share Frond. The court figures take their
 * coat from the suit and their accents from the sitter. Drawing order matters throughout, since
 * later shapes hide the roots and seams of earlier ones.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"
#include "Drawing/Noise.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Canopy = 0x123F2C;
constexpr Colour Fern = 0x2F8A4E;
constexpr Colour Lime = 0x9CC34A;
constexpr Colour Scarlet = 0xD8352A;
constexpr Colour Mango = 0xF4A62A;
constexpr Colour Azure = 0x1F6DB5;
// The ground of the card faces, and the base that the backdrop's fronds are tinted from, so that
// they stay pale against it.
constexpr Colour Mist = 0xE1EDCB;

Shape Monstera() {
    Shape leaf = Mirrored("M0 62 C24 96 88 74 88 6 C88 -44 40 -72 0 -98");
    // Each slit starts inside the leaf and runs out past its margin, which makes it an open notch:
    // the first reaches x = 22 + 90 * sin 98 = 111, while the leaf is about 88 wide.
    for (const Shape& cut :
         {Leaf(90, 13).Turned(98).At(22, 38), Leaf(96, 14).Turned(70).At(18, 8), Leaf(84, 12).Turned(48).At(14, -24)}) {
        // The negative x scale mirrors the slit, so three shapes cut both halves.
        leaf = leaf - cut - cut.Scaled(-1, 1);
    }
    return leaf;
}

void Emblem(const Pen& pen, Colour colour, Colour ground) {
    pen.Fill(Monstera(), colour);
    // The midrib is drawn in the ground colour and so looks cut out. The caller has to pass the
    // colour that really lies beneath.
    pen.Line("M0 62 V-66", ground, 4);
    pen.Line("M0 64 V94", colour, 7);
}

void BandTile(const Pen& pen) {
    // Spans the whole tile, from -24 to 24, so that neighbouring tiles join into one unbroken
    // stem.
    pen.Line("M-24 0 H24", Lime, 2.4);
    for (const double angle : {56.0, 124.0}) pen.At(-16, 0).Turned(angle).Fill(Leaf(32, 13), Lime);
    pen.Fill(Circle(20, 0, 4.5), Mango);
}

void Frond(const Pen& pen, double length, Colour colour) {
    // The line only places the leaflets and is not drawn itself. At a length of 350 they are 94.5
    // long and 21 wide.
    for (const Pen& pair : pen.Along(Shape("M0 -0.15 Q0 -0.5 0.08 -0.85").Scaled(length), 9)) {
        for (const double angle : {42.0, 138.0}) pair.Turned(angle).Fill(Leaf(length * 0.27, length * 0.06), colour);
    }
}

void Backdrop(const Pen& pen) {
    for (const Pen& frond : pen.At(0, 130).Fan(7, 82)) Frond(frond, 350, Mist.Towards(Fern, 0.28));
}

void Back(const Pen& pen) {
    pen.Flood(Canopy);
    for (const Pen& frond : pen.Around(14, 110)) Frond(frond, 470, Canopy.Towards(Fern, 0.5));
    // Built once outside the loop, as the cuts are the same for all the quarters.
    const Shape leaf = Monstera();
    for (const Pen& quarter : pen.Outlining(Canopy, 4).Quarters()) {
        quarter.At(212, 372).Turned(-38).Draw(leaf.Scaled(1.1), Fern.Lighter(0.12));
    }
    for (const Pen& end : pen.Ends()) {
        const Pen butterfly = end.At(0, -342);
        for (const Pen& side : butterfly.Outlining(Ink, 7).Sides()) {
            // The lower wing goes first so that the upper one overlaps it. The body follows after
            // both sides and hides the seam at x = 0.
            side.Draw("M0 6 C50 0 84 20 70 56 C56 84 14 70 0 6 Z", Azure);
            side.Draw("M0 4 C14 -56 70 -92 104 -80 C112 -30 80 14 0 4 Z", 0x3DB1EE);
            side.Line("M8 -2 L84 -62 M8 -2 L84 -26 M8 14 L52 50", Azure.Darker(), 2.4);
            side.Line("M0 -26 Q6 -60 22 -72", Mist, 3);
        }
        butterfly.Fill(Oval(0, 8, 8, 42), Ink);
    }
    pen.Outlining(Scarlet.Darker(0.2), 14).Draw(Circle(226), Lime);
    // The ribs stop at 216, short of the rim's inner edge at 226 - 7 = 219.
    for (const Pen& rib : pen.Around(36)) rib.Line("M0 -100 V-216", Fern, 3);
    for (const Pen& petal : pen.Around(12, 20)) petal.Draw(Leaf(166, 70), White);
    // Petals stand 30 degrees apart, so a turn of 15 shows this ring between the petals of the one
    // below. The three rings reach 186, 136 and 84, and have to be drawn from large to small.
    for (const Pen& petal : pen.Turned(15).Around(12, 16)) petal.Draw(Leaf(120, 52), 0xF6BBCB);
    for (const Pen& petal : pen.Around(12, 10)) petal.Draw(Leaf(74, 32), 0xE86E96);
    // With a radius of 32 it covers the petals' feet, which start 20, 16 and 10 from the centre.
    pen.Draw(Foil(12, 32), Mango);
}

void Rosettes(const Pen& fur, Colour coat, double reach) {
    Dice dice(3);
    for (const Pen& cell : fur.Lattice(52, 36, 230, reach)) {
        // The small shift and the free turn break up the regular lattice, so that the spots do not
        // look printed.
        const Pen spot = cell.At(dice.Between(-5, 5), 0).Turned(dice.Between(0, 360));
        spot.Fill(Circle(10), coat.Darker(0.22));
        // Three arcs of 64 degrees at steps of 120 leave gaps of 56, less the stroke's ends, which
        // makes a broken ring.
        for (const Pen& blot : spot.Around(3)) blot.Line(Arc(12, -32, 32), Ink, 6);
    }
}

void RoundEye(const Pen& pen, double radius, Colour iris) {
    pen.Outlining(Ink, 3).Draw(Circle(radius), iris);
    pen.Fill(Circle(radius * 0.56), Ink);
    // The glint sits to the right of the pupil's centre. Callers that want it on the same side in
    // both eyes must shift the pen rather than mirror it.
    pen.Fill(Circle(radius * 0.25, -radius * 0.28, radius * 0.2), White);
}

void Jaguar(const Pen& pen, const Sitter& king) {
    const Colour coat = BySuit<Colour>(king.suit, 0xDDA24A, 0xEFB04A, 0xE99A36, 0x6A6270);
    const Colour bib = coat.Lighter(0.8);
    Robe(pen, coat, [&](const Pen& fur) {
        Rosettes(fur, coat, 320);
        fur.Draw(Oval(0, 220, 72, 150), bib);
    });
    // The half turn makes the fan of leaves hang from the neck as a collar.
    for (const Pen& leaf : pen.At(0, 60).Turned(180).Fan(9, 72, 30)) VeinedLeaf(leaf, 112, 40, king.robe);
    Badge(pen.At(0, 232), king.suit, 38);
    // Drawn before the ears and the head, which then hide the feathers' feet.
    for (const Pen& plume : pen.At(0, -30).Fan(7, 42, 30)) Feather(plume, 140, 38, king.lining, Mango);
    for (const Pen& side : pen.Sides()) {
        side.Draw(Circle(76, -66, 31), coat);
        side.Fill(Circle(76, -64, 17), Ink);
    }
    pen.Draw(Mirrored("M0 -78 C54 -78 92 -50 98 6 C102 56 60 96 0 104"), coat, [&](const Pen& fur) {
        for (const Pen& side : fur.Sides()) {
            // The spots are listed for one half of the face and mirrored by Sides. Only the first
            // names its type: the list takes its element type from that one and converts the rest.
            for (const QPointF spot : {QPointF(10, -42),
                                       {28, -46},
                                       {50, -42},
                                       {72, -28},
                                       {84, -4},
                                       {74, 18},
                                       {86, 34},
                                       {66, 44},
                                       {12, -24},
                                       {70, 64}}) {
                side.Fill(Oval(spot.x(), spot.y(), 6, 4.5), Ink);
            }
        }
    });
    pen.Draw(Oval(0, 84, 27, 22), bib);
    for (const Pen& side : pen.Sides()) {
        // The cheeks come after the chin so that they overlap its upper edge, and the nose later
        // covers the seam between them.
        side.Draw(Oval(24, 58, 29, 24), bib);
        side.Line("M34 56 L84 56 M34 64 L80 76", Ink, 1.8);
        const Shape eye = "M20 4 Q30 -22 60 -14 Q54 10 20 4 Z";
        side.Draw(eye, 0xD8DE6A, [](const Pen& iris) { iris.Fill(Circle(40, -7, 8), Ink); });
        side.Line("M20 4 Q14 18 16 34");
    }
    pen.Draw(Mirrored("M0 28 H17 Q24 34 0 52"), 0xB5564A);
    pen.Draw(Mirrored("M0 -118 L16 -92 36 -112 44 -86 64 -98 58 -60 Q30 -68 0 -68"), Gold);
    Jewel(pen.At(0, -86), 8, king.robe);
}

void Macaw(const Pen& pen, const Sitter& queen) {
    const Colour plumage = BySuit<Colour>(queen.suit, Fern, Mango, Scarlet, Azure);
    Robe(pen.Scaled(0.9, 1), plumage, [&](const Pen& breast) {
        for (const Pen& scale : breast.Lattice(36, 22, 120, 320)) scale.Line(Arc(17, 100, 260), plumage.Darker(), 2.4);
        for (const Pen& side : breast.Sides()) {
            // Counts down so that the lowest row is drawn first and each higher row laps over it
            // like roof tiles. Rows are 46 apart and quills 92 long, so about half of a covered
            // quill shows.
            for (int row = 2; row >= 0; --row) {
                const Colour colour = std::array{plumage.Darker(0.12), Colour(0xF6CF3F), queen.lining}.at(row);
                for (const Pen& quill : side.At(160, 116 + 46 * row).Row(32, 64))
                    quill.Turned(176).Draw(Petal(92, 36), colour);
            }
        }
    });
    const Shape head = "M-72 140 C-98 60 -100 -30 -56 -76 C-16 -116 52 -104 70 -52 L60 60 C62 90 70 116 76 140 "
                       "Q56 136 48 164 Q30 148 20 178 Q4 156 -10 180 Q-22 150 -40 168 Q-50 138 -72 140 Z";
    pen.Draw(head, plumage, [&](const Pen& neck) {
        for (const Pen& scale : neck.At(-50, 90).Lattice(30, 22, 30, 30))
            scale.Line(Arc(14, 110, 250), plumage.Darker(), 2.4);
    });
    pen.Draw("M62 -50 C20 -66 -22 -48 -22 -6 C-22 30 10 52 44 54 Z", White);
    pen.Line("M-8 6 Q14 14 36 6 M-2 20 Q16 28 36 22 M10 34 Q22 39 36 36", plumage.Darker(0.2), 2.4);
    // The lower beak comes before the upper one, which covers its root.
    pen.Draw("M48 10 C30 40 44 76 76 74 C92 70 102 56 104 40 Z", 0x2C2830);
    pen.Draw("M62 -54 C118 -60 150 -10 136 46 C132 62 122 76 110 84 C112 50 96 22 46 16 C44 -10 50 -36 62 -54 Z",
             0xF3E6C8);
    RoundEye(pen.At(16, -22), 15, 0xF6E27A);
    pen.Line("M4 -32 L-6 -41 M10 -37 L4 -48 M18 -38 L16 -49", Ink, 2.6);
    // Points and band share this tilted pen, so they stay aligned when the tiara is moved or
    // turned.
    const Pen tiara = pen.At(-10, -10).Turned(-10);
    for (const Pen& point : tiara.Fan(5, 30, 76)) {
        point.Draw(Leaf(72, 30), Gold);
        Jewel(point.At(0, -74), 7, White);
    }
    // The band covers 76.5 to 91.5 from the centre and so hides the feet of the points, which
    // start at 76.
    tiara.Cord(Arc(84, -35, 35), Gold, 15);
    Flower(pen.At(-74, -40), 5, 42, 0xF08CAE, Mango);
    Beads(pen, "M-72 124 Q0 226 74 124", 13, 7, White);
    Badge(pen.At(0, 222), queen.suit, 38);
}

void Tamarin(const Pen& pen, const Sitter& jack) {
    const Colour mane = BySuit<Colour>(jack.suit, 0x9A6238, 0xEE9A2E, 0xD9702A, 0x4A4048);
    const Colour muzzle = 0xF0D2B0;
    // The tail goes first, so that the robe drawn over it hides where it meets the body.
    pen.At(176, 60).Flipped().Cord(Spiral(44, 1.5).Turned(-100), mane, 21);
    pen.Cord("M219 66 Q214 150 170 200", mane, 21);
    Robe(pen.Scaled(0.84, 1), mane, [&](const Pen& fur) {
        fur.Draw(Oval(0, 250, 80, 120), muzzle);
        Garland(fur.Outlining(Ink, 2.4), "M130 130 L-100 300", 8, 52, jack.robe);
    });
    Badge(pen.At(0, 224), jack.suit, 38);
    for (const Pen& tuft : pen.At(0, 12).Around(20, 50)) tuft.Draw(Leaf(70, 46), mane);
    // Has no outline of its own and covers the inner part of the tufts. They reach 50 + 70 = 120,
    // so only the outer 32 units remain as a fringe.
    pen.Fill(Circle(0, 12, 88), mane);
    for (const Pen& side : pen.Sides()) side.Draw(Circle(78, 6, 21), muzzle);
    pen.Draw(Mirrored("M0 -34 C16 -60 66 -52 64 -6 C63 12 52 20 48 28 C62 62 36 88 0 88"), muzzle);
    // Shifts the pen instead of using Sides, which keeps both glints on the same side.
    for (const double x : {-27.0, 27.0}) RoundEye(pen.At(x, -8), 16, 0x9A5A26);
    for (const Pen& side : pen.Sides()) side.Line("M5 26 L10 21", Ink, 5);
    pen.Line("M-30 48 Q0 76 30 48");
    Feather(pen.At(20, -84).Turned(32), 124, 34, jack.lining, Mango);
    VeinedLeaf(pen.At(84, -62).Turned(-78), 190, 70, Fern);

    const Pen grip = LeftGrip(pen).At(8, 0);
    Staff(grip, 150, Wood);
    // The bunch hangs from just above the pole's top at -150. The leaves that follow cover the
    // place where the stalks meet.
    for (const Pen& banana : grip.At(0, -160).Turned(180).Fan(4, 44)) {
        banana.Draw("M-5 0 C-26 -30 -20 -70 6 -92 C16 -60 12 -30 5 0 Z", 0xF6CF3F);
    }
    for (const double angle : {-30.0, 20.0}) VeinedLeaf(grip.At(0, -156).Turned(angle), 84, 36, Lime);
    Fist(grip, muzzle, mane);
}

} // namespace

DeckDesign Amazonia() {
    // The initialisers have to keep the order in which DeckDesign declares its members. The corner
    // is not named here and so keeps its default.
    return {.id = "amazonia",
            .typeface = Typeface::Sans,
            .red = 0xBE2420,
            .black = 0x0F2119,
            .frame = 0x3C7A45,
            .ground = Mist,
            .band = Canopy.Darker(0.25),
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Emblem,
            .back = Back,
            .dresses = {{{Fern, Azure, 0x3A2A20, 0xD9A273},
                         {Lime, Scarlet, 0x3A2A20, 0xD9A273},
                         {Fern, Azure, 0x3A2A20, 0xD9A273},
                         {Lime, Fern, 0x3A2A20, 0xD9A273}}},
            .jack = Tamarin,
            .queen = Macaw,
            .king = Jaguar};
}

} // namespace burraco::artwork::decks
