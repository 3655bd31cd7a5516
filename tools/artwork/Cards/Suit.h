#pragma once

#include "Drawing/Shape.h"

#include <array>

namespace burraco::artwork {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

inline constexpr std::array Suits = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

constexpr bool IsRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

/// The suit's sign, centred on the origin and about `size` tall.
Shape Pip(Suit suit, double size);

} // namespace burraco::artwork
