/*
 * Holds the state behind two ways of looking around. SwipeFocus pages through a row: Begin, Move
 * and End track one pointer, position_ follows the finger, and after the release Step glides it to
 * the chosen index_. FeltViewport pans and zooms a map, and both its movements end in the clamping
 * of Pan.
 */
#include "Table/InspectionNavigation.h"

#include "Contracts/Errors.h"
#include "Table/Geometry.h"

#include <algorithm>

namespace burraco {
namespace {

constexpr double DragThreshold = 0.025;
constexpr double ShortestSample = 0.001;
constexpr double FastestSwipe = 8;
/// How far the row can be pulled past either end.
constexpr double RubberBand = 0.24;
/// A finger that rested this long before it lifted flings nothing.
constexpr double FlingWindow = 0.1;
constexpr double FlingTime = 0.08, LongestFling = 0.28;
constexpr double SettleRate = 22;

QPointF AsPoint(QSizeF size) {
    return {size.width(), size.height()};
}

} // namespace

// Limit reads count_ and position_ copies index_, so the members must be declared in that order.
SwipeFocus::SwipeFocus(int count, int index) : count_(std::max(0, count)), index_(Limit(index)), position_(index_) {}

std::optional<int> SwipeFocus::Pointer() const {
    return gesture_ ? std::optional(gesture_->pointer) : std::nullopt;
}

int SwipeFocus::Limit(int index) const {
    return std::clamp(index, 0, std::max(0, count_ - 1));
}

bool SwipeFocus::Begin(int pointer, double x, double time) {
    if (gesture_ || pointer < 0 || count_ < 2 || !IsFinite({x, time})) return false;
    gesture_ = Gesture{pointer, index_, x, position_, x, time};
    return true;
}

bool SwipeFocus::Move(int pointer, double x, double time) {
    if (Pointer() != pointer || !IsFinite({x, time})) return false;
    Gesture& g = *gesture_;
    // Once set it stays set, so a finger that returns to its start still ends a drag and not a
    // tap.
    g.dragged |= std::abs(x - g.startX) > DragThreshold;
    if (time - g.lastTime > ShortestSample) {
        // Positive when the finger moves left, which is towards higher indexes.
        g.velocity = std::clamp((g.lastX - x) / (time - g.lastTime), -FastestSwipe, FastestSwipe);
    }
    g.lastX = x;
    g.lastTime = time;
    if (!g.dragged) return false;

    const double wanted = g.startPosition - (x - g.startX);
    const double inRange = std::clamp(wanted, 0.0, count_ - 1.0);
    // The pull beyond an end grows ever more slowly towards 0.24: a wanted position of -1 shows as
    // about -0.15.
    position_ = inRange + std::copysign(RubberBand * (1 - std::exp(-std::abs(wanted - inRange))), wanted - inRange);
    return true;
}

bool SwipeFocus::End(int pointer, double time, bool cancel, int tapStep) {
    if (Pointer() != pointer) return false;
    const Gesture& g = *gesture_;
    if (cancel) {
        index_ = g.startIndex;
    } else if (g.dragged) {
        const bool flung = time - g.lastTime < FlingWindow;
        const double fling = flung ? std::clamp(g.velocity * FlingTime, -LongestFling, LongestFling) : 0;
        // Rounds to the nearest index after the fling: at position 1.3, a velocity of 8 gives
        // 0.64, cut to 0.28, and 1.58 lands on 2.
        index_ = Limit(static_cast<int>(std::floor(position_ + fling + 0.5)));
    } else {
        index_ = Limit(index_ + std::clamp(tapStep, -1, 1));
    }
    gesture_.reset();
    return true;
}

bool SwipeFocus::InterruptForAdditionalPointer(int pointer) {
    // The time of 0 does not matter, since a cancelled End never reads it.
    return pointer >= 0 && gesture_ && gesture_->pointer != pointer && End(gesture_->pointer, 0, true, 0);
}

void SwipeFocus::Choose(int index) {
    gesture_.reset();
    index_ = Limit(index);
}

bool SwipeFocus::Step(double seconds, bool reducedMotion) {
    if (gesture_ || !std::isfinite(seconds) || seconds < 0) return false;
    const double before = position_;
    // Exponential decay makes the glide independent of the frame rate: two steps of 0.01 close the
    // same share of the gap as one of 0.02.
    position_ += (index_ - position_) * (1 - std::exp(-SettleRate * std::min(seconds, 0.5)));
    if (reducedMotion || std::abs(position_ - index_) < 0.001) position_ = index_;
    return std::abs(position_ - before) > 1e-5;
}

FeltViewport::FeltViewport(QSizeF viewport, QSizeF content) : viewport_(viewport), content_(content) {
    for (const QSizeF size : {viewport, content}) {
        if (!IsFinite(AsPoint(size)) || size.isEmpty()) throw OutOfRangeError("The map needs finite, positive sizes.");
    }
    scale_ = minScale_ = std::min(viewport.width() / content.width(), viewport.height() / content.height());
}

QPointF FeltViewport::TopLeft() const {
    return pan_ + AsPoint(viewport_ - content_ * scale_) / 2;
}

void FeltViewport::Reset() {
    pan_ = {};
    scale_ = minScale_;
}

void FeltViewport::Pan(QPointF by) {
    if (!IsFinite(by)) return;
    // Half of what overflows the viewport on each axis: 1200 in 1000 allows 100 either way. An
    // axis that fits has no slack and stays centred.
    const QSizeF slack = (content_ * scale_ - viewport_).expandedTo({0, 0}) / 2;
    pan_ = {std::clamp(pan_.x() + by.x(), -slack.width(), slack.width()),
            std::clamp(pan_.y() + by.y(), -slack.height(), slack.height())};
}

void FeltViewport::Zoom(double factor, QPointF anchor) {
    if (!std::isfinite(factor) || factor <= 0 || !IsFinite(anchor)) return;
    const QPointF pinned = ToContent(anchor);
    // The inner max keeps the upper bound from falling below minScale_ when fitting the content
    // already needs more than MaxScale.
    scale_ = std::clamp(scale_ * factor, minScale_, std::max(MaxScale, minScale_));
    // TopLeft already uses the new scale, so this pan brings the pinned content point back under
    // the anchor, as far as the edges allow.
    Pan(anchor - TopLeft() - pinned * scale_);
}

} // namespace burraco
