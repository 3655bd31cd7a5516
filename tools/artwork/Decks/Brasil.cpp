/*
 * Draws the Brasil deck and returns its colours and drawing functions as one DeckDesign value. The
 * three court figures are painted from back to front: plumes or robe first, then face and
 * headgear, and last the fist that closes over whatever is held, so the order of calls decides
 * what stays visible. Their colours come partly from the Sitter and partly from the constants
 * below. The unnamed namespace lets other decks reuse names such as Back and BandTile without a
 * clash.
 */
#include "Cards/Figure.h"
#include "Cards/Ornaments.h"
#include "Decks/Decks.h"

namespace burraco::artwork::decks {
namespace {

using namespace figure;
using namespace ornament;

constexpr Colour Green = 0x12864A;
constexpr Colour Yellow = 0xF8C92B;
constexpr Colour Blue = 0x1A4A9C;
constexpr Colour Pink = 0xDE3277;
constexpr Colour Orange = 0xF07A22;
constexpr Colour Leather = 0xA8672F;
constexpr std::array Carnival = {Pink, Yellow, Green, Orange, Blue};

/// The little umbrella of a frevo dancer.
void Emblem(const Pen& pen, Colour colour, Colour ground) {
    pen.Line("M0 -92 V70 C0 96 30 96 30 72", colour, 9);
    pen.Fill(Mirrored("M0 -76 C52 -76 92 -44 96 8 Q76 -12 58 8 Q40 -12 20 8 Q10 -4 0 -4"), colour);
    // The ribs end at x 20 and 58, where the scallops of the hem meet, and take the ground colour
    // so they look cut out of the canopy. They must follow the fill, which would cover them.
    for (const Pen& side : pen.Sides()) side.Line("M0 -76 Q22 -44 20 8 M0 -76 Q54 -52 58 8", ground, 4.5);
}

void BandTile(const Pen& pen) {
    pen.Fill("M-24 -17 H0 L-12 17 Z", Yellow);
    pen.Fill("M0 -17 H24 L12 17 Z", Pink.Lighter(0.15));
    pen.Fill(Circle(0, 12, 4), White);
}

void Backdrop(const Pen& pen) {
    for (int row = -5; row <= 6; ++row) pen.At(0, row * 56).Line(Wave(300, 130, 17), White.Faded(0.7), 22);
}

void Back(const Pen& pen) {
    pen.Flood(Green);
    for (int row = -8; row <= 8; ++row) pen.At(0, row * 60).Line(Wave(330, 150, 20), Green.Darker(0.3), 26);
    pen.Outlining(Blue, 8).Draw(Lozenge(292, 462), Yellow);
    for (const Pen& end : pen.Ends()) Emblem(end.At(0, -326).Scaled(0.56), Blue, Yellow);
    for (const Pen& quarter : pen.Quarters()) Flower(quarter.At(222, 384), 8, 54, Pink, Yellow);
    // Twenty plumes stand 18 degrees apart, so a turn of 9 sets this ring halfway between the
    // plumes of the ring painted next. The even count also keeps Pink and Orange alternating where
    // the circle closes.
    for (int index = 0; const Pen& plume : pen.Turned(9).Around(20, 60)) {
        Feather(plume, 196, 62, index++ % 2 == 0 ? Pink : Orange, Yellow);
    }
    for (const Pen& plume : pen.Around(20, 50)) Feather(plume, 136, 46, Green.Lighter(0.12), White);
    pen.Draw(Circle(100), Blue);
    for (const Pen& star : pen.Around(12, 76)) star.Fill(Star(5, 13, 5.5), White);
    pen.Fill(Star(8, 50, 22), Yellow);
}

void Sequins(const Pen& cloth) {
    // The index wraps over the five Carnival colours, so the sixth sequin is pink again. Having a
    // single pen parameter lets Passista hand this function to Draw as the pattern of her costume.
    for (std::size_t index = 0; const Pen& cell : cloth.Lattice(38, 26, 230, 320)) {
        cell.Fill(Circle(6), Carnival.at(index++ % Carnival.size()).Lighter(0.3));
    }
}

void ReiMomo(const Pen& pen, const Sitter& king) {
    Robe(pen.Scaled(1.04, 1), king.robe, [&](const Pen& cloth) {
        Sequins(cloth);
        cloth.Draw(Box(-74, 90, 74, 420), White);
        cloth.Cord("M96 120 L-96 310", Green, 50);
        cloth.Line("M96 120 L-96 310", Yellow, 16);
        for (const Pen& side : cloth.Sides()) side.Cord("M70 110 Q96 200 84 400", Gold, 22);
    });
    Badge(pen.At(0, 214), king.suit, 40);
    Ruff(pen.At(0, 8), Yellow);
    const Pen head = pen.Scaled(1.16, 1);
    Face(head, king, Look::Merry);
    Moustache(head.At(0, -3), king.hair);
    const Shape crown = Mirrored("M0 -146 C30 -182 104 -172 96 -116 C92 -92 76 -76 72 -56 H0");
    pen.Draw(crown, king.lining, [](const Pen& velvet) {
        for (const Pen& side : velvet.Sides()) side.Cord("M0 -60 V-150 M36 -60 C44 -100 64 -130 52 -170", Gold, 16);
    });
    for (const Pen& side : pen.Sides()) Beads(side, "M14 -156 C44 -180 104 -168 96 -116 Q92 -92 80 -76", 10, 7, Yellow);
    pen.At(0, -172).Draw(Star(5, 28, 13), Yellow);
    pen.Draw(Mirrored("M0 -78 Q46 -78 78 -66 L74 -36 Q40 -48 0 -48"), Gold);
    // Five gems use indexes 0 to 4 with no wrap-around. Asking for more gems, or removing a
    // Carnival colour, would make at() throw.
    for (std::size_t index = 0; const Pen& gem : pen.Along("M-56 -54 Q0 -70 56 -54", 5))
        Jewel(gem, 9, Carnival.at(index++));

    // The key of the city, which is his until Ash Wednesday.
    const Pen grip = LeftGrip(pen).At(-8, 0);
    grip.Draw("M0 -130 H-40 V-112 H-26 V-98 H-40 V-80 H0 Z", Gold);
    Staff(grip, 190, Gold);
    grip.At(0, -226).Draw((Foil(4, 50) + Circle(30)) - Circle(17), Gold);
    Fist(grip, king.skin, king.lining);
}

void Passista(const Pen& pen, const Sitter& dancer) {
    for (const Pen& plume : pen.Fan(15, 112, 40)) Feather(plume, 166, 52, dancer.robe, Yellow);
    for (const Pen& plume : pen.Fan(12, 100, 40)) Feather(plume, 112, 42, dancer.lining, White);
    // The robe itself takes the skin colour, so the figure looks bare until the costume, which
    // starts at y 236 in the centre, is drawn over it.
    Robe(pen.Scaled(0.86, 1), dancer.skin,
         [&](const Pen& cloth) { cloth.Draw(Mirrored("M0 236 Q70 190 140 226 L150 400 H0"), dancer.robe, Sequins); });
    Curls(pen, "M-62 62 C-100 -110 100 -110 62 62", 11, 20, dancer.hair);
    Neck(pen, dancer.skin);
    // Turning by 180 makes the fan hang down from the base of the neck. The cord on the next line
    // has the same centre and radius 48, so it covers the roots, which start at 44.
    for (const Pen& drop : pen.At(0, 74).Turned(180).Fan(11, 68, 44)) Feather(drop, 70, 25, Gold, dancer.lining);
    pen.At(0, 74).Cord(Arc(48, 116, 244), dancer.lining, 16);
    Badge(pen.At(0, 232), dancer.suit, 36);
    Face(pen, dancer, Look::Womanly);
    pen.Draw(Mirrored("M0 -128 Q14 -88 34 -100 Q44 -74 66 -74 Q62 -46 68 -20 Q44 -54 0 -40"), Gold);
    Jewel(pen.At(0, -72), 14, dancer.robe);
    for (const Pen& side : pen.Sides()) {
        Jewel(side.At(38, -66), 8, Green);
        side.Cord(Circle(64, 46, 15), Gold, 8);
    }
    const Pen grip = LeftGrip(pen);
    const Pen tambourine = grip.At(-8, -62);
    // The jingles sit on radius 52 and come before the drum of radius 50, which hides their inner
    // parts and leaves the outer ones showing at the rim.
    for (const Pen& jingle : tambourine.Around(8, 52)) jingle.Draw(Oval(0, 0, 12, 9), Silver);
    tambourine.Draw(Circle(50), Pink);
    tambourine.Draw(Circle(39), White);
    tambourine.Fill(Star(8, 26, 12), Orange);
    Fist(grip, dancer.skin, dancer.lining);
}

void Cangaceiro(const Pen& pen, const Sitter& rider) {
    Robe(pen.Scaled(0.95, 1), rider.lining, [&](const Pen& cloth) {
        for (const Pen& side : cloth.Sides()) {
            const Shape belt = "M116 124 L-110 330";
            // Cord and studs follow the same path, so the flowers stay on the strap. Repeating it
            // on both sides makes the two straps cross.
            side.Cord(belt, Leather, 42);
            for (const Pen& stud : side.Along(belt, 9)) Flower(stud, 6, 13, Yellow, Pink);
        }
    });
    Badge(pen.At(0, 228), rider.suit, 36);
    Neck(pen, rider.skin);
    pen.Draw(Mirrored("M0 124 Q24 118 36 94 L60 112 Q40 146 12 152 L26 190 0 176"), rider.robe);
    pen.Draw(Box(-14, 138, 14, 156, 6), Gold);
    Face(pen, rider, Look::Manly);
    CroppedHair(pen, rider.hair);
    const Shape hat = Mirrored("M0 -178 C76 -178 128 -120 146 -46 C100 -62 50 -68 0 -66");
    pen.Draw(hat, Leather, [](const Pen& brim) {
        for (const Pen& stitch : brim.Along("M-128 -62 C-110 -122 -66 -164 0 -164 C66 -164 110 -122 128 -62", 23)) {
            stitch.Line("M-3 0 H3", White, 3);
        }
    });
    pen.At(0, -118).Draw(Star(8, 36, 19), White);
    Jewel(pen.At(0, -118), 10, rider.robe);
    for (const Pen& side : pen.Sides()) side.At(74, -98).Draw(Star(6, 23, 12), Yellow);
    pen.Cord("M-58 -50 Q0 -66 58 -50", Leather.Darker(), 18);
    Beads(pen, "M-50 -50 Q0 -62 50 -50", 6, 7.5, Gold);

    const Pen grip = LeftGrip(pen);
    Staff(grip, 150, White);
    const Pen canopy = grip.At(0, -112).Scaled(0.74, 0.9);
    // The canopy repeats the outline used in Emblem. Its silk is made of nested panels, widest
    // first: at the hem green shows out to x 20, yellow from 20 to 58 and pink from 58 to 96. In
    // the reverse order yellow would cover green.
    canopy.Draw(Mirrored("M0 -76 C52 -76 92 -44 96 8 Q76 -12 58 8 Q40 -12 20 8 Q10 -4 0 -4"), Pink,
                [](const Pen& silk) {
                    silk.Draw(Mirrored("M0 -76 Q54 -52 58 8 H0"), Yellow);
                    silk.Draw(Mirrored("M0 -76 Q22 -44 20 8 H0"), Green);
                });
    Fist(grip, rider.skin, rider.lining);
}

} // namespace

// Designated initialisers must keep the order in which DeckDesign declares its members, so a new
// entry cannot go just anywhere in the list.
DeckDesign Brasil() {
    return {.id = "brasil",
            .typeface = Typeface::Sans,
            .red = 0xC4163A,
            .black = 0x111D33,
            .frame = Green,
            .ground = 0xFBEAA6,
            .band = Blue,
            .bandTile = BandTile,
            .backdrop = Backdrop,
            .emblem = Emblem,
            .back = Back,
            .dresses = {{{Green, Blue, 0x2A1E1C, 0xB97B4E},
                         {Orange, Green, 0x4A2A1A, 0xE2B080},
                         {Pink, Blue, 0x2A1E1C, 0xC68A5A},
                         {Blue, Pink, 0x221A1C, 0xA2673F}}},
            .jack = Cangaceiro,
            .queen = Passista,
            .king = ReiMomo};
}

} // namespace burraco::artwork::decks
