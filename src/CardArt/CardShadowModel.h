#pragma once

#include "CardArt/CardMetrics.h"

#include <array>
#include <cstdint>

namespace burraco {

enum class CardShadowKind : std::uint8_t { Resting, Stacked, Held, Pile, Airborne, None };

/// How a card lies, as far as its shadow tells. The default is a card on the felt.
struct CardShadowProfile {
    CardShadowKind kind = CardShadowKind::Resting;
    /// Height of the card, or of a pile's top, above the felt.
    double millimetres = 0;
    double strength = 1;

    static const CardShadowProfile Resting, Stacked, Held, None;
    static CardShadowProfile Pile(int cards);
    /// A height that is not finite counts as 0.
    static CardShadowProfile Airborne(double millimetres);

    double Strength() const { return kind == CardShadowKind::None ? 0 : strength; }
    /// Clamped to 0..2; a strength that is not finite counts as 1.
    [[nodiscard]] CardShadowProfile WithStrength(double value) const;

    bool operator==(const CardShadowProfile&) const = default;
};

inline constexpr CardShadowProfile CardShadowProfile::Resting{};
inline constexpr CardShadowProfile CardShadowProfile::Stacked{CardShadowKind::Stacked};
inline constexpr CardShadowProfile CardShadowProfile::Held{CardShadowKind::Held};
inline constexpr CardShadowProfile CardShadowProfile::None{CardShadowKind::None, 0, 0};

/// One copy of a shadow mask. The offset is in card widths, on the screen.
struct CardShadowLayer {
    double offsetX = 0, offsetY = 0, opacity = 0;
};

/// Ambient, far, near and core, in drawing order.
using CardShadowLayers = std::array<CardShadowLayer, 4>;

/// Shadows under the room's key light, which stands to the upper right.
namespace CardShadowModel {

inline constexpr double KeyPitch = 38, KeyYaw = -25, KeyIntensity = 1.05;
inline constexpr double CardMillimetres = 63;
inline constexpr double SheetMillimetres = 0.32;
inline constexpr double RestGapMillimetres = 1.5;
inline constexpr double MaxAirborneMillimetres = 40;
inline constexpr int PileCardsCap = 28;
/// How far a shadow moves on the felt for each unit of height.
inline constexpr double CastX = -0.46630767, CastY = 0.86205333;

CardShadowLayers Evaluate(const CardShadowProfile& profile);
CardShadowLayer Layer(double heightMillimetres, double opacity);
/// 0 up to `from`, 1 from `to` on, and an S-curve between.
double Smooth(double from, double to, double x);
/// The brightness of a pile's side that faces (x, y) on the screen; a card's face has 1.
double EdgeShade(double x, double y);

} // namespace CardShadowModel
} // namespace burraco
