/*
 * Maintains the element tree and the listeners, timers and kept objects that live with each
 * element. Structural changes go through Unlink and SetPanel, and Attach or Detach is sent once
 * the whole subtree has its new panel. Events run down from the root to the target and back up,
 * over a path that keeps its elements alive. Removal ends in Release, which silences the subtree.
 * Pointer and focus requests are passed to the panel and have no effect without one.
 */
#include "Ui/Element.h"

#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Ui/Panel.h"

#include <algorithm>
#include <utility>

namespace burraco::ui {
namespace {

// Depends on the order of EventType: types declared from PointerEnter onwards reach their target
// alone.
bool Travels(EventType type) {
    return type < EventType::PointerEnter;
}

Handler IgnoringEvent(Action action) {
    return [action = std::move(action)](Event&) { action(); };
}

} // namespace

struct Element::Listener {
    EventType type;
    bool capturing;
    Handler handler;
    // Set by Release, so that a dispatch already holding this listener skips it.
    bool dropped = false;
};

// The handle refers weakly to the element's slot, so it may outlive the element. Emptying the slot
// ends the subscription.
void Timer::Stop() const {
    if (const auto slot = slot_.lock()) slot->reset();
}

bool Timer::Running() const {
    const auto slot = slot_.lock();
    return slot && *slot;
}

Element::Element(const Style& style) : style_(style) {}

// Children may be shared and survive, so they must not keep a pointer to this parent.
Element::~Element() {
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->Release();
    }
}

void Element::Insert(const ElementPtr& child, std::size_t index) {
    if (child->Contains(this)) throw ArgumentError("An element cannot be its own descendant.", "child");
    // The argument may refer to an entry in the old parent's list, which Unlink erases.
    const ElementPtr held = child;
    held->Unlink();
    // Limited after unlinking, because a move within one parent shortens the list: bringing a to
    // the front of a, b, c asks for 3 and gets 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), held);
    node_.Insert(held->node_, index);
    held->parent_ = this;
    if (panel_) panel_->InvalidateLayout();
    // A move within the same panel, or between detached trees, sends no Attach or Detach.
    if (held->panel_ == panel_) return;

    std::vector<ElementPtr> changed;
    held->SetPanel(panel_, changed);
    for (const auto& element : changed) {
        // Read at sending time, since an earlier handler may have moved or removed this element.
        Event event{element->panel_ ? EventType::Attach : EventType::Detach};
        element->Send(event);
    }
}

void Element::BringToFront() {
    if (parent_) parent_->Insert(shared_from_this(), parent_->children_.size());
}

void Element::Remove() {
    // Unlink gives up the parent's reference, which may be the last one.
    const auto self = shared_from_this();
    Unlink();
    if (Panel* const panel = panel_) {
        std::vector<ElementPtr> detached;
        SetPanel(nullptr, detached);
        panel->Forget(*this);
        // Detach goes out before Release, which would drop its listeners.
        for (const auto& element : detached) {
            Event event{EventType::Detach};
            element->Send(event);
        }
    }
    Release();
}

void Element::Clear() {
    // Works on a copy because Remove edits children_. The parent check skips a child that a
    // handler has meanwhile removed or moved.
    for (const auto& child : std::vector(children_)) {
        if (child->parent_ == this) child->Remove();
    }
}

// Leaves panel_ for the caller to update. The caller must hold a reference, as the erase can drop
// the last one.
void Element::Unlink() {
    if (!parent_) return;
    if (panel_) panel_->InvalidateLayout();
    parent_->node_.Remove(node_);
    std::erase_if(std::exchange(parent_, nullptr)->children_,
                  [this](const auto& child) { return child.get() == this; });
}

void Element::SetPanel(Panel* panel, std::vector<ElementPtr>& changed) {
    panel_ = panel;
    // Changes of style made while detached had no panel to tell, so they are reported on entry.
    if (panel && styleDirty_) panel->InvalidateStyle(*this);
    if (!listeners_.empty()) changed.push_back(shared_from_this());
    for (const auto& child : children_) child->SetPanel(panel, changed);
}

void Element::Release() {
    for (const auto& listener : listeners_) listener->dropped = true;
    // Taken out first: the destructors of what they captured may call back into this element.
    const auto listeners = std::exchange(listeners_, {});
    const auto timers = std::exchange(timers_, {});
    const auto kept = std::exchange(kept_, {});
    const auto drawing = std::exchange(drawing_, {});
    DropCallbacks();
    // The children stay linked to this element; only their callbacks, timers and kept objects go.
    // The copy guards against callbacks that change the list.
    for (const auto& child : std::vector(children_)) child->Release();
}

// Climbs from the other element, so the cost is its depth and not the size of this subtree. Null
// gives false.
bool Element::Contains(const Element* other) const {
    while (other && other != this) other = other->parent_;
    return other != nullptr;
}

ScreenState Element::Screen() const {
    return panel_ ? panel_->Screen() : ScreenState{};
}

// Walks the live lists, so the visitor must not add or remove elements.
void Element::VisitDescendants(const std::function<void(const ElementPtr&)>& visit) const {
    for (const auto& child : children_) {
        visit(child);
        child->VisitDescendants(visit);
    }
}

Style& Element::Restyle() {
    // While the flag is set, further calls do not notify the panel again. It starts set, so a new
    // element is reported by SetPanel instead.
    if (!std::exchange(styleDirty_, true) && panel_) panel_->InvalidateStyle(*this);
    return style_;
}

