/*
 * Paints a sun emblem, a stepped band tile, a river backdrop, a scrollwork card back and three
 * court figures, and hands them over as the fields of one DeckDesign. Sun and BandTile serve
 * twice: Sun also appears in the backdrop and the back, and BandTile also decorates the king's
 * poncho. The order of calls decides what lies in front, so in the figures the fist comes last and
 * closes over the held object. The jack alone replaces the skin colour it is given.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Night = 0x1C1A22;
constexpr Colour Tango = 0xBE1E2D;
constexpr Colour River = 0x6FA9D6;
constexpr Colour Straw = 0xE9CB86;
constexpr Colour Dusk = 0xF8E2C0;

// The ring and the star are painted in the ground colour, not cut out, so ground should match what
// lies behind the sun: Dusk in Backdrop, Night in Back. The rays reach 100 units out, which at
// Back's scale of 1.6 gives 160, inside the dark disc of 168.
void Sun(const Pen& pen, Colour colour, Colour ground) {
    for (const Pen& ray : pen.Around(8)) {
        ray.Fill("M-8 -42 L0 -100 8 -42 Z", colour);
        ray.Turned(22.5).Fill("M-7 -42 C-14 -58 2 -64 -4 -78 Q-6 -88 2 -98 C0 -86 10 -80 7 -68 C4 -58 10 -52 7 -42 Z",
                              colour);
    }
    pen.Fill(Circle(46), colour);
    pen.Line(Circle(37), ground, 3.5);
    pen.Fill(Star(8, 26, 11), ground);
}

/// The stepped pattern woven into a gaucho's sash.
void BandTile(const Pen& pen) {
    pen.Fill(Box(-6, -18, 6, 18) + Box(-14, -11, 14, 11) + Box(-24, -4, 24, 4), Ivory);
    pen.Fill(Box(-5, -5, 5, 5), Tango);
}

void Backdrop(const Pen& pen) {
    Sun(pen.At(0, -6).Scaled(2.5), Dusk.Towards(Gold, 0.42), Dusk);
    // The water goes over the sun and hides the part below y = 150; at a scale of 2.5 the rays
    // reach down to about y = 244.
    pen.Fill(Box(-300, 150, 300, 400), River.Lighter(0.5));
    for (const double y : {176.0, 210.0, 244.0}) pen.At(0, y).Line(Wave(300, 50, 4), White, 3);
}

/// A shaded scroll in the manner of the city's sign painters.
void Scroll(const Pen& pen, double radius, Colour colour) {
    const Shape curl = Spiral(radius, 1.6);
    for (const Pen& leaf : pen.Turned(-70).Fan(5, 62, radius * 0.84))
        leaf.Turned(48).Fill(Leaf(radius * 0.7, radius * 0.3), colour.Darker(0.2));
    pen.Line(curl, colour, radius * 0.2);
    // Stroke widths follow the radius: a scroll of 74 gets a line of 14.8 and a highlight of 3.7,
    // one of 30 gets 6 and 1.5. The highlight's small shift does not grow with the radius.
    pen.At(1, -2).Line(curl, colour.Lighter(0.65), radius * 0.05);
    Jewel(pen, radius * 0.2, Gold);
}

void Back(const Pen& pen) {
    pen.Flood(Night);
    for (const Pen& quarter : pen.Quarters()) {
        quarter.Line("M0 -250 C20 -330 70 -424 186 -424", Gold, 13);
        Scroll(quarter.At(186, -350).Flipped(), 74, Gold);
        Scroll(quarter.At(226, -196).Turned(130), 44, River);
        Scroll(quarter.At(52, -412).Turned(160), 30, Tango.Lighter(0.12));
        VeinedLeaf(quarter.At(10, -248).Turned(72), 104, 34, Foliage.Lighter(0.15));
        Flower(quarter.At(256, -90), 5, 26, White);
    }
    pen.Outlining(Gold, 7).Draw(Circle(216), River);
    pen.Line(Circle(190), White, 16);
    pen.Fill(Circle(168), Night);
    Sun(pen.Scaled(1.6), Gold, Night);
    // The roses come last to cover the points at y = -250 where the mirrored gold stems meet.
    for (const Pen& end : pen.Ends()) Rose(end.At(0, -244), 46, Tango);
}

void Gaucho(const Pen& pen, const Sitter& rider) {
    Robe(pen.Scaled(1.02, 1), rider.robe, [&](const Pen& poncho) {
        for (const Pen& side : poncho.Sides()) {
            side.Draw(Box(78, 90, 130, 420), Night);
            // Turning the pen by 90 degrees makes the row run down the stripe, whose middle is x =
            // 104. The step of 48 equals the tile's width, so the tiles join.
            for (const Pen& tile : side.At(104, 240).Turned(90).Row(48, 150)) BandTile(tile);
            side.Line("M148 120 V400 M62 120 V400", Ivory, 5);
        }
    });
    Neck(pen, rider.skin);
    for (const Pen& side : pen.Sides()) side.At(0, 150).Turned(158).Draw(Leaf(70, 30), White);
    pen.Draw(Mirrored("M0 122 Q24 118 34 94 L56 110 Q36 150 0 158"), White);
    Badge(pen.At(0, 244), rider.suit, 34);
    BobbedHair(pen.At(0, -14).Scaled(0.9, 0.82), rider.hair);
    Face(pen, rider, Look::Manly);
    Beard(pen.Scaled(1, 0.94).At(0, 3), rider.hair, BeardCut::Round);
    BrimmedHat(pen, 138, Night.Lighter(0.1), rider.lining);
    Beads(pen, "M-44 -79 Q0 -68 44 -79", 5, 6, Silver);

    const Pen grip = LeftGrip(pen).At(6, 0);
    // The tube starts at y = -70, below the cup's top at -92, so the cup and rim drawn next hide
    // its lower end.
    grip.Cord("M4 -70 L18 -160 36 -176", Silver, 11);
    grip.Draw(Mirrored("M0 -92 H30 C28 -78 48 -64 48 -38 C48 -10 24 4 0 4"), Wood);
    grip.Draw(Box(-34, -100, 34, -82, 6), Silver);
    Flower(grip.At(0, -52), 8, 17, Silver);
    grip.Line("M-14 -114 C-30 -134 -2 -144 -18 -168", White, 5);
    Fist(grip, rider.skin, rider.robe);
}

void Milonguera(const Pen& pen, const Sitter& dancer) {
    // The body is laid down in the skin colour and the dress is painted over it in the callback,
    // which leaves the shoulders and neckline bare.
    Robe(pen.Scaled(0.86, 1), dancer.skin, [&](const Pen& body) {
        body.Draw(Mirrored("M0 226 Q40 190 72 112 L104 118 Q112 200 160 232 V400 H0"), dancer.robe);
        body.Draw("M110 110 C130 220 90 280 40 400 H240 V110 Z", Night, [&](const Pen& shawl) {
            for (const Pen& cell : shawl.Lattice(50, 34, 240, 320))
                cell.Fill(Foil(5, 11) + Circle(6), dancer.robe.Lighter(0.2));
        });
    });
    // The coil of hair and the feathers come before the face so that they stay behind the head;
    // the parted hair and the rose come after it to lie in front.
    pen.Draw(Circle(-62, 52, 40), dancer.hair);
    pen.At(-62, 52).Line(Spiral(32, 2), dancer.hair.Lighter(0.3), 2.4);
    const Pen comb = pen.At(-8, -40).Turned(-12);
    for (const Pen& tooth : comb.Fan(7, 42, 20)) Feather(tooth, 112, 30, Gold, Night);
    pen.Fill(Oval(0, 122, 46, 22), dancer.skin);
    pen.Fill(Box(-27, 60, 27, 120), dancer.skin.Darker(0.08));
    for (const Pen& side : pen.Sides()) side.Line("M27 60 V84 Q28 96 36 99");
    Beads(pen, "M-32 102 Q0 200 32 102", 13, 5, White);
    Badge(pen.At(0, 240), dancer.suit, 34);
    Face(pen, dancer, Look::Womanly);
    PartedHair(pen, dancer.hair);
    pen.At(-24, -36).Line(Spiral(12, 1.1), dancer.hair, 4.5);
    VeinedLeaf(pen.At(66, -40).Turned(130), 62, 26, Foliage);
    Rose(pen.At(64, -46), 37, Tango);
    for (const Pen& side : pen.Sides()) side.Cord(Circle(62, 42, 12), Gold, 8);
    const Pen grip = LeftGrip(pen).At(14, 0);
    FoldingFan(grip.At(0, -6).Turned(-6), 118, Night.Lighter(0.1), dancer.robe);
    Fist(grip, dancer.skin, Night.Lighter(0.1));
}

void Tamborilero(const Pen& pen, const Sitter& jack) {
    // The sitter is const, so a copy carries the replaced skin. Neck, face and fist must all read
    // it from drummer or their tones would differ, while robe, lining and suit still come from
    // jack. Red suits get 0xA9703F, the others 0x8F5B38.
    Sitter drummer = jack;
    drummer.skin = IsRed(jack.suit) ? 0xA9703F : 0x8F5B38;
    Robe(pen.Scaled(0.95, 1), White, [&](const Pen& cloth) {
        for (const Pen& side : cloth.Sides()) {
            side.Draw("M40 90 L70 400 H240 V90 Z", jack.robe);
            side.Cord("M44 100 L70 400", Gold, 14);
            side.At(130, 176).Fill(Star(5, 22, 9), Gold);
        }
        cloth.Cord("M-84 116 L110 260", jack.lining, 26);
    });
    Neck(pen, drummer.skin);
    Badge(pen.At(-30, 232), jack.suit, 34);
    Face(pen, drummer, Look::Merry);
    CroppedHair(pen, Night);
    const Pen hat = pen.Turned(-8);
    // The counter sets each ribbon 10 units further right, at x = 92, 102 and 112. The hat is
    // drawn afterwards and lies over them where they overlap.
    for (int index = 0; const Colour ribbon : {Tango, River, Gold})
        hat.At(92 + 10 * index++, -60).Cord("M0 0 C20 30 -6 60 14 100", ribbon, 13);
    BrimmedHat(hat, 120, Straw, jack.robe);
    hat.At(0, -108).Draw(Star(5, 20, 9), White);

    const Pen drum = pen.At(112, 206).Turned(10);
    drum.Draw(Mirrored("M0 0 H62 C84 50 80 100 60 160 H0"), jack.lining, [](const Pen& staves) {
        for (const Pen& stave : staves.Row(44, 90)) stave.Fill(Box(-10, 0, 10, 160), White);
        staves.Cord("M-90 34 Q0 62 90 34", Silver, 12);
    });
    // This oval covers the straight top edge of the body, which runs from -62 to 62 at y = 0, so
    // the drum seems to be viewed slightly from above.
    drum.Draw(Oval(0, 0, 64, 21), Straw.Lighter(0.5));
    const Pen grip = LeftGrip(pen);
    grip.Cord("M0 50 V-170", Straw, 12);
    Fist(grip, drummer.skin, jack.robe);
}

} // namespace

DeckDesign RioDeLaPlata() {
    return {.id = "riodelaplata",
            .corner = Corner::Hollow,
            .frame = 0x4C86B5,
            .ground = Dusk,
            .band = 0x8E1824,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Sun,
            .back = Back,
            .dresses = {{{0x3F6B4A, Tango, 0x3A2820, 0xEBC096},
                         {0xC9772B, River, 0x5A3420, 0xF0CBA2},
                         {Tango, River, 0x241C22, 0xEBC096},
                         {0x33639A, Tango, 0x241C22, 0xF0CBA2}}},
            .jack = Tamborilero,
            .queen = Milonguera,
            .king = Gaucho};
}

} // namespace burraco::artwork::decks
