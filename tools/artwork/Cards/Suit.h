#pragma once

#include "Drawing/Shape.h"

#include <array>

namespace burraco::artwork {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

inline constexpr std::array Suits = {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};

constexpr bool IsRed(Suit suit) {
    return suit == Suit::Diamonds || suit == Suit::Hearts;
}

/// The one of four values that goes with the suit.
template <typename T>
constexpr T BySuit(Suit suit, T clubs, T diamonds, T hearts, T spades) {
    return std::array{clubs, diamonds, hearts, spades}.at(static_cast<std::size_t>(suit));
}

/// The suit's sign, centred on the origin and about `size` tall.
Shape Pip(Suit suit, double size);

} // namespace burraco::artwork
