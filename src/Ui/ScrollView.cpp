/*
 * Keeps one clamped offset and applies it as a translation of the content, which layout ignores. A
 * press only notes a possible drag; it turns into a scroll once the pointer has gone far enough
 * along the axis, and lifting it may start a glide. Drag, glide, wheel and relayout all end in
 * `MoveTo`.
 */
#include "Ui/ScrollView.h"

#include "Platform/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace burraco::ui {
namespace {

constexpr double DragThreshold = 24;
constexpr double WheelLine = 50;
/// The share of a fling's speed that is left after a second.
constexpr double Deceleration = 0.06;
constexpr double SlowestCoast = 40;
/// A finger that rested this long before it lifted flings nothing.
constexpr double RestTime = 0.1;

} // namespace

ScrollView::ScrollView(const Style& style, Axis axis) : Element(style), axis_(axis) {
    const auto direction = axis == Axis::Vertical ? FlexDirection::Column : FlexDirection::Row;
    Restyle().Clip().Direction(direction);
    // Without `NoShrink` the content could be squeezed to the view, leaving nothing to scroll.
    content_ = Add(Style().Direction(direction).NoShrink().PassThrough());

    OnCapture(EventType::PointerDown, [this](Event& event) { Press(event); });
    OnCapture(EventType::PointerMove, [this](Event& event) { Move(event); });
    OnCapture(EventType::PointerUp, [this](Event& event) { Lift(event); });
    OnCapture(EventType::PointerCancel, [this] { drag_.reset(); });
    On(EventType::PointerLeave, [this](Event& event) {
        if (drag_ && drag_->pointer == event.pointer && !drag_->scrolling) drag_.reset();
    });
    On(EventType::CaptureLost, [this](Event& event) {
        if (event.target == this) drag_.reset();
    });
    On(EventType::Wheel, [this](Event& event) {
        const double before = offset_;
        // A horizontal view also answers to a plain vertical wheel.
        const double lines = Along(event.wheel) != 0 ? Along(event.wheel) : event.wheel.y();
        SetOffset(offset_ + lines * WheelLine);
        // At an end nothing moves, and the event is left to others.
        if (offset_ != before) event.Stop();
    });
    for (Element* const resized : {static_cast<Element*>(this), content_.get()}) {
        resized->On(EventType::GeometryChanged, [this] { MoveTo(offset_); });
    }
}

double ScrollView::MaxOffset() const {
    const QRectF content = content_->Layout();
    const QRectF view = ContentRect();
    return std::max(0.0, Along(content.bottomRight()) - Along(view.bottomRight()));
}

void ScrollView::SetOffset(double offset) {
    coasting_.Stop();
    MoveTo(offset);
}

// In a view 100 long at offset 0, an item from 150 to 180 gives 80, which shows its end; one from
// 150 to 300 gives 150, its start.
void ScrollView::ScrollTo(const Element& descendant) {
    const QRectF bounds = descendant.WorldBounds();
    const double start = Along(content_->ToLocal(bounds.topLeft()));
    const double end = Along(content_->ToLocal(bounds.bottomRight()));
    const QSizeF view = ContentRect().size();
    SetOffset(std::min(start, std::max(offset_, end - Along({view.width(), view.height()}))));
}

// Leaves a glide running, since the glide itself moves through here; `SetOffset` ends it.
void ScrollView::MoveTo(double offset) {
    offset = std::clamp(offset, 0.0, MaxOffset());
    if (offset == offset_) return;
    offset_ = offset;
    content_->Restyle().Translate(axis_ == Axis::Vertical ? 0 : -offset, axis_ == Axis::Vertical ? -offset : 0);
}

void ScrollView::Press(Event& event) {
    if (event.button != 0 || (drag_ && drag_->scrolling)) return;
    coasting_.Stop();
    drag_ = Drag{event.pointer, ToLocal(event.position)};
}

void ScrollView::Move(Event& event) {
    if (!drag_ || drag_->pointer != event.pointer) return;
    const QPointF point = ToLocal(event.position);
    const double now = FrameLoop::Current().Now();
    if (!drag_->scrolling) {
        const QPointF travel = point - drag_->start;
        const double along = std::abs(Along(travel));
        if (along < DragThreshold || along < std::abs(Along(travel.transposed())) || MaxOffset() <= 0) return;
        *drag_ = {event.pointer, drag_->start, true, Along(drag_->start) + std::copysign(DragThreshold, Along(travel)),
                  now};
        TakeOverPointer(event.pointer);
        // Handlers that run during the takeover may have cleared the drag.
        if (!drag_) return;
    }
    // The position began at the threshold, so taking over makes no jump: from 100 to 130 the first
    // step is 124 - 130 = -6.
    const double step = drag_->position - Along(point);
    // Averaging with the last speed evens out jitter. Two moves at the same time would divide by
    // zero.
    if (now > drag_->time) drag_->velocity = std::lerp(drag_->velocity, step / (now - drag_->time), 0.5);
    drag_->position = Along(point);
    drag_->time = now;
    MoveTo(offset_ + step);
    event.Stop();
}

void ScrollView::Lift(Event& event) {
    if (!drag_ || drag_->pointer != event.pointer) return;
    const Drag drag = *std::exchange(drag_, std::nullopt);
    // A press that never scrolled is not stopped, so it can still be a click on a child.
    if (!drag.scrolling) return;
    event.Stop();
    if (FrameLoop::Current().Now() - drag.time < RestTime) Coast(drag.velocity);
}

// Integrates a speed that decays with elapsed time, so the frame rate does not change the path.
// From 1000 a second it would cover about 355 in all. An offset that differs from the wanted one
// was clamped at an end, which stops the glide.
void ScrollView::Coast(double velocity) {
    coasting_ = Every(0, [this, start = offset_, velocity, began = FrameLoop::Current().Now()] {
        const double left = std::pow(Deceleration, FrameLoop::Current().Now() - began);
        const double wanted = start + velocity * (left - 1) / std::log(Deceleration);
        MoveTo(wanted);
        if (offset_ != wanted || std::abs(velocity * left) < SlowestCoast) coasting_.Stop();
    });
}

} // namespace burraco::ui
