/*
 * Supplies the Egitto deck, from band tile and wall of signs to three court figures. AnkhSign
 * gives one shape to the emblem, the backdrop, the back and the jack's staff, and Collared paints
 * shoulders, collar and badge for all three figures. It has to run before headcloth, neck and
 * face, because those overlap the chest. King and queen split their headdress into a part behind
 * the face and a part in front of it, while the jack has a head drawn in profile.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Lapis = 0x1C3F8F;
constexpr Colour Faience = 0x2AA6A0;
constexpr Colour Carnelian = 0xC2432B;
constexpr Colour Papyrus = 0xF0DDAE;
constexpr Colour Kohl = 0x23202C;

Shape AnkhSign() {
    // The loop is a petal with a smaller one cut out, and the arms and stem are joined to it
    // below. The result is a single shape that callers can scale, fill or outline in one call.
    const Shape loop = Petal(96, 74) - Petal(62, 38).At(0, -18);
    return (loop + Mirrored("M0 -14 L62 -22 V10 L9 4 18 96 H0")).At(0, -2);
}

// The unnamed last parameter keeps the signature in line with the emblems of the other decks. No
// ground colour is needed, since the opening in the loop is left unpainted.
void Ankh(const Pen& pen, Colour colour, Colour) {
    pen.Fill(AnkhSign(), colour);
}

void BandTile(const Pen& pen) {
    for (const Pen& petal : pen.At(0, 18).Fan(3, 34)) petal.Fill(Leaf(36, 12), Gold);
    for (const Pen& side : pen.Sides()) side.Fill(Circle(24, 10, 5.5), Faience);
}

/// Columns of signs on the wall, and the sun's disc.
void Backdrop(const Pen& pen) {
    const Colour carved = Papyrus.Towards(Wood, 0.36);
    const std::array<Shape, 5> signs = {AnkhSign().Scaled(0.2), "M-18 0 L-12 -7 -6 0 0 -7 6 0 12 -7 18 0",
                                        Shape("M-18 0 Q0 -16 18 0 Q0 14 -18 0 Z") - Circle(4), Leaf(38, 13).At(0, 19),
                                        "M-15 8 C-15 -14 15 -14 15 8 Z"};
    for (std::size_t index = 0; const Pen& column : pen.Row(60, 280)) {
        column.Line("M30 -240 V300", carved, 2);
        // Stepping by 3 through five signs reaches them all, in the order 0, 3, 1, 4, 2, because 3
        // and 5 have no common factor.
        for (int row = -4; row <= 5; ++row)
            column.At(0, row * 48).Line(signs.at(index++ * 3 % signs.size()), carved, 2.8);
        // Ten rows are two full rounds of the five signs, so without this the columns would be
        // identical. With it the second column starts at index 12, which selects sign 36 % 5 = 1.
        index += 2;
    }
    pen.Outlining(Gold, 6).Draw(Circle(0, -20, 150), Papyrus.Towards(Carnelian, 0.3));
}

void Wings(const Pen& pen) {
    for (const Pen& side : pen.Outlining(Kohl, 2.6).Sides()) {
        // Long layers come first so the shorter ones leave their tips showing. For quill 0 the
        // lengths are 262, about 189 and about 115.
        for (const auto& [length, colour] :
             {std::pair(1.0, Gold), std::pair(0.72, Faience), std::pair(0.44, Carnelian)}) {
            // Quills are laid from the shortest, 262 - 147 = 115 at 144 degrees, to the longest at
            // 88 degrees, which ends up on top.
            for (int quill = 7; quill >= 0; --quill) {
                side.At(20, -16).Turned(88 + 8 * quill).Draw(Petal((262 - 21 * quill) * length, 30), colour);
            }
        }
    }
    pen.Outlining(Gold, 8).Draw(Circle(42), Carnelian);
}

void Back(const Pen& pen) {
    pen.Flood(Lapis);
    for (const Pen& cell : pen.Lattice(60, 40, 300, 474)) cell.Fill(Star(4, 9, 3), Gold.Towards(Lapis, 0.4));
    for (const Pen& end : pen.Ends()) {
        Wings(end.At(0, -404));
        for (const Pen& side : end.Sides()) side.At(228, -232).Scaled(0.56).Draw(AnkhSign(), Gold);
    }
    pen.Outlining(Gold, 8).Draw(Circle(232), Kohl);
    for (const Pen& lotus : pen.Outlining(Kohl, 2.4).Around(10, 118)) {
        for (const Pen& petal : lotus.Fan(4, 27)) petal.Draw(Leaf(92, 24), Faience);
        for (const Pen& petal : lotus.Fan(3, 26)) petal.Draw(Leaf(102, 22), Ivory);
        lotus.Fill(Oval(0, -8, 17, 14), Gold);
    }
    // Ten lotuses stand 36 degrees apart, so turning by half of that puts a bud between
    // neighbours.
    for (const Pen& bud : pen.Turned(18).Around(10, 140)) bud.Fill(Circle(9), Carnelian);
    pen.Outlining(Gold, 7).Draw(Circle(112), Carnelian);
    pen.Fill(Star(24, 102, 66), Gold);
    pen.Outlining(Kohl, 4).Draw(Circle(48), Lapis);
}

/// Bare shoulders under a broad collar of beads.
void Collared(const Pen& pen, const Sitter& sitter, Colour body) {
    Robe(pen, body, [&](const Pen& chest) {
        const Pen collar = chest.At(0, 84).Scaled(1, 0.94);
        for (const Pen& drop : collar.Turned(180).Fan(21, 84, 136)) drop.Outlining(Ink, 2.4).Draw(Petal(42, 21), Gold);
        // The radius runs 148, 123, 98, 73 as the colours change. Painting from the largest disc
        // down leaves bands 25 wide, and the first disc also covers the roots of the hanging
        // drops.
        for (double radius = 148; const Colour ring : {sitter.robe, Gold, sitter.lining, Gold}) {
            collar.Draw(Circle(radius), ring);
            radius -= 25;
        }
        for (const Pen& bead : collar.Turned(180).Fan(19, 80, 136)) bead.Line("M0 -10 V10", Gold, 2.6);
    });
    Badge(pen.At(0, 234), sitter.suit, 36);
}

void LinedEyes(const Pen& pen) {
    // The shift of 6 comes before Sides(), so both strokes move right instead of apart: they run
    // from x 44 to 58 and from -32 to -46.
    for (const Pen& side : pen.At(6, 0).Sides()) side.Line("M38 -3 L52 -2", Ink, 4.4);
}

void Cobra(const Pen& pen) {
    pen.Outlining(Ink, 2.8).Draw(Mirrored("M0 -46 C16 -46 18 -22 6 0 V10 H0"), Gold);
    pen.Fill(Oval(0, -26, 5, 11), Carnelian);
}

void Pharaoh(const Pen& pen, const Sitter& king) {
    Collared(pen, king, king.skin);
    const auto striped = [&](const Pen& cloth) { Stripes(cloth.Turned(90), 15, {Gold, king.robe}); };
    // The headcloth is painted in three steps: this back part before the neck, the lappets after
    // it, and the front part after the face so that it covers the forehead.
    pen.Draw(Mirrored("M0 -126 C40 -126 74 -112 92 -76 C112 -30 130 30 134 76 L92 112 H0"), Gold, striped);
    Neck(pen, king.skin);
    for (const Pen& side : pen.Sides()) side.Draw("M52 50 L94 70 V186 Q72 198 50 186 Z", Gold, striped);
    Face(pen, king, Look::Manly);
    LinedEyes(pen);
    pen.Draw(Mirrored("M0 -126 C46 -126 70 -90 64 -34 Q36 -46 0 -46"), Gold, [&](const Pen& cloth) {
        Stripes(cloth, 15, {Gold, king.robe});
    });
    pen.Cord("M-60 -38 Q0 -56 60 -38", Gold, 16);
    Cobra(pen.At(0, -62).Scaled(1.25));
    pen.Draw(Mirrored("M0 80 H12 L18 150 H0"), Kohl.Lighter(0.1), [](const Pen& plait) {
        for (const double y : {96.0, 112.0, 128.0}) plait.At(0, y).Line("M-20 0 L0 8 20 0", Gold, 2.6);
    });
    const Pen grip = LeftGrip(pen).At(-8, 0);
    const Shape crook = "M0 110 V-200 C0 -224 22 -236 22 -268 C22 -316 -46 -316 -46 -268 V-246";
    grip.Cord(crook, Gold, 17);
    for (const Pen& ring : grip.Along(crook, 17)) ring.Fill(Box(-6, -6.5, 6, 6.5), king.robe);
    Fist(grip, king.skin, Gold);
}

void Isis(const Pen& pen, const Sitter& queen) {
    Collared(pen.Scaled(0.9, 1), queen, White);
    // This pattern serves both parts of the wig. The cord at y 136 matters only for the back one,
    // which reaches 146; the fringe ends at -36.
    const auto braided = [&](const Pen& wig) {
        for (const Pen& braid : wig.Row(13, 110)) braid.Line("M0 -100 V170", queen.hair.Lighter(0.25), 2);
        wig.Cord("M-120 136 H120", Gold, 20);
    };
    pen.Draw(Mirrored("M0 -92 C60 -92 88 -56 92 0 L100 146 H44 V60 H0"), queen.hair, braided);
    Neck(pen, queen.skin);
    Face(pen, queen, Look::Womanly);
    LinedEyes(pen);
    pen.Draw(Mirrored("M0 -90 C48 -90 68 -66 64 -36 H0"), queen.hair, braided);
    for (const Pen& side : pen.Sides()) {
        // Feathers go from the shortest, 128 - 48 = 80, to the longest, which therefore lies on
        // top. Odd ones take the lining colour.
        for (int quill = 3; quill >= 0; --quill) {
            side.At(58, -62)
                .Turned(176 - 8 * quill)
                .Outlining(Ink, 2.4)
                .Draw(Petal(128 - 16 * quill, 17), quill % 2 == 0 ? Gold : queen.lining);
        }
        side.Draw("M0 -96 C66 -96 76 -150 56 -198 C62 -150 44 -114 0 -112 Z", Ivory);
    }
    pen.Draw(Circle(0, -152, 38), Carnelian);
    pen.Draw(Box(-28, -108, 28, -84, 4), Gold);
    pen.Cord("M-66 -54 Q0 -80 66 -54", Gold, 16);
    Cobra(pen.At(0, -62));
    const Pen grip = LeftGrip(pen);
    grip.Cord("M0 110 V-180", Foliage, 10);
    for (const Pen& petal : grip.At(0, -172).Fan(4, 30)) petal.Draw(Leaf(84, 26), Faience);
    for (const Pen& petal : grip.At(0, -172).Fan(3, 34)) petal.Draw(Leaf(92, 26), White);
    Fist(grip, queen.skin, Gold);
}

void Anubis(const Pen& pen, const Sitter& jack) {
    const Colour coat = Kohl.Lighter(0.1);
    Collared(pen.Scaled(0.95, 1), jack, jack.skin);
    const auto striped = [&](const Pen& cloth) { Stripes(cloth, 13, {jack.robe, Gold}); };
    pen.Draw(Mirrored("M0 -70 C60 -70 90 -30 92 30 V170 H46 V110 H0"), jack.robe, striped);
    pen.Draw(Box(-44, 30, 44, 128, 24), coat);
    // The turn follows from x: 20 gives 5 degrees and -30 gives -7.5, so the ears lean apart. They
    // come before the head, which covers their roots.
    for (const double x : {20.0, -30.0}) {
        const Pen ear = pen.At(x, -46).Turned(x * 0.25);
        ear.Draw(Leaf(152, 58), coat);
        ear.At(0, -26).Fill(Leaf(100, 26), Gold);
    }
    // The muzzle reaches x 148 on one side only and there is a single eye, so this head is drawn
    // by hand instead of through Face and LinedEyes.
    pen.Draw("M-58 0 C-62 -50 -30 -74 8 -72 C40 -70 54 -46 66 -26 C90 -8 124 2 148 12 C156 24 148 40 134 44 "
             "C100 52 70 66 30 76 C-20 84 -54 54 -58 0 Z",
             coat);
    pen.Fill(Oval(144, 18, 11, 9), Ink);
    pen.Line("M136 36 Q84 36 46 48", Gold, 2.6);
    const Pen eye = pen.At(22, -18);
    eye.Outlining(Gold, 4).Draw("M-20 -2 Q0 -18 22 4 Q0 12 -20 -2 Z", White);
    eye.Fill(Circle(3, -2, 7), Ink);
    eye.Line("M-20 -2 L-44 -4 M-34 -18 Q0 -34 22 -12", Gold, 4);
    const Pen grip = LeftGrip(pen);
    Staff(grip, 120, Gold);
    grip.At(0, -176).Scaled(0.86).Draw(AnkhSign(), Gold);
    Fist(grip, jack.skin, Gold);
}

} // namespace

DeckDesign Egitto() {
    return {.id = "egitto",
            .red = 0xB52A1E,
            .black = 0x14172B,
            .corner = Corner::Cut,
            .frame = 0xB0802C,
            .ground = Papyrus,
            .band = 0x16295F,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Ankh,
            .back = Back,
            .dresses = {{{0x1C7D6E, Carnelian, Kohl, 0xD29A62},
                         {Carnelian, Faience, Kohl, 0xDDA870},
                         {Lapis, Carnelian, Kohl, 0xD29A62},
                         {0x262A48, Faience, Kohl, 0xC68A55}}},
            .jack = Anubis,
            .queen = Isis,
            .king = Pharaoh};
}

} // namespace burraco::artwork::decks
