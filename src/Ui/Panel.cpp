/*
 * Drives one tree of elements: it passes input to the focus or the pointers, and brings styles and
 * layout up to date when a frame or a query needs them. Changes just raise flags and ask for a
 * frame; CompleteLayout then does the pending work in one go.
 */
#include "Ui/Panel.h"

#include "Platform/FrameLoop.h"

#include <utility>

namespace burraco::ui {

Panel::Panel(QSizeF size) : frames_(FrameLoop::Current().present.Connect([this] { Update(); })) {
    root_->SetPanel(this, moved_);
    Resize(size);
    CompleteLayout();
}

Panel::~Panel() {
    root_->Remove();
}

void Panel::Resize(QSizeF size) {
    root_->Restyle().Size(size.width(), size.height());
}

void Panel::Dispatch(Event event) {
    FrameLoop::Current().Guard([&] {
        switch (event.type) {
            case EventType::KeyDown:
            case EventType::NavigationCancel:
            case EventType::TextInput: return DispatchToFocus(event);
            default: return pointers_.Route(event);
        }
    });
}

void Panel::DispatchToFocus(Event& event) {
    // A hidden element must not receive keys. The focus is read again below, because Blur may have
    // changed it.
    if (const auto focused = focus_.Current(); focused && !focused->Shown()) focused->Blur();
    const auto focused = focus_.Current();
    (focused ? focused : root_)->Send(event);
    // Tab moves the focus if no handler stopped the key.
    if (event.stopped || event.type != EventType::KeyDown) return;
    if (event.key == Qt::Key_Tab) focus_.Step(1);
    if (event.key == Qt::Key_Backtab) focus_.Step(-1);
}

Element* Panel::Pick(QPointF position) {
    CompleteLayout();
    return root_->Pick(position);
}

void Panel::Update() {
    // Handlers may move things again. What has not settled after a few passes waits for the next frame.
    constexpr int MostPasses = 8;
    for (int pass = 0; pass < MostPasses; ++pass) {
        CompleteLayout();
        if (moved_.empty()) return;
        // The list is taken out first, so elements that move because of these handlers go into the
        // next pass. An earlier handler may have detached an element, hence the check.
        for (const auto& element : std::exchange(moved_, {})) {
            Event event{EventType::GeometryChanged};
            if (element->Attached()) element->Send(event);
        }
    }
}

void Panel::Paint(DrawList& list) {
    CompleteLayout();
    root_->Paint(list);
    needsPaint_ = false;
}

void Panel::Invalidate() {
    needsPaint_ = true;
    FrameLoop::Current().RequestFrame();
}

void Panel::InvalidateLayout() {
    needsLayout_ = true;
    Invalidate();
}

void Panel::InvalidateStyle(Element& element) {
    // A weak reference, as the element may be gone before the next layout.
    restyled_.push_back(element.weak_from_this());
    InvalidateLayout();
}

void Panel::CompleteLayout() {
    if (!needsLayout_) return;
    for (const auto& entry : std::exchange(restyled_, {})) {
        if (const auto element = entry.lock()) element->SyncStyle();
    }
    // Lowered after the styles, because StyleChanged can remeasure and raise it again; the
    // calculation below already covers that.
    needsLayout_ = false;
    root_->node_.Calculate();
    root_->CollectLayout(moved_);
}

// Ends the subtree's hold on pointers, which sends CaptureLost, and drops the focus without a
// FocusOut.
void Panel::Forget(const Element& subtree) {
    pointers_.Forget(subtree);
    if (subtree.Contains(focus_.Current().get())) focus_.Drop();
}

} // namespace burraco::ui
