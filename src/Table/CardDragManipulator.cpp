/*
 * Decides, move by move, what a press turns into. DragPress holds the tracked pointer, the press
 * point and whether a drag runs, while swiping_ is set for the length of a swipe, and the two
 * gestures exclude each other. Down arms the press, Move tries the swipe first and then the drag,
 * and Up or Interrupt clears the state before reporting the end.
 */
#include "Table/CardDragManipulator.h"

#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Table/Geometry.h"

#include <utility>

namespace burraco {
namespace {

using ui::Event;
using ui::EventType;

/// A swipe travels this much further sideways than up or down.
constexpr double SwipeFlatness = 1.25;
constexpr double ShortestSample = 0.001;

} // namespace

void DragPress::Down(int pointer, QPointF point) {
    if (std::exchange(pressed_, true)) return;
    pointer_ = pointer;
    start_ = point;
}

bool DragPress::TryStart(QPointF point, bool allowed) {
    if (!pressed_ || dragging_ || !BeyondThreshold(point)) return false;
    // A refusal clears pressed_ too, so later moves of this pointer are ignored until a new Down.
    pressed_ = dragging_ = allowed;
    return allowed;
}

bool DragPress::End() {
    pressed_ = false;
    return std::exchange(dragging_, false);
}

bool DragPress::BeyondThreshold(QPointF point) const {
    return Distance(point, start_) >= Threshold;
}

CardDragManipulator::CardDragManipulator(CardDragCallbacks drag, std::optional<HandSwipe> swipe)
    : drag_(std::move(drag)), swipe_(std::move(swipe)) {}

void CardDragManipulator::RegisterCallbacks() {
    Listen(EventType::PointerDown, Route::Capture, &CardDragManipulator::Down);
    Listen(EventType::PointerMove, Route::Capture, &CardDragManipulator::Move);
    Listen(EventType::PointerUp, Route::Capture, &CardDragManipulator::Up);
    Listen(EventType::PointerCancel, Route::Bubble, &CardDragManipulator::Interrupt);
    Listen(EventType::CaptureLost, Route::Bubble, &CardDragManipulator::Interrupt);
}

void CardDragManipulator::Down(Event& event) {
    const bool allowed = drag_.allowed();
    Log::Info("[TablePreview] pointer-down type={} button={} enabled={}",
              event.pointerKind == ui::PointerKind::Touch ? "touch" : "mouse", event.button, Log::Flag(allowed));
    // One permitted gesture is enough to arm the press; permission is asked again when a gesture
    // is about to start.
    if (event.button == 0 && (allowed || (swipe_ && swipe_->allowed()))) press_.Down(event.pointer, event.position);
}

void CardDragManipulator::Move(Event& event) {
    if (!press_.Follows(event.pointer)) return;
    const QPointF point = event.position;
    if (swiping_) {
        Track(point.x());
    } else if (StartsSwipe(point)) {
        swiping_ = Swipe{point.x(), FrameLoop::Current().Now()};
        Target()->CapturePointer(event.pointer);
        swipe_->begin();
    } else if (press_.TryStart(point, drag_.allowed())) {
        Target()->CapturePointer(event.pointer);
        drag_.begin(press_.Start());
    }
    // Below the threshold the event travels on untouched, since the press may still be a tap.
    if (!swiping_ && !press_.Dragging()) return;
    event.Stop();
    swiping_ ? swipe_->move(point.x() - press_.Start().x()) : drag_.move(point);
}

void CardDragManipulator::Up(Event& event) {
    if (!press_.Follows(event.pointer)) return;
    // Ended before the capture is released, so that its loss finds nothing to interrupt.
    const auto swiped = std::exchange(swiping_, std::nullopt);
    // A tap returns before Stop, which leaves the event to the card's click.
    if (const bool dragged = press_.End(); !dragged && !swiped) return;
    event.Stop();
    Target()->ReleasePointer(event.pointer);
    // End keeps start_, so the press point can still be read here.
    swiped ? swipe_->end(event.position.x() - press_.Start().x(), swiped->velocity)
           : drag_.finish(event.position, false);
}

void CardDragManipulator::Interrupt(Event& event) {
    if (!press_.Follows(event.pointer)) return;
    const bool swiped = std::exchange(swiping_, std::nullopt).has_value();
    const bool dragged = press_.End();
    Target()->ReleasePointer(event.pointer);
    if (swiped) swipe_->cancel();
    // A cancelled drag finishes at the press point, not where the pointer was lost.
    if (dragged) drag_.finish(press_.Start(), true);
}

bool CardDragManipulator::StartsSwipe(QPointF point) const {
    const QPointF travel = point - press_.Start();
    // A travel of (40, 30) covers 50 and swipes, as 40 exceeds 1.25 * 30 = 37.5; (40, 33) needs
    // 41.25 and is left to the drag.
    return swipe_ && !press_.Dragging() && press_.BeyondThreshold(point) &&
           std::abs(travel.x()) > SwipeFlatness * std::abs(travel.y()) && swipe_->allowed();
}

void CardDragManipulator::Track(double x) {
    const double now = FrameLoop::Current().Now();
    const double elapsed = now - swiping_->lastTime;
    // A sample that comes too soon is skipped whole, so its travel counts in the next one. Each
    // accepted sample moves the velocity halfway: from 0, two samples at 1000 give 500, then 750.
    if (elapsed > ShortestSample)
        swiping_ = Swipe{x, now, std::lerp(swiping_->velocity, (x - swiping_->lastX) / elapsed, 0.5)};
}

} // namespace burraco
