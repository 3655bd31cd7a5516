/*
 * Paints the Nebula deck: a planet emblem, a starry backdrop, a card back with spiral arms, and
 * three alien court figures. Planet and Stars serve both backdrop and back, and Spacesuit dresses
 * all three figures before their heads are drawn, so the heads lie over it. Layering follows call
 * order, and translucent discs laid under a jewel or star make it glow. Star positions come from a
 * Dice made anew in each call, not from shared state.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"
#include "Drawing/Noise.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Void = 0x15113A;
constexpr Colour Violet = 0x5A35A8;
constexpr Colour Magenta = 0xD83C94;
constexpr Colour Plasma = 0x53E0D8;
constexpr Colour Starlight = 0xF3EEFF;

void Planet(const Pen& pen, Colour colour, Colour ground) {
    const Pen tilted = pen.Turned(-22);
    const Shape ring = Oval(0, 0, 98, 28);
    // The ring is drawn whole, then partly hidden by the planet, and its front half is drawn again
    // on top.
    tilted.Line(ring, colour, 9);
    // A disc of the ground colour, 6 units larger than the planet, makes a gap between it and the
    // ring, so ground has to match what lies behind.
    tilted.Fill(Circle(62), ground);
    tilted.Fill(Circle(56), colour);
    // This narrow clip keeps the ground-coloured stroke close to the planet. Being 20 wide under a
    // ring of 9, the stroke leaves a gap of 5.5 on either side. The ring itself needs the wider
    // clip below, because it reaches 98 plus half its stroke.
    const Pen front = tilted.Inside(Box(-70, 0, 70, 60));
    front.Line(ring, ground, 20);
    tilted.Inside(Box(-110, 0, 110, 60)).Line(ring, colour, 9);
}

void BandTile(const Pen& pen) {
    pen.Fill(Star(4, 17, 4.5), Plasma);
    for (const Pen& side : pen.Sides()) side.Fill(Circle(24, 0, 4), Magenta);
}

void Stars(const Pen& pen, int count) {
    Dice dice(5);
    for (int star = 0; star < count; ++star) {
        // x is read in its own statement because C++ does not fix the order in which function
        // arguments are evaluated. With two Between calls inside one At, the layout could differ
        // between compilers.
        const double x = dice.Between(-300, 300);
        const Pen place = pen.At(x, dice.Between(-474, 0));
        const double size = dice.Between(1.2, 3.2);
        place.Fill(star % 6 == 0 ? Star(4, size * 5, size) : Circle(size), Starlight);
    }
}

void Backdrop(const Pen& pen) {
    pen.Flood(Void.Towards(Violet, 0.3));
    for (const double radius : {230.0, 190.0, 150.0})
        pen.Fill(Circle(radius), Violet.Towards(Magenta, 0.3).Faded(0.36));
    Stars(pen.At(0, 240), 90);
    pen.Line(Oval(0, 0, 250, 80).Turned(-24), Plasma.Faded(0.7), 2.6);
    Planet(pen.At(178, -150).Scaled(0.42), Gold, Void.Towards(Violet, 0.4));
}

void Back(const Pen& pen) {
    pen.Flood(Void);
    for (const Pen& end : pen.Ends()) {
        for (const auto& [turn, colour] : {std::pair(0.0, Magenta), std::pair(90.0, Violet.Lighter(0.15))}) {
            for (const double width : {1.0, 0.66, 0.33}) {
                QPainterPath arm = Spiral(520, 1.05).Path();
                // The arm is closed by following one spiral and coming back along its turned copy.
                // Without toReversed() the link would run from the end of one spiral to the start
                // of the other. The turns are 52, about 34 and about 17 degrees from one shared
                // edge, so the colour builds up there.
                arm.connectPath(Spiral(520, 1.05).Turned(52 * width).Path().toReversed());
                end.Scaled(0.8, 1.05).Turned(turn).Fill(arm, colour.Faded(0.3));
            }
        }
    }
    // Stars covers only y -474 to 0, so Ends() fills the other half with the same pattern turned
    // round.
    for (const Pen& end : pen.Ends()) Stars(end, 110);
    // An oval looks the same after half a turn, so -30, 30 and 90 space the three orbits evenly,
    // 60 degrees apart.
    for (const double turn : {-30.0, 30.0, 90.0}) pen.Line(Oval(0, 0, 104, 280).Turned(turn), Plasma, 3);
    for (const Pen& end : pen.Ends()) {
        Planet(end.At(-170, -366).Scaled(0.9), Gold, Void);
        Jewel(end.Turned(30).At(0, -280), 22, Magenta);
        Jewel(end.Turned(90).At(0, -268), 14, Plasma);
    }
    for (const double radius : {104.0, 84.0, 64.0}) pen.Fill(Circle(radius), Plasma.Faded(0.3));
    pen.Turned(45).Fill(Star(4, 84, 20), Plasma);
    pen.Fill(Star(4, 150, 26), Starlight);
}

void Spacesuit(const Pen& pen, const Sitter& alien) {
    Robe(pen, alien.robe, [&](const Pen& cloth) {
        cloth.Draw(Mirrored("M0 90 H96 L40 400 H0"), alien.lining);
        for (const Pen& side : cloth.Sides()) {
            side.Cord("M98 110 L44 400", Silver, 12);
            side.Line("M130 150 L118 220 150 250 V300", Plasma, 4);
            side.Fill(Circle(130, 150, 7), Plasma);
        }
    });
    Badge(pen.At(0, 226), alien.suit, 38);
}

void DarkEye(const Pen& pen) {
    pen.Draw("M-24 10 C-22 -14 4 -24 28 -20 C28 6 4 20 -24 10 Z", Ink);
    pen.Fill(Oval(8, -9, 7, 4.5), Starlight);
    pen.Fill(Circle(-8, 4, 2.4), Plasma);
}

void Antenna(const Pen& pen, Colour stalk, Colour bulb) {
    pen.Cord("M30 -60 C36 -110 50 -140 78 -152", stalk, 12);
    pen.Fill(Circle(82, -154, 27), bulb.Faded(0.35));
    Jewel(pen.At(82, -154), 16, bulb);
}

void Overlord(const Pen& pen, const Sitter& king) {
    pen.Draw(Mirrored("M0 130 H70 L160 -30 Q110 -20 84 10 H0"), king.lining);
    Spacesuit(pen, king);
    for (const Pen& side : pen.Sides()) side.Draw("M84 128 Q150 96 224 104 Q214 170 176 196 Q150 146 84 128 Z", Gold);
    for (const Pen& side : pen.Sides()) {
        // The tentacles start at y 40 and 56 while the head reaches down to about 82, so drawing
        // the head later hides their roots.
        side.Cord("M44 40 C70 90 40 120 64 146 C78 160 94 146 84 134", king.skin, 22);
        side.Cord("M16 56 C28 100 8 130 24 166 C32 182 50 176 46 162", king.skin, 24);
    }
    pen.Draw(Mirrored("M0 -122 C62 -122 94 -80 88 -30 C84 10 62 30 56 62 Q30 84 0 82"), king.skin,
             [&](const Pen& brow) {
                 for (const Pen& spot : brow.At(0, -10).Fan(7, 62, 84)) spot.Fill(Circle(7), king.skin.Darker(0.25));
             });
    for (const Pen& side : pen.Sides()) DarkEye(side.At(38, 8));
    pen.Draw(Oval(0, -42, 19, 15), Starlight);
    pen.Fill(Oval(0, -42, 6, 12), Magenta.Darker());
    pen.Line("M-20 58 Q0 48 20 58");
    for (const Pen& shard : pen.At(0, -20).Fan(5, 36, 96)) shard.Draw("M0 -82 L15 -24 0 4 -15 -24 Z", Plasma);
    // The band is 18 wide on radius 102 and so spans 93 to 111, which covers the feet of the
    // shards placed at radius 96.
    pen.At(0, -20).Cord(Arc(102, -44, 44), Gold, 18);
}

void Empress(const Pen& pen, const Sitter& queen) {
    for (const Pen& side : pen.Sides()) {
        // The outermost strand comes first, so the inner ones overlap it. The offset also lowers
        // it: 36 gives 14.4, 18 gives 7.2.
        for (const double x : {36.0, 18.0, 0.0}) {
            side.At(x, x * 0.4).Cord("M30 -70 C90 -60 56 20 80 60 C100 96 70 120 84 150", queen.hair, 21);
        }
    }
    Spacesuit(pen.Scaled(0.88, 1), queen);
    pen.Draw(Box(-19, 60, 19, 130), queen.skin);
    for (const double y : {124.0, 110.0, 96.0}) pen.Cord(Shape("M-24 0 Q0 12 24 0").At(0, y), Gold, 13);
    pen.Cord(Oval(0, -128, 104, 22), Gold, 10);
    pen.Draw(Mirrored("M0 -108 C48 -108 72 -70 68 -24 C64 24 30 72 0 88"), queen.skin);
    for (const Pen& side : pen.Sides()) {
        DarkEye(side.At(32, 0));
        side.Line("M58 -20 L70 -30 M50 -21 L58 -34", Ink, 3);
        for (const Pen& freckle : side.Along("M20 30 L42 22", 3)) freckle.Fill(Circle(2.6), Starlight);
    }
    pen.Outlining(Ink, 2.4).Draw("M-13 54 Q-6 46 0 50 Q6 46 13 54 Q0 68 -13 54 Z", Magenta);
    pen.Draw(Mirrored("M0 -112 C40 -112 66 -86 70 -46 Q30 -76 0 -44"), Gold);
    pen.At(0, -150).Draw(Star(4, 50, 14), Starlight);
    Jewel(pen.At(0, -74), 12, Magenta);
    const Pen grip = LeftGrip(pen);
    Staff(grip, 170, Silver);
    grip.Fill(Circle(0, -200, 52), Plasma.Faded(0.3));
    grip.At(0, -200).Draw(Circle(44) - Circle(0, -16, 36), Gold);
    // The cut in the crescent is centred at y -216 with radius 36, so a jewel of 21 at -212 fits
    // into the hollow.
    Jewel(grip.At(0, -212), 21, Plasma);
    Fist(grip, queen.skin, queen.robe);
}

void Cadet(const Pen& pen, const Sitter& jack) {
    Spacesuit(pen.Scaled(0.93, 1), jack);
    // The helmet takes two passes: tinted glass behind the head here, then the rim and a glint
    // over the face further down.
    pen.Fill(Circle(0, 4, 114), Plasma.Faded(0.25));
    for (const Pen& side : pen.Sides()) {
        Antenna(side, jack.skin, Gold);
        side.At(60, 14).Turned(64).Draw(Leaf(52, 32), jack.skin);
    }
    pen.Draw(Box(-22, 60, 22, 116), jack.skin);
    pen.Draw(Oval(0, 6, 72, 76), jack.skin);
    pen.Draw(Circle(0, -14, 33), Starlight);
    pen.Draw(Circle(5, -14, 19), jack.lining);
    pen.Fill(Circle(5, -14, 10), Ink);
    pen.Fill(Circle(11, -21, 5), Starlight);
    pen.Draw("M-34 36 Q0 48 34 36 Q24 68 0 68 Q-24 68 -34 36 Z", Void, [](const Pen& mouth) {
        for (const Pen& side : mouth.Sides()) side.Fill(Box(2, 36, 14, 52, 3), Starlight);
    });
    pen.Line(Circle(0, 4, 114), Starlight, 4.5);
    pen.At(0, 4).Line(Arc(98, 28, 66), Starlight, 8);
    // The collar spans y 98 to 128 and hides the bottom of the helmet rim at 118, so it has to
    // come after the rim.
    pen.Draw(Box(-74, 98, 74, 128, 14), Silver);
    Beads(pen, "M-44 113 H44", 4, 6, Magenta);

    const Pen grip = LeftGrip(pen).At(-8, 0);
    grip.Cord("M0 50 V-170", Silver, 14);
    grip.Draw(Oval(0, -72, 28, 48), jack.lining);
    // The rings lie at y -126, -144 and -162 with half widths 26, 21 and 16, so the barrel tapers
    // towards its tip.
    for (const double ring : {0.0, 1.0, 2.0}) grip.Draw(Oval(0, -126 - 18 * ring, 26 - 5 * ring, 6), Gold);
    Jewel(grip.At(0, -186), 12, Plasma);
    Fist(grip, jack.skin, jack.robe);
}

} // namespace

DeckDesign Nebula() {
    return {.id = "nebula",
            .typeface = Typeface::Sans,
            .red = 0xC2153A,
            .black = Void,
            .corner = Corner::Cut,
            .frame = 0x7A58C8,
            .ground = 0xE4DCF6,
            .band = 0x241A5E,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Planet,
            .back = Back,
            .dresses = {{{0x1E8F86, Violet, 0xB9F07A, 0x8FD86A},
                         {0xE8792E, Violet, 0xF6D56A, 0xF6B78A},
                         {0xC42A62, 0x35267A, 0xF6A6D6, 0xEBCFF6},
                         {0x3358C4, Magenta, 0xB0C4FF, 0x7FD6E8}}},
            .jack = Cadet,
            .queen = Empress,
            .king = Overlord};
}

} // namespace burraco::artwork::decks
