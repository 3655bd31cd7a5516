/*
 * Turns pointer input into deliveries, clicks, hover changes and captures, with one state for each
 * pointer. Press remembers the element and button, Deliver prefers the capture holder to the
 * element under the pointer, and Lift ends the press and may add a click. Handlers can call back
 * into the router, so state is changed before events go out and looked up again afterwards.
 */
#include "Ui/PointerRouter.h"

#include "Ui/Panel.h"

#include <algorithm>
#include <utility>

namespace burraco::ui {
namespace {

// Works on a copy, so the causing event keeps its type and its stopped flag.
void SendAs(EventType type, Event event, Element& target) {
    event.type = type;
    event.stopped = false;
    target.Send(event);
}

} // namespace

void PointerRouter::Route(Event& event) {
    switch (event.type) {
        case EventType::PointerDown: return Press(event);
        case EventType::PointerUp:
        case EventType::PointerCancel: return Lift(event);
        case EventType::PointerLeave: return Hover(event, nullptr);
        default: HoverAt(event); return Deliver(event);
    }
}

void PointerRouter::CancelAll() {
    // Walks a copy, because each cancel erases its pointer's state.
    for (const auto& [pointer, state] : std::map(states_)) {
        if (!state.button) continue;
        panel_.Dispatch({.type = EventType::PointerCancel, .pointer = pointer, .pointerKind = state.kind});
    }
}

void PointerRouter::Press(Event& event) {
    State& state = states_[event.pointer];
    // A second mouse button does not disturb the press of the first.
    if (state.button) return;
    state.button = event.button;
    state.kind = event.pointerKind;
    if (Element* const picked = panel_.Pick(event.position)) state.pressed = picked->weak_from_this();
    // A touch may arrive without a move before it, so its enter events are sent here, ahead of the
    // press.
    HoverAt(event);

    const auto focusChanges = panel_.Focus().Claims();
    Deliver(event);
    // An unchanged count means that no handler claimed the focus during the press, so it is
    // cleared.
    if (panel_.Focus().Claims() == focusChanges) panel_.Focus().MoveTo(nullptr);
}

void PointerRouter::Lift(Event& event) {
    const bool released = event.type == EventType::PointerUp;
    State& state = states_[event.pointer];
    // Releasing another button than the pressed one is ignored; a cancel ends the press whatever
    // the button.
    if (!state.button || (released && state.button != event.button)) return;
    state.button.reset();
    const auto pressed = std::exchange(state.pressed, {}).lock();

    // A cancel goes to the pressed element, not to what lies at its position, which CancelAll
    // leaves unset. A holder takes precedence through Deliver.
    if (!released && pressed && pressed->Attached() && !Holder(event.pointer)) {
        pressed->Send(event);
    } else {
        Deliver(event);
    }
    // After the delivery, so the holder still receives the release before it hears CaptureLost.
    Capture(event.pointer, nullptr);
    states_[event.pointer].takenOver = false;
    // TakeOver clears the pressed element, so a press that became a gesture ends without a click.
    if (released && !event.stopped && event.button == 0 && pressed && pressed->Attached()) Click(event, *pressed);

    // A mouse goes on hovering after its release; a touch or a cancelled pointer leaves everything
    // and loses its state.
    if (released && event.pointerKind == PointerKind::Mouse) return HoverAt(event);
    Hover(event, nullptr);
    states_.erase(event.pointer);
}

void PointerRouter::Deliver(Event& event) {
    ElementPtr target = states_[event.pointer].holder.lock();
    if (!target) {
        Element* const picked = panel_.Pick(event.position);
        target = picked ? picked->shared_from_this() : panel_.Root();
    }
    target->Send(event);
}

void PointerRouter::Click(const Event& release, Element& pressed) {
    // Climbs to the nearest element that contains both ends: a press on a button's label and a
    // release on its icon click the button.
    Element* target = panel_.Pick(release.position);
    while (target && !target->Contains(&pressed)) target = target->Parent();
    if (target) SendAs(EventType::Click, release, *target);
}

void PointerRouter::HoverAt(const Event& cause) {
    const State& state = states_[cause.pointer];
    if (state.takenOver) return;
    Element* const picked = panel_.Pick(cause.position);
    const auto holder = state.holder.lock();
    // While a pointer is held, just the holder's subtree can be entered. Outside it the hover
    // starts at the holder's parent, so the holder itself gets a leave.
    Hover(cause, !holder || holder->Contains(picked) ? picked : holder->Parent());
}

void PointerRouter::Hover(const Event& cause, Element* element) {
    std::vector<ElementPtr> now, before;
    // Lists the element and all its ancestors. Moving between two buttons in one row leaves the
    // first and enters the second, while the row hears nothing.
    for (; element; element = element->Parent()) now.push_back(element->shared_from_this());
    for (const auto& entry : std::exchange(states_[cause.pointer].hovered, {now.begin(), now.end()})) {
        if (auto alive = entry.lock()) before.push_back(std::move(alive));
    }
    for (const auto& left : before) {
        if (std::ranges::count(now, left) == 0) SendAs(EventType::PointerLeave, cause, *left);
    }
    for (const auto& entered : now) {
        if (std::ranges::count(before, entered) == 0) SendAs(EventType::PointerEnter, cause, *entered);
    }
}

void PointerRouter::Capture(int pointer, const ElementPtr& holder) {
    const auto state = states_.find(pointer);
    // Capturing needs a pressed button; releasing with null does not.
    if (state == states_.end() || (holder && !state->second.button)) return;
    // Replaced before CaptureLost is sent, so the handler already finds the new holder.
    const auto previous = std::exchange(state->second.holder, holder).lock();
    if (!previous || previous == holder) return;
    Event lost{.type = EventType::CaptureLost, .pointer = pointer, .pointerKind = state->second.kind};
    previous->Send(lost);
}

void PointerRouter::TakeOver(int pointer, const ElementPtr& holder) {
    const auto state = states_.find(pointer);
    if (state == states_.end() || !state->second.button) return;
    state->second.pressed.reset();
    state->second.takenOver = true;
    Capture(pointer, holder);
    // Everything but the holder and its ancestors gets a leave, and takenOver then keeps the hover
    // as it is until the lift.
    Hover({.type = EventType::PointerLeave, .pointer = pointer}, holder.get());
}

const Element* PointerRouter::Holder(int pointer) const {
    const auto state = states_.find(pointer);
    return state == states_.end() ? nullptr : state->second.holder.lock().get();
}

void PointerRouter::Forget(const Element& subtree) {
    // Collected first, because the handlers of CaptureLost may change the map.
    std::vector<int> held;
    for (const auto& entry : states_) {
        if (subtree.Contains(Holder(entry.first))) held.push_back(entry.first);
    }
    for (const int pointer : held) Capture(pointer, nullptr);
}

} // namespace burraco::ui
