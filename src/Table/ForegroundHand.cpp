/*
 * Places a picture of a hand at a fan's front card and keeps it gently moving. HandMotion stores
 * only the latest gesture and its start, so At computes the offset afresh from the time given, and
 * Tick applies it to both the picture and its shadow.
 */
#include "Table/ForegroundHand.h"

#include "Table/Ambient/ActorLayer.h"
#include "Widgets/TableWidgets.h"

#include <cmath>
#include <numbers>

namespace burraco {
namespace {

constexpr double ReactionSeconds = 0.65;

HandOffset ReactionTo(HandGesture gesture) {
    switch (gesture) {
        case HandGesture::Draw: return {{-18, -46}, -1.1};
        case HandGesture::Play: return {{14, -30}, 0.65};
        case HandGesture::Select: break;
    }
    return {{-6, -18}, 0.65};
}

ui::ElementPtr AddAtWrist(const ui::ElementPtr& stage, const QRectF& pose) {
    auto element = TableWidgets::At(stage, pose);
    // Rotation turns about a point near the bottom right corner, so the wrist stays almost still
    // while the fingers swing.
    element->Restyle().Origin(ui::Percent(95), ui::Percent(95));
    return element;
}

} // namespace

QRectF HandPhotoPose(const HandCardPose& front) {
    // For a card 100 wide the picture is 210 by 157.5. Its point at 30% across and 19% down is
    // laid on the card's point at 20% and 23%, wherever the card's tilt has carried it.
    const QSizeF size = QSizeF(1, 0.75) * 2.1 * front.rect.width();
    const QPointF thumb = front.Corner({0.2 * front.rect.width(), 0.23 * front.rect.height()});
    return {thumb - QPointF(0.3 * size.width(), 0.19 * size.height()), size};
}

void HandMotion::React(HandGesture gesture, double time) {
    gesture_ = gesture;
    started_ = time;
}

HandOffset HandMotion::At(double time, bool reducedMotion) const {
    if (reducedMotion) return {};
    const double progress = (time - started_) / ReactionSeconds;
    // Half a sine wave rises from 0 to 1 and falls back, so a reaction left to run ends without a
    // jump. Before the first gesture started_ is minus infinity, which makes progress infinite and
    // the pulse 0.
    const double pulse = progress >= 0 && progress < 1 ? std::sin(progress * std::numbers::pi) : 0;
    const HandOffset reaction = ReactionTo(gesture_);
    const QPointF sway(5 * std::sin(0.71 * time) + 2 * std::sin(1.17 * time), 3 * std::sin(0.54 * time));
    const double roll = 0.55 * std::sin(0.62 * time) + 0.2 * std::sin(0.31 * time);
    return {sway + pulse * reaction.shift, roll + pulse * reaction.angle};
}

ForegroundHandView::ForegroundHandView(const ui::ElementPtr& stage, const TexturePtr& texture, const QRectF& pose,
                                       const HandMotion& motion)
    : pose_(pose), motion_(motion), shadow_(AddAtWrist(stage, pose)), image_(AddAtWrist(stage, pose)) {
    const double blur = 0.0023 * pose.width();
    // One stronger copy in the middle and four faint ones shifted diagonally give the shadow a
    // soft edge.
    for (const QPointF corner : {QPointF(0, 0), {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const ui::Color tint = ActorShadow.WithAlpha(corner.isNull() ? 0.078 : 0.028);
        TableWidgets::Picture(shadow_, texture, tint, ui::ScaleMode::Fit)
            ->Restyle()
            .Translate(corner.x() * blur, corner.y() * blur);
    }
    TableWidgets::Picture(image_, texture, ui::White, ui::ScaleMode::Fit);
}

void ForegroundHandView::Tick(double time, bool reducedMotion) {
    const auto [shift, angle] = motion_.At(time, reducedMotion);
    // The shadow's extra offset scales with the picture: at a width of 540 it is (-2.5, 4).
    const QPointF cast = shift + QPointF(-5, 8) * pose_.width() / 1080;
    image_->Restyle().Translate(shift.x(), shift.y()).Rotate(angle);
    shadow_->Restyle().Translate(cast.x(), cast.y()).Rotate(angle);
}

} // namespace burraco
