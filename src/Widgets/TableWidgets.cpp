/*
 * Builds the plain boxes, labels, pictures and cards of the table by adding styled elements to a
 * parent. Card and SetTranslucency meet through the name of the face picture: the first sets it,
 * and the second finds it again with FaceOf. Both treat a face held in a render target differently
 * from a flat texture.
 */
#include "Widgets/TableWidgets.h"

#include "CardArt/CardContactShadow.h"

#include <algorithm>

namespace burraco::TableWidgets {
namespace {

using ui::Style;

constexpr auto ShowThroughName = "card-showthrough";

// A null texture counts as flat, so a card without a face still gets its shadow and clip.
bool IsDrawnOffScreen(const TexturePtr& texture) {
    return texture && texture->IsRenderTarget();
}

} // namespace

ui::ElementPtr At(const ui::ElementPtr& parent, double x, double y, double w, double h) {
    return At(parent, {x, y, w, h});
}

ui::ElementPtr At(const ui::ElementPtr& parent, const QRectF& rect) {
    return parent->Add(Style().At(rect).PassThrough());
}

void GlassPanel(const ui::ElementPtr& element, bool active) {
    Style& style = element->Restyle().Radius(30);
    if (active) {
        style.Background({0.35, 0.28, 0.12, 0.13}).Border(Gold.WithAlpha(0.72), 2);
    } else {
        style.Background(Glass).Border(Ivory.WithAlpha(0.3), 1);
    }
}

ui::LabelPtr Text(const ui::ElementPtr& parent, const QString& text, double size, bool bold) {
    return parent->Add<ui::Label>(
        text,
        Style().PassThrough().TextColor(Ivory).FontSize(size).Bold(bold).TextAlign(ui::Anchor::MiddleCenter).Wrap());
}

ui::PicturePtr Picture(const ui::ElementPtr& parent, TexturePtr texture, ui::Color tint, ui::ScaleMode mode) {
    auto picture = parent->Add<ui::Picture>(std::move(texture), mode, Style().Fill().PassThrough());
    picture->SetTint(tint);
    return picture;
}

ui::ElementPtr Card(const ui::ElementPtr& parent, TexturePtr face, const QRectF& rect, const CardOptions& options) {
    // Worked out before `face` is moved into the picture below, after which it must not be read.
    const bool flat = !IsDrawnOffScreen(face);
    auto card = At(parent, rect);
    card->Restyle().Origin(ui::Percent(50), ui::Percent(95)).Rotate(options.angle);
    if (flat && options.shadow.kind != CardShadowKind::None) {
        card->Add<CardContactShadow>(rect.width(), rect.height(), options.angle, options.shadow);
    }
    // The negative inset makes the glow reach 6 pixels past the card. It is added before the
    // holder, so the face lies over its middle.
    if (flat && options.selected) card->Add(Style().Fill(-6).PassThrough().Background({1, 0.79, 0.3, 0.3}).Radius(16));

    Style style = Style().Fill().Radius(11).Clip(flat);
    if (options.selected) style.Border(Gold, 3);
    const ui::ElementPtr holder =
        options.click ? card->Add<ui::Button>(options.click, QString(), style) : card->Add(style);
    Picture(holder, std::move(face))->SetName(CardFaceName);
    return card;
}

ui::PicturePtr FaceOf(const ui::ElementPtr& card) {
    return card ? card->Find<ui::Picture>(CardFaceName) : nullptr;
}

void SetTranslucency(const ui::ElementPtr& card, const TexturePtr& back, double amount) {
    const auto face = FaceOf(card);
    if (!face || IsDrawnOffScreen(face->GetTexture())) return;
    // An amount of 0.02 or less counts as none, and a card that has never had more gets no extra
    // picture.
    const bool shown = back && amount > 0.02;
    auto showThrough = card->Find<ui::Picture>(ShowThroughName);
    if (!showThrough) {
        if (!shown) return;
        // Added beside the face in its holder, so that it shares the holder's rounded clip. Later
        // calls reuse this picture and change its visibility and tint.
        showThrough = Picture(face->Parent()->shared_from_this(), back);
        showThrough->SetName(ShowThroughName);
        // Mirrored, as a back is when seen through the front.
        showThrough->Restyle().Scale(-1, 1);
    }
    showThrough->Restyle().Visible(shown);
    // The opacity stays between 0 and 0.1: an amount of 0.5 gives 0.05.
    showThrough->SetTint({1, 0.96, 0.88, 0.1 * std::clamp(amount, 0.0, 1.0)});
}

} // namespace burraco::TableWidgets
