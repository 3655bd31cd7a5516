/*
 * Defines a colour value that works in constant expressions, with helpers that return changed
 * copies.
 */
#pragma once

namespace burraco::ui {

/// Straight (not premultiplied) sRGB with channels in 0..1. The default is transparent.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Narrows explicitly, so that double results can be passed in braces, as Faded does.
    constexpr Color(double red, double green, double blue, double alpha = 1)
        : r(static_cast<float>(red)),
          g(static_cast<float>(green)),
          b(static_cast<float>(blue)),
          a(static_cast<float>(alpha)) {}

    constexpr Color WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    constexpr Color Faded(double factor) const { return {r, g, b, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Transparent{};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};

// Does not clamp t. Channels blend without regard to alpha: halfway from Transparent to White is
// half grey at alpha 0.5, whereas White.WithAlpha(0) stays white.
constexpr Color Lerp(Color from, Color to, double t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace burraco::ui
