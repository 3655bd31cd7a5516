/*
 * Turns linear progress into eased progress; input outside 0 to 1 is clamped, so early or late
 * times give the end values.
 */
#pragma once

#include <algorithm>

namespace burraco {

constexpr double Clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

constexpr double SmoothStep(double t) {
    t = Clamp01(t);
    // Flat at both ends: 0.25 gives 0.0625 * 2.5 = 0.15625.
    return t * t * (3 - 2 * t);
}

constexpr double EaseOutQuad(double t) {
    const double left = 1 - Clamp01(t);
    return 1 - left * left;
}

/// Overshoots 1 slightly before it settles there.
constexpr double EaseOutBack(double t) {
    constexpr double Overshoot = 1.70158;
    const double u = Clamp01(t) - 1;
    return 1 + (Overshoot + 1) * u * u * u + Overshoot * u * u;
}

} // namespace burraco
