/*
 * Works out how far each of four shadow layers is shifted and how dark it is, from a card's kind,
 * height and strength. The profile factories force heights and strengths into a finite range.
 * Evaluate then picks a height and an opacity for each layer, and Layer turns them into an offset
 * in card widths and a clamped opacity. Nothing here keeps state.
 */
#include "CardArt/CardShadowModel.h"

#include <algorithm>
#include <cmath>

namespace burraco {

using namespace CardShadowModel;

CardShadowProfile CardShadowProfile::Pile(int cards) {
    // Ten cards stand 3.2 mm high. Beyond 28 cards the shadow stops growing, at 8.96 mm.
    return {CardShadowKind::Pile, std::clamp(cards, 0, PileCardsCap) * SheetMillimetres};
}

CardShadowProfile CardShadowProfile::Airborne(double millimetres) {
    return {CardShadowKind::Airborne,
            std::isfinite(millimetres) ? std::clamp(millimetres, 0.0, MaxAirborneMillimetres) : 0};
}

CardShadowProfile CardShadowProfile::WithStrength(double value) const {
    return {kind, millimetres, std::isfinite(value) ? std::clamp(value, 0.0, 2.0) : 1};
}

CardShadowLayers CardShadowModel::Evaluate(const CardShadowProfile& profile) {
    const double height = profile.millimetres;
    // The strength is applied before Layer clamps, so a strength of 2 turns 0.55 into 1, not 1.1.
    const auto layer = [&](double at, double opacity) { return Layer(at, profile.strength * opacity); };
    switch (profile.kind) {
        case CardShadowKind::None: return {};
        case CardShadowKind::Pile:
            // The far layer gains opacity up to a height of 4 mm. A pile of ten, at 3.2 mm, gets
            // 0.8 * 0.24 = 0.192.
            return {layer(0.3 * height, std::min(0.22, 0.012 * height + 0.1)),
                    layer(height + RestGapMillimetres, std::min(1.0, 0.25 * height) * 0.24),
                    layer(0.45 * height + RestGapMillimetres, 0.3), layer(SheetMillimetres, 0.55)};
        case CardShadowKind::Held: return {{{}, {}, layer(1.2, 0.18), layer(SheetMillimetres, 0.24)}};
        case CardShadowKind::Stacked: return {{{}, {}, layer(0.6, 0.2), layer(SheetMillimetres, 0.42)}};
        case CardShadowKind::Resting:
        case CardShadowKind::Airborne: break;
    }
    // As the card rises its dark core fades, and the sharp near shadow hands over to the soft far one.
    const double far = Smooth(1, 12, height);
    const double cast = 0.34 / (height / 30 + 1);
    // A card on the felt has no far layer, 0.34 near and 0.5 in the core. The near and far
    // opacities always add up to `cast`, so the handover itself neither darkens nor lightens their
    // sum.
    return {{{},
             layer(height + RestGapMillimetres, cast * far),
             layer(height + RestGapMillimetres, cast * (1 - far)),
             layer(SheetMillimetres, 0.5 * std::exp(-height / 0.8))}};
}

CardShadowLayer CardShadowModel::Layer(double heightMillimetres, double opacity) {
    const double height = heightMillimetres / CardMillimetres;
    // The negative x and positive y send the shadow to the lower left. A height of 1.5 mm shifts
    // it by about (-0.011, 0.021) card widths.
    return {CastX * height, CastY * height, std::clamp(opacity, 0.0, 1.0)};
}

double CardShadowModel::Smooth(double from, double to, double x) {
    // The two bounds must differ, since their distance is the divisor.
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double CardShadowModel::EdgeShade(double x, double y) {
    constexpr double Ambient = 0.55, Key = 0.58 * KeyIntensity;
    constexpr double TowardsKeyX = 0.33302773, TowardsKeyY = -0.61566148;
    constexpr double FaceBrightness = 0.98493577;
    const double length = std::hypot(x, y);
    // Without a direction there is no side to light, so the face's brightness is returned.
    if (length <= 1e-6) return 1;
    // The dot product with the unit direction is cut off at 0, so a side turned away keeps the
    // ambient part alone, about 0.56. A side facing the light squarely reaches about 0.99.
    return (Ambient + Key * std::max(0.0, (TowardsKeyX * x + TowardsKeyY * y) / length)) / FaceBrightness;
}

} // namespace burraco
