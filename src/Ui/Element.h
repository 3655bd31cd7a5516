#pragma once

#include "Platform/Signal.h"
#include "Ui/Event.h"
#include "Ui/LayoutNode.h"
#include "Ui/Style.h"

#include <QTransform>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace burraco::ui {

class Canvas;
class DrawList;
class Panel;

using ElementPtr = std::shared_ptr<Element>;

/// What the device takes from the screen, in layout pixels.
struct ScreenState {
    Insets safeArea;
    /// 0 while no on-screen keyboard is shown.
    double keyboardHeight = 0;
    bool operator==(const ScreenState&) const = default;
};

/// A callback scheduled on an element. Dropping the handle leaves it running.
class Timer {
public:
    Timer() = default;
    void Stop() const;
    bool Running() const;

private:
    friend class Element;
    explicit Timer(std::weak_ptr<Subscription> slot) : slot_(std::move(slot)) {}

    std::weak_ptr<Subscription> slot_;
};

/// A box in the tree that is laid out, painted and sent events.
///
/// Lifetime: a parent owns its children, and anyone may share them. `Remove` and `Clear` end a subtree for good: its
/// timers stop and its callbacks are dropped. So closures may capture any element by value without leaking, and a
/// handler may remove its own element: dispatch keeps the target and the running closure alive until it returns.
class Element : public std::enable_shared_from_this<Element> {
public:
    explicit Element(const Style& style = {});
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    /// Makes a `T` from `args` and appends it.
    template <class T = Element, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        Insert(child, children_.size());
        return child;
    }
    /// Takes in a new element, or moves one from elsewhere with its callbacks intact.
    void Insert(const ElementPtr& child, std::size_t index);
    void BringToFront();
    void Remove();
    void Clear();

    Element* Parent() const { return parent_; }
    const std::vector<ElementPtr>& Children() const { return children_; }
    /// Null unless the element is in a panel's tree.
    Panel* GetPanel() const { return panel_; }
    bool Attached() const { return panel_ != nullptr; }
    /// True for the element itself too.
    bool Contains(const Element* other) const;
    ScreenState Screen() const;

    /// Every descendant that is a `T` and, if one is given, has this name; in tree order.
    template <class T = Element>
    std::vector<std::shared_ptr<T>> FindAll(std::string_view name = {}) const {
        std::vector<std::shared_ptr<T>> found;
        VisitDescendants([&](const ElementPtr& element) {
            if (!name.empty() && element->name_ != name) return;
            if (auto typed = std::dynamic_pointer_cast<T>(element)) found.push_back(std::move(typed));
        });
        return found;
    }
    /// The first of `FindAll`, or null.
    template <class T = Element>
    std::shared_ptr<T> Find(std::string_view name = {}) const {
        const auto found = FindAll<T>(name);
        return found.empty() ? nullptr : found.front();
    }

    const Style& GetStyle() const { return style_; }
    /// For changes made at once, as in `card->Restyle().Rotate(3).Opacity(0.5)`; do not keep the reference.
    Style& Restyle();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const QString& Tooltip() const { return tooltip_; }
    void SetTooltip(QString tooltip) { tooltip_ = std::move(tooltip); }

    /// A disabled element is dimmed and still gets events; controls inside it do not react or take the focus.
    void SetEnabled(bool enabled);
    bool EnabledSelf() const { return enabled_; }
    /// Whether the element and all its ancestors are enabled.
    bool Enabled() const;
    /// Whether it is attached, and it and all its ancestors are displayed and visible.
    bool Shown() const;

    /// The box in the parent's coordinates, before transforms. Like the queries below it first completes the layout.
    QRectF Layout() const;
    /// Inside border and padding, in the element's own coordinates.
    QRectF ContentRect() const;
    /// The upright rectangle around the transformed box, in the panel's coordinates.
    QRectF WorldBounds() const;
    QPointF ToWorld(QPointF local) const;
    QPointF ToLocal(QPointF world) const;

    /// Handles the event as it bubbles up, or at its target.
    void On(EventType type, Handler handler);
    void On(EventType type, Action action);
    void On(std::initializer_list<EventType> types, const Action& action);
    /// Handles the event on its way down, before any descendant does.
    void OnCapture(EventType type, Handler handler);
    void OnCapture(EventType type, Action action);
    /// Like `OnCapture`, for a listener that does not live as long as the element.
    [[nodiscard]] Subscription Watch(EventType type, Handler handler);
    /// Dispatches `event` with this element as its target.
    void Send(Event& event);
    /// Keeps `object`, such as a `Subscription` or a manipulator, until the element is removed.
    void Keep(std::shared_ptr<void> object);

    /// Sends this element all events of `pointer` until it is released or lifted.
    void CapturePointer(int pointer);
    /// Captures `pointer` for a gesture of this element's own: what was pressed is left and will get no click.
    void TakeOverPointer(int pointer);
    /// Does nothing unless this element holds the pointer.
    void ReleasePointer(int pointer);
    bool HasPointer(int pointer) const;

    void SetFocusable(bool focusable) { focusable_ = focusable; }
    bool Focusable() const { return focusable_; }
    void Focus();
    void Blur();
    bool Focused() const;

    /// Seconds of real time; 0 means the next frame.
    Timer After(double delay, Action action);
    Timer Every(double period, Action action);
    /// Calls `step` with the progress 0 at once, then every frame, last with exactly 1; then `done`.
    Timer Animate(double duration, std::function<void(double progress)> step, Action done = {});

    /// Draws over the background and under the children. `draw` runs again after a resize or `Repaint`.
    void OnDraw(std::function<void(Canvas&)> draw);
    void Repaint();

protected:
    /// Lets the element size itself by its content, for as long as it has no children.
    void SetMeasure(LayoutNode::Measure measure) { node_.SetMeasure(std::move(measure)); }
    void Remeasure();

    /// Before the layout that follows a change of style.
    virtual void StyleChanged() {}
    /// Paints into `content`, the content rectangle.
    virtual void PaintContent(DrawList&, const QRectF& /*content*/) {}
    /// The element has been removed: a subclass drops the callbacks it holds.
    virtual void DropCallbacks() {}

private:
    friend class Panel;
    struct Listener;
    struct Drawing;

    void VisitDescendants(const std::function<void(const ElementPtr&)>& visit) const;
    void Unlink();
    void SetPanel(Panel* panel, std::vector<ElementPtr>& changed);
    void Release();
    void Notify(Event& event, bool capturing);
    Timer Schedule(double time, bool repeats, Action action);

    void SyncStyle();
    void CollectLayout(std::vector<ElementPtr>& moved);
    void GlideFrom(QPointF position);
    QTransform ToParent() const;
    QTransform ToPanel() const;
    QRectF Box() const { return {QPointF(), rect_.size()}; }
    Element* Pick(QPointF inParent);
    void Paint(DrawList& list);
    void PaintInside(DrawList& list);

    Style style_;
    LayoutNode node_;
    Element* parent_ = nullptr;
    Panel* panel_ = nullptr;
    std::vector<ElementPtr> children_;
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::vector<std::shared_ptr<Subscription>> timers_;
    std::vector<std::shared_ptr<void>> kept_;
    std::shared_ptr<Drawing> drawing_;
    std::string name_;
    QString tooltip_;
    QRectF rect_;
    QPointF glide_;
    Timer gliding_;
    bool laidOut_ = false;
    bool styleDirty_ = true;
    bool enabled_ = true;
    bool focusable_ = false;
};

} // namespace burraco::ui
