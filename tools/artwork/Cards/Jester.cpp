/*
 * Paints one end of a joker from back to front. DrawJester picks a dress and two colours, lays
 * down robe, collar, curls, face and cap, then adds what the left hand holds and closes the fist
 * over it. The helpers share no state: colours travel in a Motley, and position and scale in the
 * Pen that each one is given.
 */
#include "Cards/Jester.h"

#include "Cards/Figure.h"
#include "Cards/Ornaments.h"

namespace burraco::artwork {
namespace {

using namespace figure;
using namespace ornament;

struct Motley {
    Colour first, second;
};

void Bell(const Pen& pen) {
    pen.Draw(Circle(13), Gold);
    pen.Line("M-11 -2 H11 M0 4 V12", Ink, 2.2);
}

void Cap(const Pen& pen, Motley motley) {
    pen.Draw("M-34 -60 C-44 -120 -14 -184 52 -184 C24 -160 30 -110 34 -60 Z", Gold);
    Bell(pen.At(60, -182));
    // std::exchange hands back the old flag while clearing it, so the first side takes
    // motley.first and the next one motley.second.
    for (bool first = true; const Pen& side : pen.Sides()) {
        side.Draw("M0 -56 C4 -112 50 -152 98 -140 C130 -130 142 -98 136 -66 C124 -92 104 -100 88 -90 "
                  "C74 -80 68 -60 64 -36 Z",
                  std::exchange(first, false) ? motley.first : motley.second);
        Bell(side.At(135, -54));
    }
    pen.Cord("M-60 -40 Q0 -70 60 -40", White, 19);
    Beads(pen, "M-52 -44 Q0 -66 52 -44", 6, 4, motley.first);
}

void Collar(const Pen& pen, Motley motley) {
    // The half turn makes the points hang down: the tip of the middle one, at -122, lands 74 + 122
    // * 0.92 = 186 below the origin.
    const Pen collar = pen.At(0, 74).Scaled(1.12, 0.92).Turned(180);
    for (int index = 0; const Pen& point : collar.Fan(5, 62)) {
        point.Draw(Mirrored("M0 0 L27 -66 Q8 -92 0 -122"), index++ % 2 == 0 ? Gold : motley.second.Lighter(0.75));
        point.Draw(Oval(0, -128, 9, 11), Gold);
    }
}

void Bauble(const Pen& grip, const DeckDesign& deck, Motley motley) {
    grip.Cord("M0 -96 C-40 -84 -14 -58 -46 -40", motley.second.Lighter(0.2), 10);
    Staff(grip, 110, Gold);
    // The head's lower edge lies at -146 + 52 = -94, so it covers the staff's top at -110 and the
    // ribbon's start at -96. It has to come after both.
    const Pen head = grip.At(0, -146);
    head.Draw(Circle(52), motley.first);
    deck.emblem(head.Scaled(0.43), Gold, motley.first);
}

void Shield(const Pen& pen, const DeckDesign& deck, Colour field) {
    const Shape shield = Mirrored("M0 -78 Q34 -62 66 -72 C72 10 52 62 0 90");
    pen.Draw(shield, Gold);
    // The same outline at 85% leaves the gold beneath as a rim, about 12 wide at the top.
    pen.Draw(shield.Scaled(0.85), field);
    deck.emblem(pen.At(0, -2).Scaled(0.46), Gold, field);
}

void Pennant(const Pen& grip, Motley motley) {
    grip.Draw("M0 -236 H-62 V-96 L-31 -122 0 -96 Z", motley.first,
              [](const Pen& cloth) { cloth.Line("M-70 -160 L-31 -196 8 -160", White, 17); });
    Staff(grip, 246, Wood);
    grip.At(0, -242).Draw(Leaf(42, 22), Gold);
}

void JuggledBalls(const Pen& pen, Motley motley) {
    for (int index = 0; const Pen& ball : pen.Along("M168 104 Q214 30 196 -120", 4)) {
        ball.Draw(Circle(21), index++ % 2 == 0 ? motley.first : motley.second);
        ball.Fill(Star(5, 14, 6), Gold);
    }
}

} // namespace

void DrawJester(const Pen& pen, const DeckDesign& deck, Joker joker) {
    // Dresses are looked up by the joker's number, so a deck has to list them in the enum's order.
    const Dress& dress = deck.dresses.at(static_cast<std::size_t>(joker));
    Motley motley = IsRed(joker) ? Motley{deck.red, White} : Motley{deck.black.Lighter(0.1), White};
    if (joker == Joker::BlackBotanical) motley.second = Foliage;
    if (joker == Joker::RedHeraldic) motley.second = deck.red.Darker(0.45);

    Robe(pen, motley.second, [&](const Pen& cloth) {
        // Both lozenge colours are the same here, because the second colour is the robe showing
        // between them. The return keeps the half-and-half box below for the other two jokers.
        if (joker == Joker::Black || joker == Joker::Red) return Harlequin(cloth, 52, motley.first, motley.first);
        cloth.Draw(Box(-240, 0, 0, 420), motley.first);
    });
    Collar(pen, motley);
    for (const Pen& side : pen.Sides()) Curls(side, "M68 -24 Q78 10 62 44", 3, 17, dress.hair);
    Face(pen, dress, Look::Merry);
    Cap(pen, motley);

    const Pen grip = LeftGrip(pen);
    switch (joker) {
        case Joker::Black: Bauble(grip, deck, motley); break;
        case Joker::Red:
            Bauble(grip, deck, motley);
            JuggledBalls(pen, {motley.first, deck.black});
            break;
        case Joker::BlackBotanical:
            for (const Pen& side : pen.Outlining(Ink, 2.4).Sides())
                Garland(side, "M4 -58 Q34 -56 56 -42", 4, 34, Foliage);
            Flower(pen.At(0, -58), 6, 20, White);
            Garland(pen.Outlining(Ink, 2.4), "M170 280 Q150 150 186 10", 8, 54, Foliage.Lighter(0.25));
            Stem(grip, 150);
            Flower(grip.At(0, -160), 12, 56, White);
            break;
        case Joker::RedHeraldic:
            Pennant(grip, motley);
            Shield(pen.At(146, 182).Turned(6), deck, deck.black);
            break;
    }
    // Comes after the switch so that the fingers close over the pole or stem.
    Fist(grip, dress.skin, motley.first);
}

} // namespace burraco::artwork
