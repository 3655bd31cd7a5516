/*
 * Turns two-finger touches and the wheel into zoom, rotation and panning of the table viewport.
 * The gesture class tracks fingers and moves the view; the manipulator feeds it events, takes the
 * pointers over once a second finger lands, and reports changes. From then until the last finger
 * lifts the gesture is latched, which keeps its events and the clicks shortly after it from
 * reaching the game. `changed` follows each step, `settled` the end of a gesture or a pause of the
 * wheel.
 */
#include "Table/TableViewManipulator.h"

#include "Platform/FrameLoop.h"
#include "Table/Geometry.h"

#include <QtMath>

#include <utility>

namespace burraco {
namespace {

using ui::Event;
using ui::EventType;

constexpr double LeastStartDistance = 18;
constexpr double LeastPinchDistance = 2;
constexpr double ClickSuppression = 0.25;
constexpr double WheelZoomPerLine = 0.035;
constexpr double WheelRest = 0.25;

double Direction(QPointF from, QPointF to) {
    return qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x()));
}

} // namespace

// Returns true only for the touch that latches the gesture, so the card in hand is interrupted
// once. A third finger blocks the gesture until all are lifted.
bool TableTwoFingerGesture::Down(int id, QPointF point) {
    if (id < 0 || !IsFinite(point) || !touches_.emplace(id, point).second) return false;
    const bool latches = touches_.size() >= 2 && !std::exchange(latched_, true);
    if (touches_.size() > 2) {
        start_.reset();
        blocked_ = true;
    }
    TryStart();
    return latches;
}

bool TableTwoFingerGesture::Move(int id, QPointF point) {
    if (!Tracks(id) || !IsFinite(point)) return false;
    touches_[id] = point;
    // Fingers that landed too close together can start the gesture here, once they have spread to
    // 18.
    TryStart();
    if (!start_) return false;
    const QPointF first = touches_.begin()->second, second = touches_.rbegin()->second;
    const double distance = Distance(first, second);
    if (distance < LeastPinchDistance) return false;
    // Scale and turn are measured from the start, not the last move, so errors do not add up: a
    // distance growing from 100 to 150 gives 1.5 times the starting scale. The difference is
    // normalized because directions jump at 180 degrees; going from 179 to -179 would otherwise
    // count as -358.
    const double turn = TableViewport::Normalize(Direction(first, second) - start_->direction);
    view_.Anchor(start_->scale * distance / start_->distance, start_->angle + turn, start_->anchor,
                 (first + second) / 2);
    return true;
}

bool TableTwoFingerGesture::Up(int id) {
    if (touches_.erase(id) == 0) return false;
    start_.reset();
    // After a latched gesture the remaining finger cannot form a new pair until all fingers are
    // up.
    blocked_ = latched_;
    // Must be read before `Cancel` clears the latch.
    const bool ended = latched_ && touches_.empty();
    if (touches_.empty()) Cancel();
    return ended;
}

void TableTwoFingerGesture::Cancel() {
    touches_.clear();
    start_.reset();
    latched_ = blocked_ = false;
}

std::vector<int> TableTwoFingerGesture::Pointers() const {
    std::vector<int> ids;
    for (const auto& touch : touches_) ids.push_back(touch.first);
    return ids;
}

void TableTwoFingerGesture::TryStart() {
    if (start_ || blocked_ || touches_.size() != 2) return;
    // The lower pointer id comes first here and in `Move`, so the direction between the fingers
    // does not flip.
    const QPointF first = touches_.begin()->second, second = touches_.rbegin()->second;
    const double distance = Distance(first, second);
    if (!view_.Contains(first) || !view_.Contains(second) || distance < LeastStartDistance) return;
    start_ =
        Start{distance, Direction(first, second), view_.Scale(), view_.Angle(), view_.ToTable((first + second) / 2)};
}

TableViewManipulator::TableViewManipulator(TableViewport& view, Callbacks callbacks)
    : view_(view), gesture_(view), callbacks_(std::move(callbacks)) {}

