/*
 * Builds two decks around a rose window, the second derived from the first. RosoneJumbo() fills a
 * DeckDesign with colours and drawing functions; RosoneClassico() takes that result and replaces
 * four fields, so changes to the others carry over. Both backs run through the same Back function
 * with a different Glazing. King, queen and jack share one plan: clothes, head, headgear, then an
 * object chosen by suit at the pen from LeftGrip, and last the fist over it.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"
#include "Decks/RoseWindow.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Crimson = 0xB5232F;
constexpr Colour Navy = 0x1F3A68;
constexpr Colour Pine = 0x22604F;
constexpr Colour Brass = 0xB38A3E;
constexpr Colour Parchment = 0xF3E6C4;

// The disc goes first because DrawRoseOpenings adds no background. The openings reach 88, which
// leaves a rim of 10 inside the radius of 98.
void Emblem(const Pen& pen, Colour colour, Colour ground) {
    pen.Fill(Circle(98), colour);
    DrawRoseOpenings(pen, ground);
}

void BandTile(const Pen& pen) {
    pen.Line(Foil(4, 17), Gold, 2.8);
    pen.Fill(Circle(3.5), Ivory);
    // The lozenges are centred on x = -24 and x = 24, so a neighbouring tile set 48 away puts its
    // own lozenge on the same spot.
    for (const Pen& side : pen.Sides()) side.At(24, 0).Fill(Lozenge(4, 8), Gold);
}

void Backdrop(const Pen& pen) {
    const Pen halo = pen.At(0, -14).Outlining(Parchment.Towards(Brass, 0.5), 2.6);
    halo.Draw(Circle(186), Parchment.Towards(Gold, 0.22));
    for (const Pen& bay : halo.Around(20)) {
        bay.Draw(Mirrored("M0 -60 H8 L22 -144 Q20 -166 0 -178"), Parchment.Lighter(0.45));
    }
}

void Back(const Pen& pen, const Glazing& glazing) {
    pen.Flood(glazing.ground);
    const Colour diaper = glazing.ground.Towards(glazing.tracery, 0.42);
    for (const Pen& cell : pen.Lattice(60, 30, 300, 474)) {
        cell.Line(Circle(30), diaper, 1.6);
        cell.Fill(Circle(2.6), diaper);
    }
    const Pen stone = pen.Outlining(glazing.tracery, 4);
    for (const Pen& quarter : stone.Quarters()) {
        // These offsets repeat the last two arguments of the lattice, so the disc is centred on a
        // corner of the patterned area, and the turn of -45 aims the lights along the diagonal.
        const Pen corner = quarter.At(300, 474);
        corner.Draw(Circle(128), glazing.ground);
        for (const Pen& light : corner.Outlining(glazing.tracery, 2.4).Turned(-45).Fan(4, 33, 30)) {
            light.Draw(Petal(86, 34), glazing.lancets);
        }
        corner.Draw(Circle(34), glazing.roundels);
    }
    for (const Pen& end : stone.Ends()) {
        // With a radius of 84 around y = -366, the inner edge lies 282 from the card's centre,
        // just outside the window's 280. Enlarging either one, or moving this inwards, makes them
        // overlap.
        const Pen oculus = end.At(0, -366);
        oculus.Draw(Circle(84), glazing.ground);
        oculus.Fill(Circle(73), glazing.tracery);
        DrawRoseOpenings(oculus.Scaled(0.78), glazing.lancets);
    }
    DrawRoseWindow(pen, glazing);
}

void Sword(const Pen& grip) {
    grip.Draw(Mirrored("M0 -372 L16 -336 V-44 H0"), Silver);
    grip.Line("M0 -330 V-56", Silver.Darker(0.4), 3);
    Staff(grip, 40, Wood);
    // The guard spans y = -60 to -32 and is drawn late to hide where the blade ends at y = -44 and
    // the hilt begins.
    grip.Draw(Mirrored("M0 -60 Q20 -48 46 -58 Q52 -44 44 -36 Q20 -32 0 -34"), Gold);
    Jewel(grip.At(0, -46), 7, Crimson);
}

// Shared by the king of Diamonds and the jack of Spades, so a change shows on both cards. The
// shaft is painted over the blade's inner edge, and the leaf-shaped point then covers the shaft's
// upper end.
void Axe(const Pen& grip) {
    grip.Draw("M0 -296 Q-28 -296 -48 -326 Q-78 -272 -48 -214 Q-28 -248 0 -248 L34 -272 Z", Silver);
    grip.Line("M-47 -306 Q-62 -272 -47 -234", Silver.Darker(0.4), 2.6);
    Staff(grip, 316, Wood);
    grip.At(0, -310).Draw(Leaf(66, 24), Silver);
    for (const double y : {-302.0, -242.0}) grip.At(0, y).Draw(Box(-11, -6, 11, 6, 4), Gold);
}

void Sceptre(const Pen& grip, Colour jewel) {
    Staff(grip, 250, Gold);
    for (const double y : {-70.0, -150.0, -230.0}) grip.Draw(Oval(0, y, 13, 8), Gold);
    const Pen lily = grip.At(0, -262);
    for (const Pen& side : lily.Sides())
        side.Draw("M2 0 C4 -40 30 -62 44 -44 C52 -30 42 -14 30 -18 C34 -30 18 -30 14 0 Z", Gold);
    lily.Draw(Leaf(88, 34), Gold);
    Jewel(lily.At(0, 4), 16, jewel);
}

void Orb(const Pen& grip, Colour colour) {
    Staff(grip, 220, Gold);
    const Pen orb = grip.At(0, -240);
    orb.At(0, -58).Draw(Foil(4, 25) + Circle(12), Gold);
    // The ball reaches down to y = -240 + 38 = -202 and so covers the top of the staff, which is
    // given a length of 220.
    orb.Draw(Circle(38), colour, [](const Pen& inside) { inside.Cord("M-40 0 Q0 14 40 0 M0 6 V-40", Gold, 12); });
}

void KingsCrown(const Pen& pen, const Sitter& king) {
    pen.Draw(Mirrored("M0 -158 C50 -158 76 -126 62 -70 H0"), king.robe);
    pen.Draw(Mirrored("M0 -168 Q8 -122 24 -112 Q40 -122 48 -156 Q52 -118 64 -108 Q80 -116 92 -144 L66 -60 H0"), Gold);
    for (const Pen& side : pen.Sides()) {
        side.Draw(Circle(48, -160, 8), White);
        side.Draw(Circle(93, -148, 8), White);
        Jewel(side.At(44, -96), 7, king.lining);
    }
    pen.At(0, -180).Draw(Foil(4, 19) + Circle(9), Gold);
    pen.At(0, -108).Draw(Lozenge(11, 17), king.robe);
    pen.Draw(Mirrored("M0 -80 Q40 -80 70 -68 L66 -40 Q36 -52 0 -52"), White);
    for (const Pen& spot : pen.Along("M-52 -53 Q0 -66 52 -53", 5)) spot.Fill(Petal(14, 8).Turned(180).At(0, -13), Ink);
}

void King(const Pen& pen, const Sitter& king) {
    Robe(pen, king.robe, [&](const Pen& cloth) {
        for (const Pen& cell : cloth.Lattice(46, 30, 230, 330)) cell.Fill(Foil(4, 9) + Circle(4), Gold);
        cloth.Draw(Box(-70, 90, 70, 420), king.lining);
        for (const Pen& side : cloth.Sides()) {
            side.Cord("M68 150 V420", Gold, 16);
            side.Draw("M24 90 C70 96 130 112 172 150 C150 196 110 214 70 206 C44 180 28 140 24 90 Z", White);
            // Five points on one side become ten tails once mirrored. They must follow the white
            // cape, which would otherwise cover them.
            for (const QPointF tail : {QPointF(84, 138), {122, 146}, {66, 172}, {102, 180}, {146, 160}}) {
                side.At(tail.x(), tail.y() - 8).Fill(Petal(20, 9).Turned(180), Ink);
            }
        }
    });
    Beads(pen, "M-58 178 Q0 240 58 178", 9, 7.5, Gold);
    Badge(pen.At(0, 232), king.suit, 40);
    BobbedHair(pen, king.hair);
    Face(pen, king, Look::Manly);
    Beard(pen, king.hair, BySuit(king.suit, BeardCut::Round, BeardCut::Pointed, BeardCut::Forked, BeardCut::Pointed));
    KingsCrown(pen, king);

    const Pen grip = LeftGrip(pen);
    // There is no default, so a suit without a case would leave the fist empty. The orb takes the
    // lining colour and the sceptre's jewel the robe colour, so both change with the sitter.
    switch (king.suit) {
        case Suit::Clubs: Orb(grip, king.lining); break;
        case Suit::Diamonds: Axe(grip); break;
        case Suit::Hearts: Sceptre(grip, king.robe); break;
        case Suit::Spades: Sword(grip); break;
    }
    Fist(grip, king.skin, king.lining);
}

void Tiara(const Pen& pen, const Sitter& queen) {
    // Lowering the centre to y = 40 lets a wide radius of 114 put the band's middle at y = -74
    // with a gentle curve. The band is 16 wide and covers 106 to 122, which hides the feet of the
    // points set at 108.
    const Pen arc = pen.At(0, 40);
    for (const Pen& point : arc.Fan(5, 25, 108)) {
        point.Draw(Leaf(62, 32), Gold);
        point.Outlining(Ink, 2.6).Draw(Circle(0, -66, 7), White);
        Jewel(point.At(0, -30), 5.5, queen.robe);
    }
    arc.Cord(Arc(114, -29, 29), Gold, 16);
    Beads(arc, Arc(114, -26, 26), 9, 3.6, White);
}

void Queen(const Pen& pen, const Sitter& queen) {
    // The veil comes first so that it stays behind the robe, hair and face. Its edge is written
    // twice, here and in the cord below; both need the same points or the trim leaves the edge.
    pen.Draw(Mirrored("M0 -100 C70 -100 104 -56 112 0 C118 50 134 100 160 150 H0"), queen.lining, [](const Pen& veil) {
        for (const Pen& side : veil.Sides())
            side.Cord("M0 -100 C70 -100 104 -56 112 0 C118 50 134 100 160 150", Gold, 24);
    });
    Robe(pen.Scaled(0.93, 1), queen.robe, [&](const Pen& cloth) {
        for (const Pen& side : cloth.Sides()) {
            for (const Pen& slash : side.At(96, 290).Turned(24).Fan(4, 22, 60)) slash.Fill(Leaf(104, 13), Gold);
        }
        cloth.Draw(Mirrored("M0 140 H96 L52 400 H0"), queen.lining, [](const Pen& bodice) {
            for (const Pen& cell : bodice.Lattice(32, 20, 100, 320)) cell.Line(Lozenge(16, 20), Gold, 1.8);
        });
        for (const Pen& side : cloth.Sides()) side.Cord("M98 130 L52 400", Gold, 15);
    });
    LongHair(pen, queen.hair);
    LowNeck(pen, queen.skin, White);
    Beads(pen, "M-33 104 Q0 160 33 104", 9, 5, White);
    Badge(pen.At(0, 224), queen.suit, 38);
    Face(pen, queen, Look::Womanly);
    PartedHair(pen, queen.hair);
    for (const Pen& side : pen.Sides()) Jewel(side.At(61, 36), 7, Gold);
    Tiara(pen, queen);

    const Pen grip = LeftGrip(pen);
    const Pen bloom = grip.At(0, -196);
    Stem(grip, 190);
    switch (queen.suit) {
        case Suit::Clubs: Flower(bloom, 12, 48, White); break;
        case Suit::Diamonds: Flower(bloom, 6, 48, Gold, Crimson); break;
        case Suit::Hearts: Rose(bloom, 48, Crimson); break;
        case Suit::Spades:
            // The three leaves turn about one point 26 below the bloom's origin, at y = -170 from
            // the grip. The upright leaf is last in the list so that it lies on top.
            for (const double angle : {-38.0, 38.0, 0.0}) bloom.At(0, 26).Turned(angle).Draw(Leaf(82, 40), White);
            break;
    }
    Fist(grip, queen.skin, queen.lining);
}

void FeatheredCap(const Pen& pen, const Sitter& jack) {
    // The plume goes first so that the cap covers its root. It keeps the level pen, while the band
    // and the jewel use the cap's pen and tilt with it by 7 degrees.
    Plume(pen.At(40, -72).Turned(36).Scaled(0.92), White);
    const Pen cap = pen.Turned(-7);
    cap.Draw("M-64 -56 C-118 -66 -108 -128 -30 -138 C30 -146 102 -122 92 -84 C88 -68 76 -60 64 -56 Z", jack.robe,
             [&](const Pen& cloth) {
                 for (const Pen& slash : cloth.At(0, 10).Fan(5, 40, 86)) slash.Fill(Leaf(62, 13), jack.lining);
             });
    cap.Draw(Mirrored("M0 -76 Q42 -76 70 -62 L66 -38 Q36 -52 0 -52"), Gold);
    Jewel(cap.At(44, -60), 11, jack.lining);
}

void Jack(const Pen& pen, const Sitter& jack) {
    Robe(pen.Scaled(0.96, 1), jack.lining, [&](const Pen& cloth) {
        for (const Pen& stripe : cloth.Row(34, 230)) stripe.Line("M0 100 V400", Gold, 9);
        cloth.Draw(Mirrored("M0 90 H128 C104 180 100 260 108 400 H0"), jack.robe);
        for (const Pen& side : cloth.Sides()) side.Cord("M130 122 C106 180 100 260 108 400", Gold, 17);
        Beads(cloth, "M0 156 V290", 6, 6.5, Gold);
        cloth.Cord("M104 124 L-90 310", White, 34);
        // The studs must walk the same path as the white strap above to stay centred on it, so
        // alter both strings together.
        for (const Pen& stud : cloth.Along("M104 124 L-90 310", 11)) stud.Fill(Lozenge(9, 7), jack.robe);
    });
    Badge(pen.At(2, 222), jack.suit, 38);
    Neck(pen, jack.skin);
    for (const Pen& side : pen.Sides()) side.Draw("M0 132 L32 92 Q58 102 76 122 L40 160 Z", White);
    BobbedHair(pen.At(0, -14).Scaled(0.94, 0.86), jack.hair);
    Face(pen, jack, Look::Manly);
    // Hair goes on in two parts: the bobbed one before the face, to lie behind it, and this one
    // after, to lie over the brow.
    CroppedHair(pen.At(0, 4), jack.hair);
    FeatheredCap(pen, jack);

    const Pen grip = LeftGrip(pen);
    switch (jack.suit) {
        case Suit::Clubs:
            Staff(grip, 290, Wood);
            grip.At(0, -280).Draw(Leaf(104, 42), Silver);
            grip.Draw(Mirrored("M0 -286 H8 L20 -236 H0"), Crimson);
            break;
        case Suit::Diamonds:
            // The banner's straight edge lies at x = 0 and is drawn before the staff, so the pole
            // covers it. The pip sits at x = -31, the middle of the banner's 62 units.
            grip.Draw("M0 -330 H-62 V-190 L-31 -216 0 -190 Z", Crimson);
            grip.At(-31, -272).Fill(Pip(Suit::Diamonds, 52), White);
            Staff(grip, 340, Wood);
            Jewel(grip.At(0, -348), 13, Gold);
            break;
        case Suit::Hearts:
            Garland(grip.Outlining(Ink, 2.6), "M0 -60 Q-14 -170 0 -270", 6, 60, Foliage);
            // The stalk ends at y = -60, where the garland begins, and carries it down through the
            // hand.
            grip.Cord("M0 60 V-60", Wood, 9);
            break;
        case Suit::Spades: Axe(grip); break;
    }
    Fist(grip, jack.skin, jack.robe);
}

} // namespace

DeckDesign RosoneJumbo() {
    return {.id = "rosone-jumbo",
            .frame = Brass,
            .ground = Parchment,
            .band = 0x6E1524,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Emblem,
            .back =
                [](const Pen& pen) {
                    // Back needs a second argument, which this lambda supplies. The four values
                    // fill Glazing by position: tracery, ground, lancets, roundels.
                    Back(pen, {0xEBCB85, 0x7C1828, 0x1E3563, 0xC23A3A});
                },
            .dresses = {{{Pine, Navy, 0x6B4226},
                         {0xD0562B, Navy, 0xB5652E},
                         {Crimson, Navy, 0xE9C46F},
                         {Navy, Crimson, 0x3A3038}}},
            .jack = Jack,
            .queen = Queen,
            .king = King};
}

DeckDesign RosoneClassico() {
    // The id has to be replaced, otherwise both decks would carry the same one. The figures,
    // dresses, emblem and backdrop stay as RosoneJumbo() set them.
    DeckDesign deck = RosoneJumbo();
    deck.id = "rosone-classico";
    deck.indexSize = IndexSize::Traditional;
    deck.band = 0x172B52;
    deck.back = [](const Pen& pen) { Back(pen, {0xEBD7A6, 0x1A315E, 0x9A2233, 0x3B69A8}); };
    return deck;
}

} // namespace burraco::artwork::decks
