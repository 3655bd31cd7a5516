/*
 * Checks the model that turns a card's height into offsets and opacities for four shadow layers,
 * and the view that shows these layers as pictures. The model is compared with fixed numbers and
 * fed values out of range. The view is checked by which masks are visible, in what order, and by
 * its offset when the card turns.
 */
#include "CardArt/CardContactShadow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace burraco {
namespace {

using Profile = CardShadowProfile;

// The widths tell the layers apart in their order: 96 for ambient and far, 160 for near, 240 for
// core. A resting card thus gives 160 and 240.
std::vector<int> MaskWidths(const CardContactShadow& shadow) {
    std::vector<int> widths;
    for (const auto& layer : shadow.FindAll<ui::Picture>()) {
        if (layer->GetStyle().visible) widths.push_back(layer->GetTexture()->Size().width());
    }
    return widths;
}

TEST(CardShadowModel, TheNearShadowHandsOverToTheFarOneAsACardRises) {
    const auto [ambient, far, near, core] = CardShadowModel::Evaluate(Profile::Resting);
    EXPECT_EQ(ambient.opacity + far.opacity, 0);
    EXPECT_NEAR(near.offsetX, -0.0111026, 1e-7);
    EXPECT_NEAR(near.offsetY, 0.0205251, 1e-7);
    EXPECT_DOUBLE_EQ(near.opacity, 0.34);
    EXPECT_DOUBLE_EQ(core.opacity, 0.5);

    const CardShadowLayers lifted = CardShadowModel::Evaluate(Profile::Airborne(12));
    EXPECT_NEAR(lifted[1].opacity, 0.2428571, 1e-7);
    EXPECT_EQ(lifted[2].opacity, 0);
    EXPECT_LT(lifted[3].opacity, 1e-6);
    EXPECT_NEAR(CardShadowModel::EdgeShade(0, 1), 0.5584120, 1e-6);
    EXPECT_NEAR(CardShadowModel::EdgeShade(1, 0), 0.7643279, 1e-6);
}

TEST(CardShadowModel, ProfilesTameWildValues) {
    // Heights above 40 are cut to 40, and a height that is not a number counts as 0.
    EXPECT_EQ(Profile::Airborne(100), Profile::Airborne(40));
    EXPECT_EQ(Profile::Airborne(NAN), Profile::Airborne(0));
    EXPECT_DOUBLE_EQ(Profile::Pile(40).millimetres, 8.96);
    EXPECT_EQ(Profile::Pile(-3).millimetres, 0);
    EXPECT_EQ(Profile::Held.WithStrength(3).Strength(), 2);
    EXPECT_EQ(Profile::Held.WithStrength(NAN).Strength(), 1);
}

TEST(CardContactShadow, MakesLayersWhenFirstNeededAndKeepsThemInOrder) {
    CardContactShadow shadow(100, 145, 0);
    EXPECT_EQ(MaskWidths(shadow), (std::vector{160, 240}));
    shadow.SetElevation(20);
    EXPECT_EQ(MaskWidths(shadow), (std::vector{96, 240}));
    shadow.SetProfile(Profile::Pile(20));
    EXPECT_EQ(MaskWidths(shadow), (std::vector{96, 96, 160, 240}));
    shadow.SetProfile(Profile::None);
    // A later elevation must not bring back the layers that the empty profile has hidden.
    shadow.SetElevation(5);
    EXPECT_TRUE(MaskWidths(shadow).empty());
}

TEST(CardContactShadow, FallsTheSameWayHoweverTheCardIsTurned) {
    CardContactShadow shadow(100, 145, 0);
    const auto offset = [&] { return shadow.Children().front()->GetStyle().translation; };
    const QPointF upright = offset();
    shadow.SetWorldAngle(90);
    // An angle that is not a number is ignored, so the card stays at 90.
    shadow.SetWorldAngle(NAN);
    // The offset is in the card's own axes; turned by the card's angle it must be the upright one
    // again.
    EXPECT_EQ(QTransform().rotate(90).map(offset()), upright);
}

} // namespace
} // namespace burraco
