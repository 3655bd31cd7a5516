/*
 * Draws a rose window in two forms: a detailed one, and a set of single-colour openings for small
 * sizes. The detailed one works from the rim inwards, so discs nearer the centre hide the inner
 * ends of what was laid before them.
 */
#include "Decks/RoseWindow.h"

namespace burraco::artwork {

void DrawRoseWindow(const Pen& pen, const Glazing& glazing) {
    const Pen stone = pen.Outlining(glazing.tracery, 4.5);
    const Pen lead = pen.Outlining(glazing.tracery, 2.2);
    stone.Draw(Circle(280), glazing.ground);
    for (const Pen& bead : pen.Around(72, 269)) bead.Fill(Circle(4.2), glazing.tracery);
    stone.Line(Circle(258));

    for (const Pen& bay : stone.Around(12)) {
        bay.Draw(Mirrored("M0 -70 H17 L43 -166 C48 -204 28 -236 0 -256"),
                 glazing.ground.Towards(glazing.lancets, 0.35));
    }
    for (const Pen& bay : lead.Around(12)) {
        for (const Pen& side : bay.Sides()) {
            side.Draw("M2.5 -80 H14 L35 -160 Q36 -180 22 -192 Q5 -182 3.5 -164 Z", glazing.lancets);
        }
        bay.At(0, -212).Draw(Foil(4, 20), glazing.roundels);
        bay.At(0, -212).Fill(Circle(3.5), glazing.tracery);
        const Pen spandrel = bay.Turned(15).At(0, -234);
        spandrel.Draw(Circle(21), glazing.ground);
        spandrel.Turned(180).Draw(Foil(3, 16), glazing.lancets.Lighter(0.25));
    }

    // The radius of 74 hides the feet of the bays at 70 but stops short of the lancets, which
    // start at 80.
    stone.Draw(Circle(74), glazing.ground);
    for (const Pen& petal : lead.Turned(15).Around(12, 18)) petal.Draw(Petal(50, 25), glazing.roundels);
    stone.Draw(Circle(26), glazing.lancets);
    pen.Fill(Star(8, 19, 8), glazing.tracery);
}

// Paints just the holes, which reach 88 from the centre, so the caller must first lay the disc
// they sit on.
void DrawRoseOpenings(const Pen& pen, Colour colour) {
    for (const Pen& bay : pen.Around(8)) {
        bay.Fill(Mirrored("M0 -30 H7 L18 -58 Q19 -76 0 -88"), colour);
        bay.Turned(22.5).Fill(Circle(0, -79, 8), colour);
    }
    pen.Fill(Foil(4, 19) + Circle(10), colour);
}

} // namespace burraco::artwork