void Element::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled || !panel_) return;
    panel_->Invalidate();
    // Focus may not remain anywhere inside a disabled subtree. With nothing focused, Contains gets
    // null and returns false.
    if (const auto focused = panel_->Focus().Current(); !enabled && Contains(focused.get())) focused->Blur();
}

bool Element::Enabled() const {
    return enabled_ && (!parent_ || parent_->Enabled());
}

bool Element::Shown() const {
    return panel_ && style_.displayed && style_.visible && (!parent_ || parent_->Shown());
}

void Element::On(EventType type, Handler handler) {
    listeners_.push_back(std::make_shared<Listener>(Listener{type, false, std::move(handler)}));
}

void Element::On(EventType type, Action action) {
    On(type, IgnoringEvent(std::move(action)));
}

void Element::On(std::initializer_list<EventType> types, const Action& action) {
    for (const EventType type : types) On(type, action);
}

void Element::OnCapture(EventType type, Handler handler) {
    listeners_.push_back(std::make_shared<Listener>(Listener{type, true, std::move(handler)}));
}

void Element::OnCapture(EventType type, Action action) {
    OnCapture(type, IgnoringEvent(std::move(action)));
}

Subscription Element::Watch(EventType type, Handler handler) {
    auto watcher = std::make_shared<Handler>(std::move(handler));
    // The listener holds the handler weakly and the returned subscription owns it, so dropping the
    // subscription silences it. The lock keeps the handler alive during the call.
    OnCapture(type, [weak = std::weak_ptr(watcher)](Event& event) {
        if (const auto alive = weak.lock()) (*alive)(event);
    });
    return watcher;
}

void Element::Send(Event& event) {
    event.target = this;
    std::vector<ElementPtr> path{shared_from_this()};
    if (Travels(event.type)) {
        for (Element* above = parent_; above; above = above->parent_) {
            // An ancestor that is still being constructed has no owner yet.
            if (auto owned = above->weak_from_this().lock()) path.push_back(std::move(owned));
        }
    }
    // For a button in a card in a root, capturing runs root, card, button, and bubbling runs
    // button, card, root.
    for (auto element = path.rbegin(); element != path.rend(); ++element) (*element)->Notify(event, true);
    for (const auto& element : path) element->Notify(event, false);
}

void Element::Notify(Event& event, bool capturing) {
    // Collected first because handlers may add or drop listeners. One added now misses this pass,
    // and one dropped now is skipped by its flag.
    std::vector<std::shared_ptr<Listener>> matching;
    for (const auto& listener : listeners_) {
        if (listener->type == event.type && listener->capturing == capturing) matching.push_back(listener);
    }
    for (const auto& listener : matching) {
        if (!event.stopped && !listener->dropped) listener->handler(event);
    }
}

void Element::Keep(std::shared_ptr<void> object) {
    kept_.push_back(std::move(object));
}

void Element::CapturePointer(int pointer) {
    if (panel_) panel_->Pointers().Capture(pointer, shared_from_this());
}

void Element::TakeOverPointer(int pointer) {
    if (panel_) panel_->Pointers().TakeOver(pointer, shared_from_this());
}

void Element::ReleasePointer(int pointer) {
    // HasPointer also establishes that panel_ is not null.
    if (HasPointer(pointer)) panel_->Pointers().Capture(pointer, nullptr);
}

bool Element::HasPointer(int pointer) const {
    return panel_ && panel_->Pointers().Holder(pointer) == this;
}

void Element::Focus() {
    if (panel_ && focusable_ && Enabled()) panel_->Focus().MoveTo(shared_from_this());
}

void Element::Blur() {
    if (Focused()) panel_->Focus().MoveTo(nullptr);
}

bool Element::Focused() const {
    return panel_ && panel_->Focus().Current().get() == this;
}

Timer Element::After(double delay, Action action) {
    return Schedule(delay, false, std::move(action));
}

Timer Element::Every(double period, Action action) {
    return Schedule(period, true, std::move(action));
}

Timer Element::Schedule(double time, bool repeats, Action action) {
    // Slots that have fired or been stopped are cleared here, when the next timer is scheduled.
    std::erase_if(timers_, [](const auto& slot) { return !*slot; });
    const auto slot = timers_.emplace_back(std::make_shared<Subscription>());
    const Timer timer(slot);
    // The closure holds the slot weakly, since a strong reference would form a cycle through the
    // subscription.
    const auto fire = [this, timer, repeats, action = std::move(action)] {
        const auto keepAlive = shared_from_this();
        // A single-shot timer stops before its action, so it no longer counts as running there. A
        // repeating one ends when it fires on a detached element.
        if (!repeats || !panel_) timer.Stop();
        if (panel_) action();
    };
    auto& loop = FrameLoop::Current();
    *slot = repeats ? loop.Every(time, fire) : loop.After(time, fire);
    return timer;
}

Timer Element::Animate(double duration, std::function<void(double)> step, Action done) {
    step(0);
    // Filled in below, before the first frame can call the closure, so that the closure can stop
    // its own timer.
    const auto self = std::make_shared<Timer>();
    const double start = FrameLoop::Current().Now();
    return *self = Every(0, [self, start, duration, step = std::move(step), done = std::move(done)] {
        const double elapsed = FrameLoop::Current().Now() - start;
        // Progress follows the clock, not the frame count: 0.2 s into 0.5 s gives 0.4. With a
        // duration of 0 the first frame goes straight to 1. If stopped early, neither the final
        // step nor done runs.
        if (elapsed < duration) return step(elapsed / duration);
        self->Stop();
        step(1);
        if (done) done();
    });
}

} // namespace burraco::ui
