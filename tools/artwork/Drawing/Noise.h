#pragma once

#include <cmath>
#include <cstdint>

namespace burraco::artwork {

/// A fixed value in [0, 1) for each pair of integers.
constexpr double Speckle(int x, int y) {
    auto bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u + 0x165667B1u;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return (bits ^ bits >> 16) / 4294967296.0;
}

/// 0 up to `from`, 1 from `to` on, and an S-curve between.
constexpr double Ease(double from, double to, double x) {
    const double t = (x - from) / (to - from);
    return t <= 0 ? 0 : t >= 1 ? 1 : t * t * (3 - 2 * t);
}

/// Smooth noise in [-1, 1] whose features are about one unit wide.
inline double Clouds(double x, double y) {
    const int column = static_cast<int>(std::floor(x));
    const int row = static_cast<int>(std::floor(y));
    const double across = Ease(0, 1, x - column);
    const double above = std::lerp(Speckle(column, row), Speckle(column + 1, row), across);
    const double below = std::lerp(Speckle(column, row + 1), Speckle(column + 1, row + 1), across);
    return 2 * std::lerp(above, below, Ease(0, 1, y - row)) - 1;
}

/// A repeatable sequence of numbers for scattering things.
class Dice {
public:
    explicit Dice(int seed) : seed_(seed) {}

    double Between(double low, double high) { return std::lerp(low, high, Speckle(throws_++, seed_)); }

private:
    int seed_;
    int throws_ = 0;
};

} // namespace burraco::artwork