bool TableViewManipulator::SuppressGameplay() const {
    return gesture_.Latched() || FrameLoop::Current().Now() < ignoreClicksUntil_;
}

void TableViewManipulator::CancelInputs() {
    wheelRest_.Stop();
    // Needs the latch, and the next line the touches, both of which `gesture_.Cancel` clears.
    if (gesture_.Latched()) SuppressClicks();
    const auto pointers = gesture_.Pointers();
    // Forgotten first, so that the losses of capture that follow are not taken for an interruption.
    gesture_.Cancel();
    if (const auto target = Target()) {
        for (const int pointer : pointers) target->ReleasePointer(pointer);
    }
}

void TableViewManipulator::RegisterCallbacks() {
    Listen(EventType::PointerDown, Route::Capture, &TableViewManipulator::Down);
    Listen(EventType::PointerMove, Route::Capture, &TableViewManipulator::Move);
    Listen(EventType::PointerUp, Route::Capture, &TableViewManipulator::Up);
    Listen(EventType::PointerCancel, Route::Capture, &TableViewManipulator::Cancel);
    Listen(EventType::Click, Route::Capture, &TableViewManipulator::Click);
    Listen(EventType::Wheel, Route::Capture, &TableViewManipulator::Wheel);
    Listen(EventType::CaptureLost, Route::Bubble, &TableViewManipulator::CaptureLost);
}

// A first finger is tracked but its event passes on, so one-finger play still works. The second
// finger takes over both pointers.
void TableViewManipulator::Down(Event& event) {
    wheelRest_.Stop();
    if (event.pointerKind != ui::PointerKind::Touch || !callbacks_.enabled()) return;
    if (gesture_.Down(event.pointer, Target()->ToLocal(event.position))) callbacks_.interruptCard();
    if (!gesture_.Latched()) return;
    event.Stop();
    for (const int pointer : gesture_.Pointers()) Target()->TakeOverPointer(pointer);
}

void TableViewManipulator::Move(Event& event) {
    if (!callbacks_.enabled()) return;
    if (gesture_.Move(event.pointer, Target()->ToLocal(event.position))) callbacks_.changed();
    if (gesture_.Latched()) event.Stop();
}

void TableViewManipulator::Up(Event& event) {
    // Checked before `gesture_.Up`, which clears the latch with the last finger.
    if (gesture_.Latched()) {
        SuppressClicks();
        event.Stop();
    }
    const bool ended = gesture_.Up(event.pointer);
    Target()->ReleasePointer(event.pointer);
    // Lifting the first of two fingers stops here; the view settles only with the last.
    if (!ended) return;
    callbacks_.changed();
    callbacks_.settled();
}

void TableViewManipulator::Cancel(Event& event) {
    if (gesture_.Latched()) event.Stop();
    CancelInputs();
}

void TableViewManipulator::CaptureLost(Event& event) {
    if (event.target == Target().get() && gesture_.Latched() && gesture_.Tracks(event.pointer)) CancelInputs();
}

void TableViewManipulator::Click(Event& event) {
    if (SuppressGameplay()) event.Stop();
}

void TableViewManipulator::Wheel(Event& event) {
    const QPointF point = Target()->ToLocal(event.position);
    if (!callbacks_.enabled() || callbacks_.cardHeld() || !gesture_.Pointers().empty() || !view_.Contains(point))
        return;
    event.Stop();
    // The exponential makes opposite steps cancel out: 1 gives a factor of 0.966 and -1 gives
    // 1.036. The table point under the cursor stays there.
    view_.Anchor(view_.Scale() * std::exp(-WheelZoomPerLine * event.wheel.y()), view_.Angle(), view_.ToTable(point),
                 point);
    callbacks_.changed();
    // Every step restarts the timer, so `settled` runs once, 0.25 seconds after the last one.
    wheelRest_.Stop();
    wheelRest_ = Target()->After(WheelRest, callbacks_.settled);
}

void TableViewManipulator::SuppressClicks() {
    ignoreClicksUntil_ = FrameLoop::Current().Now() + ClickSuppression;
}

} // namespace burraco
