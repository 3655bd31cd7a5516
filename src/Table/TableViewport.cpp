/*
 * Holds the zoom, turn and pan that map table points to screen points about the centre of the
 * band, and keeps them within limits. Anchor turns a gesture into a pan and hands it to SetPose,
 * which clamps the scale, wraps the angle and calls Bound. Bound works from the stored size,
 * scale, angle and extent, so these are updated before it runs.
 */
#include "Table/TableViewport.h"

#include "Contracts/Errors.h"
#include "Table/Easing.h"
#include "Table/Geometry.h"

namespace burraco {
namespace {

bool ValidPose(double scale, double angle, QPointF point) {
    return IsFinite({scale, angle}) && scale > 0 && IsFinite(point);
}

/// Limits the pan along one axis, for content spanning `low` to `high` about the middle of a window `view` long.
double ClampPan(double pan, double low, double high, double view, bool contain) {
    // Content that fits stays wholly inside the window. Rounding can make the two limits cross
    // when the spans are almost equal, which std::clamp does not permit.
    if (contain && high - low <= view) return std::max(-view / 2 - low, std::min(view / 2 - high, pan));
    const double centred = -(low + high) / 2;
    // A quarter window of play plus half the overflow: with a view of 400 and content from -400 to
    // 400, the slack is 100 + 200, so the pan runs from -300 to 300.
    const double slack = view / 4 + std::max(0.0, (high - low - view) / 2);
    return std::clamp(pan, centred - slack, centred + slack);
}

} // namespace

TableCardPose TableCardPose::Lerp(const TableCardPose& from, const TableCardPose& to, double t) {
    t = Clamp01(t);
    // From 170 to -170 the difference of -340 becomes 20, so halfway the angle is 180, not 0.
    return {from.position + (to.position - from.position) * t, std::lerp(from.scale, to.scale, t),
            from.angle + t * TableViewport::Normalize(to.angle - from.angle)};
}

void TableViewport::Resize(QSizeF size) {
    if (!IsFinite({size.width(), size.height()}) || size.isEmpty()) {
        throw OutOfRangeError("The view needs a finite, positive size.", "size");
    }
    // The first call finds size_ empty and has no pan to carry over. Later the pan keeps its share
    // of the screen, while the extent is dropped because it was measured in the old size's
    // coordinates.
    if (!size_.isEmpty() && size != size_) {
        pan_ = {pan_.x() * size.width() / size_.width(), pan_.y() * size.height() / size_.height()};
        extent_.reset();
    }
    size_ = size;
    Bound();
}

QRectF TableViewport::Band() const {
    return {0, ClipStart * size_.height(), size_.width(), (ClipEnd - ClipStart) * size_.height()};
}

QPointF TableViewport::Center() const {
    return Band().center();
}

bool TableViewport::OffRest() const {
    return std::abs(scale_ - 1) > 0.01 || std::abs(angle_) > 0.5 || std::abs(pan_.x()) > 2 || std::abs(pan_.y()) > 2;
}

QPointF TableViewport::ToScreen(QPointF table) const {
    return Center() + pan_ + Rotated((table - Center()) * scale_, angle_);
}

QPointF TableViewport::ToTable(QPointF screen) const {
    return Center() + Rotated(screen - Center() - pan_, -angle_) / scale_;
}

TableCardPose TableViewport::CardPose(const QRectF& card, QSizeF element, double localAngle) const {
    return {ToScreen(card.topLeft() + PivotOf(card.size())) - PivotOf(element), scale_ * card.width() / element.width(),
            Normalize(angle_ + localAngle)};
}

bool TableViewport::Contains(QPointF screen) const {
    return Band().contains(screen);
}

void TableViewport::Anchor(double scale, double angle, QPointF table, QPointF screen) {
    if (!ValidPose(scale, angle, table) || !IsFinite(screen)) return;
    // Solves ToScreen(table) == screen for the pan. The scale is clamped just as SetPose will
    // clamp it; otherwise a pinch past a limit would slide the table.
    const QPointF offset = Rotated((table - Center()) * std::clamp(scale, MinScale, MaxScale), angle);
    SetPose(scale, angle, screen - Center() - offset);
}

void TableViewport::SetPose(double scale, double angle, QPointF pan) {
    if (!ValidPose(scale, angle, pan)) return;
    scale_ = std::clamp(scale, MinScale, MaxScale);
    angle_ = Normalize(angle);
    pan_ = pan;
    Bound();
}

void TableViewport::SetExtent(const QRectF& extent) {
    if (!IsFinite(extent.topLeft()) || !IsFinite(extent.bottomRight()) || extent.isEmpty()) return;
    extent_ = extent;
    Bound();
}

void TableViewport::ClearExtent() {
    extent_.reset();
    Bound();
}

void TableViewport::Reset() {
    scale_ = 1;
    angle_ = 0;
    pan_ = {};
}

double TableViewport::Normalize(double degrees) {
    // fmod keeps the sign, so at most one turn has to be corrected: 190 gives -170, and 180 gives
    // -180.
    const double rest = std::fmod(degrees, 360);
    if (rest >= 180) return rest - 360;
    return rest < -180 ? rest + 360 : rest;
}

void TableViewport::Bound() {
    const QRectF content = extent_.value_or(Band()).translated(-Center());
    // The upright box around the turned content, relative to the centre. A quarter turn swaps its
    // width and height.
    const QRectF shown = QTransform().rotate(angle_).scale(scale_, scale_).mapRect(content);
    pan_ = {ClampPan(pan_.x(), shown.left(), shown.right(), Band().width(), extent_.has_value()),
            ClampPan(pan_.y(), shown.top(), shown.bottom(), Band().height(), extent_.has_value())};
}

} // namespace burraco
