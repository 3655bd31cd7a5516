/*
 * Draws a card's shadow as up to four pictures stretched round the card, each a shared black mask.
 * The model supplies an opacity, applied as a tint, and an offset, applied as a translation.
 * SetProfile evaluates the model and creates layers as they are first needed, then hands over to
 * SetWorldAngle, which places them from the stored model. The masks are computed once, from the
 * distance to a rounded rectangle.
 */
#include "CardArt/CardContactShadow.h"

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

using CardShadowModel::CardMillimetres;
using CardShadowModel::Smooth;

struct MaskRecipe {
    int pixelWidth;
    /// The margin round the card, in card widths.
    double padding;
    double softnessMillimetres, biasMillimetres;
    double cornerSoftening, cornerContact;
};

/// The core is lighter in the corners, where a card touches the felt least.
constexpr MaskRecipe Core{240, 0.05, 0.45, 0.2, 0, -0.45};
constexpr MaskRecipe Cast{160, 0.10, 1.1, 0, 0.8, 0};
constexpr MaskRecipe Broad{96, 0.22, 3.2, 0, 0, 0};

/// The opacity at a distance from the card's centre, in card widths.
double Coverage(const MaskRecipe& recipe, double x, double y) {
    constexpr double Radius = 3 / CardMillimetres, HalfHeight = CardAspect / 2;
    const double dx = x - (0.5 - Radius), dy = y - (HalfHeight - Radius);
    // The signed distance to the card's rounded outline, negative inside. At the centre it is
    // -0.5, half a card width. The formula holds for one quadrant only, so x and y must not be
    // negative.
    const double outside = std::min(std::max(dx, dy), 0.0) + std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) - Radius;
    // Rises to 1 towards a corner, and is 0 unless y is within 0.2 of the short edge and x is
    // beyond 0.3.
    const double corner = Smooth(HalfHeight - 0.2, HalfHeight, y) * Smooth(0.3, 0.5, x);
    const double softness = recipe.softnessMillimetres * (1 + corner * recipe.cornerSoftening);
    // A logistic falloff that is halfway where the distance equals the bias, for the core 0.2 mm
    // outside the edge. The clamp keeps the exponential within a modest range.
    const double t = std::clamp((outside * CardMillimetres - recipe.biasMillimetres) / softness * 1.7, -20.0, 20.0);
    return std::clamp((1 + corner * recipe.cornerContact) / (1 + std::exp(t)), 0.0, 1.0);
}

TexturePtr MakeMask(const MaskRecipe& recipe) {
    const QSizeF span(1 + 2 * recipe.padding, CardAspect + 2 * recipe.padding);
    const int width = recipe.pixelWidth;
    // Keeps the pixels nearly square. The core spans 1.1 by 1.553125 card widths, so 240 pixels
    // across give 339 down.
    const int height = static_cast<int>(std::lrint(width * span.height() / span.width()));
    QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < height; ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(mask.scanLine(row));
        // Sampled at pixel centres. The absolute value folds the picture into the one quadrant
        // that Coverage handles.
        const double y = std::abs(span.height() * ((row + 0.5) / height - 0.5));
        // Only the left half is computed and then mirrored. The width must be even, or the middle
        // column would never be written.
        for (int column = 0; column < width / 2; ++column) {
            const double x = std::abs(span.width() * ((column + 0.5) / width - 0.5));
            const auto alpha = static_cast<int>(std::lrint(Coverage(recipe, x, y) * 255));
            pixels[column] = pixels[width - 1 - column] = qRgba(0, 0, 0, alpha);
        }
    }
    return Texture::FromImage(std::move(mask), Texture::Mipmaps::Yes);
}

struct Mask {
    TexturePtr texture;
    double padding;
};

const Mask& MaskOfLayer(std::size_t index) {
    // Built on first use and then kept. The ambient and far layers share one broad texture.
    static const std::array<Mask, 4> masks = [] {
        const Mask broad{MakeMask(Broad), Broad.padding};
        return std::array{broad, broad, Mask{MakeMask(Cast), Cast.padding}, Mask{MakeMask(Core), Core.padding}};
    }();
    return masks[index];
}

} // namespace

CardContactShadow::CardContactShadow(double width, double height, double angle, const CardShadowProfile& profile)
    : Element(ui::Style().At(0, 0, width, height).PassThrough()), card_(width, height), localAngle_(angle) {
    SetName("card-contact-shadow");
    // No layer exists yet, so this only stores the angle that SetProfile uses to place the first
    // ones.
    SetWorldAngle(angle);
    SetProfile(profile);
}

std::shared_ptr<CardContactShadow> CardContactShadow::Beneath(const ui::ElementPtr& parent, const QRectF& rect,
                                                              const CardShadowProfile& profile, double angle) {
    auto shadow = std::make_shared<CardContactShadow>(rect.width(), rect.height(), angle, profile);
    shadow->Restyle().At(rect).Origin(ui::Percent(50), ui::Percent(95)).Rotate(angle);
    parent->Insert(shadow, 0);
    return shadow;
}

void CardContactShadow::SetProfile(const CardShadowProfile& profile) {
    profile_ = profile;
    model_ = CardShadowModel::Evaluate(profile);
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        const double opacity = model_[index].opacity;
        // A layer that has never been visible is not created. One that exists is hidden instead of
        // removed, and serves again later.
        if (!layers_[index] && opacity <= 0) continue;
        if (!layers_[index]) CreateLayer(index);
        layers_[index]->SetTint(ui::White.WithAlpha(opacity));
        layers_[index]->Restyle().Visible(opacity > 0);
    }
    // The new model has new offsets, and fresh layers have none yet, so all are placed again at
    // the current angle.
    SetWorldAngle(worldAngle_);
}

void CardContactShadow::SetElevation(double millimetres) {
    // Strength() gives 0 for a profile of kind None, so a card without a shadow stays without one
    // when lifted.
    SetProfile(CardShadowProfile::Airborne(millimetres).WithStrength(profile_.Strength()));
}

void CardContactShadow::SetWorldAngle(double degrees) {
    if (!std::isfinite(degrees)) return;
    worldAngle_ = degrees;
    // The layers turn with the card, so the offset is turned back by the same angle first. At 90
    // degrees a screen offset of (0, 1) becomes (1, 0) in the card's own axes.
    const QTransform toCard = QTransform().rotate(-degrees);
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        if (!layers_[index]) continue;
        const QPointF offset = toCard.map(QPointF(model_[index].offsetX, model_[index].offsetY) * card_.width());
        layers_[index]->Restyle().Translate(offset.x(), offset.y());
    }
}

void CardContactShadow::CreateLayer(std::size_t index) {
    const Mask& mask = MaskOfLayer(index);
    const double margin = mask.padding * card_.width();
    const QRectF rect = QRectF({}, card_).adjusted(-margin, -margin, margin, margin);
    // Layers may be created in any order, so the position counts only the lower ones that exist.
    // If near and core are there and far is added, it goes in at 0, beneath both.
    const auto below =
        std::count_if(layers_.begin(), layers_.begin() + index, [](const auto& layer) { return !!layer; });
    layers_[index] =
        std::make_shared<ui::Picture>(mask.texture, ui::ScaleMode::Stretch, ui::Style().At(rect).PassThrough());
    Insert(layers_[index], below);
}

} // namespace burraco
