/*
 * Supplies the parts from which portraits are put together: torso, neck, head, features, hair,
 * beard and hands. Most outlines are given for the right half and mirrored, or drawn once for each
 * side. Parts simply paint over earlier ones, so the caller's order decides what is hidden: hair
 * that falls behind goes first, then neck and face, then beard and fringe. Shading lies on the
 * left throughout, as if the light came from the right.
 */
#include "Cards/Figure.h"

namespace burraco::artwork::figure {
namespace {

constexpr Colour Lip = 0xC23B3B;

/// The features sit a little to the right, which turns the head without a second drawing.
constexpr double Turn = 6;

Shape Skull() {
    return Mirrored("M0 -76 C36 -76 59 -54 59 -12 C59 20 54 44 38 64 C28 77 14 86 0 86");
}

Colour Shaded(Colour skin) {
    return skin.Towards(0x7A3420, 0.2);
}

/// A colour that shows as strands on this hair.
Colour Strand(Colour hair) {
    // Dark hair gets lighter strands and other hair darker ones, judged by green alone: 0x30 is
    // 0.19 and counts as dark, 0x60 is 0.38 and does not.
    return hair.green < 0.25 ? hair.Lighter(0.28) : hair.Darker(0.38);
}

void Mouth(const Pen& pen, Look look, Colour skin) {
    if (look == Look::Merry) {
        pen.Outlining(Ink, 2.6).Draw("M-24 44 Q0 54 24 44 Q16 67 0 67 Q-16 67 -24 44 Z", Lip);
        pen.Fill("M-19 48 Q0 56 19 48 L16 54 Q0 61 -16 54 Z", White);
        return;
    }
    const Shape lips = "M-16 52 Q-7 42 0 47 Q7 42 16 52 Q9 63 0 63 Q-9 63 -16 52 Z";
    pen.Fill(lips, look == Look::Womanly ? Lip : skin.Towards(Lip, 0.55));
    pen.Line("M-18 50.5 Q-8 54 0 53.5 Q8 54 18 50.5", Ink, 2.4);
}

void DrawThroat(const Pen& pen, Colour skin, const Shape& rightHalf) {
    // This is the shadow under the chin. The oval reaches down to y = 102 and the skull to 86, so
    // once the head is drawn over it a strip of about 16 still shows.
    pen.Draw(Mirrored(rightHalf), skin, [&](const Pen& inside) { inside.Fill(Oval(-4, 62, 44, 40), Shaded(skin)); });
}

} // namespace

Shape Torso() {
    return Mirrored("M0 96 H36 C62 118 118 122 156 142 C198 164 214 230 222 400 H0");
}

void Robe(const Pen& pen, Colour colour, const std::function<void(const Pen&)>& decorate) {
    pen.Draw(Torso(), colour, [&](const Pen& cloth) {
        decorate(cloth);
        // Comes after `decorate`, so that the pattern darkens along with the cloth.
        cloth.Fill("M-140 120 C-176 170 -184 250 -186 400 H-240 V120 Z", Ink.Faded(0.16));
    });
}

void Neck(const Pen& pen, Colour skin) {
    DrawThroat(pen, skin, "M0 40 H29 V84 Q30 98 38 106 Q26 130 0 130");
}

void LowNeck(const Pen& pen, Colour skin, Colour hem) {
    DrawThroat(pen, skin, "M0 40 H27 V80 C28 104 52 110 76 118 C62 156 33 180 0 180");
    // The cord retraces the lower edge of the neckline, so the two curves have to change together.
    pen.Cord("M-76 120 C-62 156 -33 180 0 180 C33 180 62 156 76 120", hem, 14);
}

void Head(const Pen& pen, Colour skin) {
    // The ears come first, as the skull must cover their inner halves.
    for (const Pen& side : pen.Sides()) side.Draw(Oval(59, 8, 9, 17), skin);
    // Taking away a copy moved right and slightly up leaves a crescent along the left cheek and
    // jaw.
    pen.Draw(Skull(), skin, [&](const Pen& inside) { inside.Fill(Skull() - Skull().At(12, -3), Shaded(skin)); });
}

void Eyes(const Pen& pen, Look look) {
    const Shape almond = "M-14 2 Q-2 -13 15 0 Q2 10 -14 2 Z";
    for (const double side : {-1.0, 1.0}) {
        const Pen eye = pen.At(Turn + side * 25, -3).Scaled(side, 1);
        eye.Fill(almond, White);
        // The left eye's pen is mirrored, so multiplying x by `side` undoes the mirroring for the
        // pupil: both pupils move 2.5 to the right and look the same way. The clip lets the lids
        // cut into them.
        eye.Inside(almond).Fill(Circle(side * 2.5, -1.5, 7), Ink);
        eye.Fill(Circle(side * 4.5, -3, 1.7), White);
        eye.Line("M-14 2 Q-2 -13 15 0", Ink, 3.6);
        eye.Line("M-12 3 Q2 9 14 1", Ink.Faded(0.55), 1.5);
        if (look == Look::Womanly) eye.Line("M12 -2 Q17 -1 20 -6", Ink, 3);
    }
}

void Face(const Pen& pen, const Dress& dress, Look look) {
    Head(pen, dress.skin);
    const Pen features = pen.At(Turn, 0);
    const char* brow = look == Look::Manly     ? "M9 -17 Q26 -27 44 -17 Q28 -36 9 -24 Z"
                       : look == Look::Womanly ? "M10 -20 Q28 -30 44 -18 Q29 -36 10 -23 Z"
                                               : "M10 -23 Q28 -36 44 -18 Q30 -45 10 -28 Z";
    for (const Pen& side : features.Sides()) {
        side.Fill(Oval(33, 29, 13, 10), Lip.Faded(look == Look::Manly ? 0.13 : 0.26));
        side.Fill(brow, dress.hair.Darker(0.55));
    }
    // Eyes adds the turn itself, so it takes the plain pen; `features` would shift the eyes twice.
    Eyes(pen, look);
    features.Line(look == Look::Womanly ? "M5 2 Q7 16 10 26 Q5 33 -4 30" : "M6 -12 Q6 10 14 26 Q7 35 -6 31", Ink, 2.8);
    Mouth(features, look, dress.skin);
}

void BobbedHair(const Pen& pen, Colour hair) {
    pen.Draw(Mirrored("M0 -88 C52 -88 78 -56 80 -10 C81 20 90 44 94 70 L0 80"), hair);
    for (const Pen& side : pen.Sides()) {
        side.Line("M69 -36 C70 0 72 30 78 56", Strand(hair), 2.4);
        Curls(side, "M50 80 L80 66", 2, 20, hair);
    }
}

void LongHair(const Pen& pen, Colour hair) {
    const Shape mass = Mirrored("M0 -90 C56 -90 82 -54 82 -8 C82 24 102 42 100 76 C98 104 116 120 108 150 "
                                "C102 172 76 178 60 160 L0 120");
    pen.Draw(mass, hair, [&](const Pen& inside) {
        inside.Fill(Oval(0, 80, 52, 70), hair.Darker(0.35));
        for (const Pen& side : inside.Sides()) {
            // Each strand repeats the outer edge of the hair, moved inwards, and the clip trims
            // what would leave the mass.
            for (const double x : {-12.0, -25.0, -38.0}) {
                side.At(x, 0).Line("M82 -8 C82 24 102 42 100 76 C98 104 116 120 106 156", Strand(hair), 2.4);
            }
        }
    });
}

void PartedHair(const Pen& pen, Colour hair) {
    for (const Pen& side : pen.Sides()) {
        side.Draw("M0 -88 C50 -88 76 -52 70 18 C60 14 55 0 52 -20 C30 -28 8 -42 0 -60 Z", hair);
        side.Line("M10 -72 C24 -52 44 -44 58 -32 M30 -74 C50 -62 64 -36 63 -4", Strand(hair), 2.4);
    }
}

void CroppedHair(const Pen& pen, Colour hair) {
    pen.Draw("M-58 4 C-76 -50 -52 -92 0 -92 C52 -92 76 -50 58 4 L52 -4 C53 -22 48 -36 38 -50 "
             "C14 -36 -22 -36 -46 -42 C-51 -30 -52 -18 -51 -4 Z",
             hair);
    pen.Line("M32 -62 C8 -50 -22 -50 -48 -54 M26 -76 C4 -66 -18 -64 -40 -68", Strand(hair), 2.4);
}

void Curls(const Pen& pen, const Shape& line, int count, double radius, Colour hair) {
    for (const Pen& curl : pen.Along(line, count)) {
        curl.Draw(Circle(radius), hair);
        curl.Line(Spiral(radius * 0.72, 1.4), Strand(hair), 2.4);
    }
}

void Beard(const Pen& pen, Colour hair, BeardCut cut) {
    const char* outline = cut == BeardCut::Pointed  ? "M0 66 C22 68 26 46 36 42 C48 38 54 24 59 6 C72 60 52 124 0 166"
                          : cut == BeardCut::Forked ? "M0 66 C22 68 26 46 36 42 C48 38 54 24 59 6 C74 60 60 120 28 162 "
                                                      "Q8 150 0 126"
                                                    : "M0 66 C22 68 26 46 36 42 C48 38 54 24 59 6 C78 70 56 136 0 136";
    // The three cuts share their upper edge, from below the mouth to the ear, and differ only
    // further down. One set of strands serves them all: it reaches y = 150, and the clip ends it
    // where the round beard stops at 136.
    pen.Draw(Mirrored(outline), hair, [&](const Pen& inside) {
        for (const Pen& side : inside.Sides()) {
            side.Line("M7 80 Q12 110 6 150 M22 74 Q30 104 18 146 M37 62 Q46 94 32 132 M52 44 Q58 74 48 108",
                      Strand(hair), 2.4);
        }
    });
    // A beard brings its own moustache, so portraits with a beard need no separate call.
    Moustache(pen, hair);
}

void Moustache(const Pen& pen, Colour hair) {
    for (const Pen& side : pen.At(Turn - 1, 0).Outlining(Ink, 2.8).Sides()) {
        side.Draw("M0 37 C12 30 22 38 30 43 C37 47 44 45 48 39 C48 56 34 61 22 56 C13 52 6 50 0 46 Z", hair);
    }
}

Pen LeftGrip(const Pen& pen) {
    return pen.At(-158, 206).Turned(-4);
}

Pen RightGrip(const Pen& pen) {
    // Flipping the pen first mirrors everything drawn from this grip, so Fist needs no
    // right-handed version.
    return LeftGrip(pen.Flipped());
}

void Fist(const Pen& grip, Colour skin, Colour cuff) {
    const Pen pen = grip.Outlining(Ink, 3);
    pen.Draw("M-16 20 L-42 6 C-62 26 -70 60 -66 110 H-4 C-8 80 -4 56 4 40 Z", cuff);
    pen.Draw("M-8 -26 C-26 -26 -38 -8 -36 10 C-34 26 -20 36 -4 34 L10 20 V-16 Z", skin);
    pen.Cord("M-44 8 Q-32 38 2 42", White, 13);
    // Runs from the lowest finger up, so that each overlaps the one below by 1: they are 14 high
    // and 13 apart. The second from the top reaches furthest, to 23, and the lowest only to 18.
    for (int finger = 3; finger >= 0; --finger) {
        pen.At(0, -13 + 13 * finger).Draw(Box(-12, -7, 23 - std::abs(finger - 1) * 2.5, 7, 7), skin);
    }
    // Covers the outlines at the fingers' inner ends, which start at -12, so that they grow out of
    // the hand; the thumb then goes over them.
    pen.Fill(Box(-17, -16, -6, 29), skin);
    pen.Draw("M-30 -14 C-24 -32 -6 -40 10 -36 C20 -32 16 -21 4 -21 Q-6 -21 -12 -12", skin);
}

} // namespace burraco::artwork::figure
