#pragma once

#include "Ui/Element.h"
#include "Ui/FocusRing.h"
#include "Ui/PointerRouter.h"

namespace burraco::ui {

/// One tree of elements with its layout, pointers and focus. A window or a test feeds it input and draws it.
class Panel {
public:
    /// Every screen is laid out this wide, whatever its pixels.
    static constexpr double LayoutWidth = 1080;

    explicit Panel(QSizeF size);
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    const ElementPtr& Root() const { return root_; }
    void Resize(QSizeF size);
    const ScreenState& Screen() const { return screen_; }
    void SetScreen(const ScreenState& screen) { screen_ = screen; }

    /// Routes a pointer, wheel, key, navigation or text event. An error in a handler goes to `FrameLoop::Guard`.
    void Dispatch(Event event);
    /// The topmost element that takes pointers at `position`, or null.
    Element* Pick(QPointF position);
    PointerRouter& Pointers() { return pointers_; }
    FocusRing& Focus() { return focus_; }

    /// Lays out and sends the geometry events that follow. Runs by itself in every frame.
    void Update();
    /// Whether anything has changed since the last `Paint`.
    bool NeedsPaint() const { return needsPaint_; }
    void Paint(DrawList& list);
    /// Asks for the next frame to paint again.
    void Invalidate();

private:
    friend class Element;

    void InvalidateLayout();
    void InvalidateStyle(Element& element);
    void CompleteLayout();
    void Forget(const Element& subtree);
    void DispatchToFocus(Event& event);

    ElementPtr root_ = std::make_shared<Element>();
    PointerRouter pointers_{*this};
    FocusRing focus_{*this};
    ScreenState screen_;
    std::vector<std::weak_ptr<Element>> restyled_;
    std::vector<ElementPtr> moved_;
    bool needsLayout_ = true;
    bool needsPaint_ = true;
    Subscription frames_;
};

} // namespace burraco::ui
