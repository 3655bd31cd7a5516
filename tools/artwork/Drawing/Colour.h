/*
 * Holds a colour as four fractions and mixes new ones from it without changing the original.
 * Everything is constexpr, so decks can build their palettes as constants.
 */
#pragma once

#include <cstdint>

namespace burraco::artwork {

/// An sRGB colour with an opacity. A literal such as 0xB3202C converts to an opaque one.
struct Colour {
    double red = 0, green = 0, blue = 0, alpha = 0;

    // The default is fully transparent black, not an opaque colour.
    constexpr Colour() = default;
    // Bits above the lowest 24 are ignored, so an alpha byte in the literal has no effect.
    constexpr Colour(std::uint32_t rgb)
        : red((rgb >> 16 & 0xFF) / 255.0), green((rgb >> 8 & 0xFF) / 255.0), blue((rgb & 0xFF) / 255.0), alpha(1) {}

    // A share of 0 keeps this colour and 1 gives the other. Opacity stays this colour's own, and
    // the share is not clamped.
    [[nodiscard]] constexpr Colour Towards(Colour other, double share) const {
        Colour mixed = *this;
        mixed.red += (other.red - red) * share;
        mixed.green += (other.green - green) * share;
        mixed.blue += (other.blue - blue) * share;
        return mixed;
    }
    [[nodiscard]] constexpr Colour Darker(double share = 0.3) const { return Towards(0x120C14, share); }
    [[nodiscard]] constexpr Colour Lighter(double share = 0.3) const { return Towards(0xFFFBF0, share); }
    // Multiplies the opacity, so fading by 0.5 twice leaves 0.25.
    [[nodiscard]] constexpr Colour Faded(double opacity) const {
        Colour faded = *this;
        faded.alpha *= opacity;
        return faded;
    }
};

/// The colours that every deck shares.
inline constexpr Colour Ivory = 0xFBF6E9;
inline constexpr Colour White = 0xFFFDF7;
inline constexpr Colour Ink = 0x1D1A24;
inline constexpr Colour Gold = 0xE3B04B;
inline constexpr Colour Silver = 0xD5DAE0;
inline constexpr Colour Wood = 0x8A5630;
inline constexpr Colour Foliage = 0x3E7D4F;

} // namespace burraco::artwork
