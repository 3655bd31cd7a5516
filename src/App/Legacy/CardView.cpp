/*
 * Draws a card as a label placed by projecting a point of the row onto the screen. `MoveTo` sets a
 * target and starts a timer that calls `Glide` until the card is close enough to snap to it. Each
 * change of position or scale ends in `Place`.
 */
#include "App/Legacy/CardView.h"

#include "Locale/CardLabel.h"
#include "Platform/FrameLoop.h"

#include <cmath>

namespace burraco {
namespace {

constexpr double SelectedScale = 1.12;
constexpr double GlideRate = 18;
constexpr float Arrived = 1e-3f;

} // namespace

CardView::CardView(const RowCamera& camera, const ui::Style& look) : Label({}, look), camera_(camera) {
    Restyle().PassThrough().TextColor(ui::Black).TextAlign(ui::Anchor::MiddleCenter);
}

void CardView::Bind(int cardId, bool selected, bool reduceMotion, double scale) {
    cardId_ = cardId;
    reducedMotion_ = reduceMotion;
    scale_ = scale * (selected ? SelectedScale : 1);
    SetText(CardLabel::Face(cardId));
    SetName(CardLabel::Spoken(cardId).toStdString());
    Place();
}

void CardView::MoveTo(QVector3D target) {
    target_ = target;
    if (reducedMotion_) position_ = target;
    Place();
    // A glide already under way just heads for the new target.
    if (position_ != target_ && !gliding_.Running()) gliding_ = Every(0, [this] { Glide(); });
}

void CardView::Glide() {
    // The share covered depends on the time passed, so the frame rate does not alter the speed. A
    // step of 1/60 s covers about 26% of what is left.
    position_ += (target_ - position_) * static_cast<float>(1 - std::exp(-GlideRate * FrameLoop::Current().GameStep()));
    if (position_.distanceToPoint(target_) < Arrived) {
        position_ = target_;
        gliding_.Stop();
    }
    Place();
}

void CardView::Place() {
    const QRectF rect = camera_.Project(position_, BlankSize * scale_);
    Restyle().At(rect).FontSize(0.4 * rect.width());
}

} // namespace burraco
