/*
 * Paints a carnival deck in which one half mask links nearly everything: HalfMask builds the
 * shape, Emblem shows it bare, and WearMask adds trim for the card back and all three court
 * figures. Venezia() gathers the drawing functions and colours into a DeckDesign, whose holder
 * calls them later with a pen. The functions keep no state between calls. Inside each, the order
 * of calls is the order of layers, from plumes and robe at the back to the hand in front.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Wine = 0x8C1D3F;
constexpr Colour Lagoon = 0x14706E;
constexpr Colour Violet = 0x4B2A6B;
constexpr Colour Velvet = 0x241B2E;
constexpr Colour Blush = 0xF5DFD6;

/// A half mask with its eye holes, as it sits on a portrait.
Shape HalfMask() {
    const Shape mask = Mirrored("M0 -26 C22 -42 52 -34 76 -48 C78 -6 62 24 36 24 C20 24 12 10 0 8");
    const Shape eye = "M9 0 Q24 -22 45 -6 Q30 14 9 0 Z";
    return mask - eye - eye.Scaled(-1, 1);
}

void WearMask(const Pen& pen, Colour colour, Colour trim) {
    // The shift of 6 fits the mask to a portrait's face. Callers that want it centred on their own
    // pen pass `At(-6, 0)`, which cancels the shift at whatever scale the pen has.
    const Pen face = pen.At(6, 0).Scaled(0.96, 1);
    face.Draw(HalfMask(), colour);
    for (const Pen& side : face.Sides()) side.Line("M8 -18 C26 -32 50 -24 66 -34 Q66 10 40 16", trim, 2.8);
}

void Emblem(const Pen& pen, Colour colour, Colour ground) {
    // The five plumes stand at -50, -25, 0, 25 and 50 degrees.
    for (const Pen& plume : pen.At(0, 18).Fan(5, 50, 26)) plume.Fill(Petal(86, 26), colour);
    // Mask and plumes share one colour, so a contour in the ground colour is what keeps them
    // apart.
    pen.At(0, 46).Outlining(ground, 5).Draw(HalfMask().Scaled(1.25), colour);
}

void BandTile(const Pen& pen) {
    pen.Fill(Lozenge(24, 20), Gold);
    pen.Fill(Lozenge(13, 11), Wine);
}

/// The ogee arcade and quatrefoils of a palace front.
void Backdrop(const Pen& pen) {
    const Pen stone = pen.Outlining(Blush.Towards(Wine, 0.3), 3);
    // Five bays stand from x = -244 to 244. Each arch is 100 wide, which leaves 22 of wall between
    // neighbours.
    for (const Pen& bay : stone.Row(122, 250)) {
        bay.Draw(Mirrored("M0 -104 C6 -70 50 -62 50 -4 V400 H0"), White.Towards(Blush, 0.3));
        // An x of 61 is half the step of 122, so the roundel sits midway between this arch and the
        // next.
        bay.At(61, -140).Draw(Circle(48), Blush);
        bay.At(61, -140).Draw(Foil(4, 40) + Circle(20), White.Towards(Blush, 0.3));
    }
}

void Back(const Pen& pen) {
    pen.Flood(Velvet);
    Harlequin(pen.Outlining(Gold, 2.4), 86, Wine, Lagoon);
    // The outline is the same upside down as upright, which the back needs to look alike from both
    // ends.
    const Shape mandorla = Mirrored("M0 -440 C24 -330 244 -290 244 0 C244 290 24 330 0 440");
    pen.Outlining(Gold, 8).Draw(mandorla, Velvet);
    pen.Line(mandorla.Scaled(0.93), Gold, 2.4);
    for (const Pen& end : pen.Ends()) {
        const Pen mask = end.At(0, -122);
        // Even plumes are 156 long and odd ones 186. With seven plumes, the outermost two are
        // short and the middle one, index 3, is long, so the fan stays symmetrical; an even count
        // would break that.
        for (int index = 0; const Pen& plume : mask.Fan(7, 56, 20)) {
            Feather(plume, index % 2 == 0 ? 156 : 186, 50, index % 2 == 0 ? Lagoon.Lighter(0.15) : Wine.Lighter(0.12),
                    Gold);
            ++index;
        }
        // The mask goes over the feet of the plumes. `At(-6, 0)` follows the scaling, so it is
        // measured in the same enlarged units as the shift it cancels.
        WearMask(mask.Scaled(1.9).At(-6, 0), White, Gold.Darker(0.15));
        Jewel(mask.At(0, -56), 17, Wine.Lighter(0.1));
        // The half turn of the second end puts its star at x = -160, so one call serves both
        // sides.
        end.At(160, 0).Fill(Star(4, 30, 9), Gold);
    }
    pen.Outlining(Gold, 5).Draw(Circle(54), Wine);
    pen.Fill(Foil(4, 42) + Circle(20), Gold);
}

void Doge(const Pen& pen, const Sitter& doge) {
    Robe(pen, doge.robe, [&](const Pen& cloth) {
        cloth.Draw(Oval(0, 104, 198, 150), Gold, [&](const Pen& cape) {
            // The leaves are clipped to the cape, so the lattice may run past its edge. The white
            // cord then covers that edge.
            for (const Pen& cell : cape.Lattice(54, 34, 200, 260)) cell.At(0, 14).Fill(Leaf(34, 17), doge.robe);
        });
        cloth.Cord(Oval(0, 104, 198, 150), White, 18);
        cloth.Cord("M0 100 V400", doge.robe, 36);
    });
    Beads(pen, "M0 180 V270", 4, 11, Gold);
    Badge(pen.At(100, 192), doge.suit, 36);
    // The white cap lies under the face and beard, so only its rim shows around them.
    pen.Draw(Mirrored("M0 -70 H66 C80 -20 78 30 62 56 H0"), White);
    Face(pen, doge, Look::Manly);
    Beard(pen, doge.hair.Towards(Silver, 0.8),
          BySuit(doge.suit, BeardCut::Forked, BeardCut::Round, BeardCut::Pointed, BeardCut::Forked));
    // The outline is written in full rather than mirrored because the hat is lopsided, with its
    // peak right of the centre at x = 48.
    const Shape corno = "M-68 -56 C-84 -116 -46 -138 4 -132 C14 -146 20 -170 48 -170 C92 -168 82 -100 68 -56 Z";
    pen.Draw(corno, Gold, [&](const Pen& brocade) {
        for (const Pen& cell : brocade.Lattice(34, 22, 90, 200)) cell.Fill(Star(4, 11, 4.5), doge.robe);
    });
    // The band hides the lower edge of the hat, at y = -56, and carries the beads.
    pen.Draw(Mirrored("M0 -78 Q40 -78 70 -66 L67 -36 Q36 -48 0 -48"), doge.robe);
    Beads(pen, "M-54 -54 Q0 -70 54 -54", 6, 7, White);

    const Pen grip = LeftGrip(pen);
    Staff(grip, 170, Gold);
    const Pen mask = grip.At(-4, -176).Turned(-10).Scaled(0.86);
    for (const Pen& plume : mask.Fan(3, 26, 14)) Feather(plume, 118, 40, doge.lining, Gold);
    WearMask(mask.At(-6, 0), White, doge.robe);
    // White in place of the skin colour gives the hand a glove, as it does for the queen.
    Fist(grip, White, doge.robe);
}

void Colombina(const Pen& pen, const Sitter& lady) {
    // The plumes come first so that hair and head cover their feet. Flipping before turning makes
    // this one lean left, while the next leans right.
    Plume(pen.At(-20, -74).Flipped().Turned(22).Scaled(0.85), lady.lining.Lighter(0.3));
    Plume(pen.At(26, -70).Turned(36).Scaled(0.9), lady.robe.Lighter(0.25));
    Robe(pen.Scaled(0.92, 1), lady.robe, [&](const Pen& cloth) {
        Stripes(cloth, 22, {lady.robe, lady.robe.Lighter(0.2)});
        cloth.Draw(Mirrored("M0 140 H90 L56 400 H0"), lady.lining);
        // Thirteen discs of radius 17 sit about 28 apart along the curve, so each overlaps the
        // last and the row reads as a frill.
        for (const Pen& frill : cloth.Along("M-150 140 Q0 290 150 140", 13))
            frill.Outlining(Ink, 2.4).Draw(Circle(17), White);
    });
    Curls(pen, "M-74 86 C-124 -150 124 -150 74 86", 15, 23, lady.hair);
    LowNeck(pen, lady.skin, Gold);
    pen.Cord("M-27 98 Q0 112 27 98", Velvet, 10);
    Badge(pen.At(0, 232), lady.suit, 36);
    Face(pen, lady, Look::Womanly);
    PartedHair(pen, lady.hair);
    // The mask must follow the face and hair, which it covers, and the spot below it lies clear of
    // its lower edge.
    WearMask(pen, Gold, lady.robe);
    pen.Fill(Circle(34, 46, 2.8), Ink);
    Rose(pen.At(40, -78), 25, lady.robe.Lighter(0.15));
    Beads(pen, "M-62 -48 Q-40 -90 10 -88", 7, 5.5, White);
    // Moving the grip itself keeps the fan and the fist together.
    const Pen grip = LeftGrip(pen).At(12, 0);
    FoldingFan(grip.At(0, -6).Turned(-4), 118, White, lady.lining.Lighter(0.2));
    Fist(grip, White, lady.robe);
}

// Expects the pen of a grip, with the neck running up through the hand. The caller draws the fist
// afterwards.
void Mandolin(const Pen& grip) {
    grip.Draw(Box(-12, -150, 12, 60), Wood.Darker(0.3));
    // The pegs reach 26 to either side and the head only 17, so drawing the head over them leaves
    // just their ends.
    for (const double y : {-164.0, -182.0, -200.0}) grip.Cord(Shape("M-26 0 H26").At(0, y), White, 9);
    grip.Draw(Box(-17, -214, 17, -146, 8), Wood);
    // The frets go down the neck in steps of 18, from y = -132 to -42.
    for (int fret = 0; fret < 6; ++fret) grip.At(0, -132 + 18 * fret).Line("M-10 0 H10", Gold, 2.4);
    grip.At(0, 190).Draw(Leaf(176, 130), 0xD69A4C);
}

void Arlecchino(const Pen& pen, const Sitter& servant) {
    Robe(pen.Scaled(0.95, 1), Gold, [&](const Pen& cloth) { Harlequin(cloth, 54, servant.robe, servant.lining); });
    Ruff(pen, White);
    Badge(pen.At(0, 222), servant.suit, 38);
    Face(pen, servant, Look::Merry);
    CroppedHair(pen, servant.hair);
    WearMask(pen, Velvet, Gold);
    const Pen hat = pen.Turned(6);
    // An open line along the top of the hat alone. Its right half repeats the first curve of the
    // filled shape below, so the two must be changed together.
    const Shape brim = "M-140 -52 C-90 -70 -70 -158 0 -158 C70 -158 90 -70 140 -52";
    hat.Draw(Mirrored("M0 -158 C70 -158 90 -70 140 -52 C90 -40 50 -66 0 -54"), Velvet);
    hat.Cord(brim, Gold, 11);
    Flower(hat.At(0, -106), 10, 29, servant.robe.Lighter(0.15));
    const Pen grip = LeftGrip(pen);
    Mandolin(grip);
    Fist(grip, servant.skin, servant.robe);
}

} // namespace

// Each dress lists its colours in the same order, and the figures read them back as robe, lining
// and hair. The members follow the order of their declaration, as designated initialisers require.
DeckDesign Venezia() {
    return {.id = "venezia",
            .red = 0xB0163A,
            .black = 0x1E1628,
            .corner = Corner::Hollow,
            .frame = 0xA9792F,
            .ground = Blush,
            .band = Velvet,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Emblem,
            .back = Back,
            .dresses = {{{Lagoon, Wine, 0x5A3424},
                         {0xC2452D, Lagoon, 0xB8602C},
                         {Wine, Lagoon, 0xEDE3D2},
                         {Violet, Lagoon, 0x30262F}}},
            .jack = Arlecchino,
            .queen = Colombina,
            .king = Doge};
}

} // namespace burraco::artwork::decks
