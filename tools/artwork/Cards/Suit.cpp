/*
 * Builds a suit's sign by mirroring the right half of its outline and scaling it from a drawing
 * about 100 units tall.
 */
#include "Cards/Suit.h"

namespace burraco::artwork {
namespace {

// Both ends of each outline lie on x = 0, where the mirrored half joins it.
const char* RightHalf(Suit suit) {
    switch (suit) {
        case Suit::Clubs:
            return "M0 -50 C13 -50 22 -40 22 -28 C22 -20 18 -14 13 -8 C17 -11 22 -13 28 -13 C40 -13 49 -3 49 9 "
                   "C49 22 39 31 27 31 C17 31 9 26 3.5 17 C4 32 9 43 19 48 V50 H0";
        case Suit::Diamonds: return "M0 -53 Q17 -23 42 0 Q17 23 0 53";
        case Suit::Hearts:
            return "M0 -26 C4 -40 13 -47 24 -47 C38 -47 48 -36 48 -21 C48 -5 37 6 25 18 C15 28 6 38 0 50";
        case Suit::Spades: break;
    }
    return "M0 -52 C6 -41 15 -33 25 -24 C36 -14 45 -5 45 9 C45 22 36 31 24 31 C15 31 8 26 3.5 19 "
           "C4 33 9 43 19 48 V50 H0";
}

} // namespace

Shape Pip(Suit suit, double size) {
    return Mirrored(RightHalf(suit)).Scaled(size / 100);
}

} // namespace burraco::artwork
