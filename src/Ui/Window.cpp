/*
 * Connects a native window to the panel: Qt events are turned into panel events in layout
 * coordinates, and the panel is painted into a draw list that the renderer presents. Drawing is
 * driven by the frame loop, so resizing or exposing the window only marks the whole of it for
 * showing and requests a frame. Window positions pass through two scales, the device pixel ratio
 * and that of the viewport. Focus changes in the panel update the input method, which then asks
 * back through Answer for the caret and hints of the focused field.
 */
#include "Ui/Window.h"

#include "Platform/FrameLoop.h"
#include "Ui/TextField.h"
#include "Ui/Tooltips.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QTouchEvent>

namespace burraco::ui {
namespace {

constexpr QSize SmallestSize(240, 426);
/// Qt reports a notch as 120, and a notch is three lines.
constexpr double WheelUnitsPerLine = 40;

// Moves report NoButton and so count as 0, like the left button; whatever is neither left nor
// right becomes 2.
int ButtonNumber(Qt::MouseButton button) {
    if (button == Qt::LeftButton || button == Qt::NoButton) return 0;
    return button == Qt::RightButton ? 1 : 2;
}

Qt::InputMethodHints HintsFor(const TextField& field) {
    Qt::InputMethodHints hints;
    if (field.Masked()) hints |= Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText;
    if (field.Options().multiline) hints |= Qt::ImhMultiLine;
    if (field.Options().keyboard == Keyboard::Email) hints |= Qt::ImhEmailCharactersOnly;
    if (field.Options().keyboard == Keyboard::NumberPad) hints |= Qt::ImhDigitsOnly;
    return hints;
}

} // namespace

// Surface type and format are set before the window is first shown, because Qt applies them when
// it creates the native window. The panel starts with a size that ignores the device pixel ratio;
// ShowWhole sets the real one on the first resize or expose.
Window::Window(QSize size) : panel_(Viewport(size).LayoutSize()) {
    setSurfaceType(OpenGLSurface);
    setFormat(Renderer::Format());
    setMinimumSize(SmallestSize);
    resize(size);
    ShowTooltips(panel_.Root());

    subscriptions_.push_back(FrameLoop::Current().present.Connect([this] {
        // Frames in which nothing has changed are skipped.
        if (panel_.NeedsPaint() || list_.Stale() || renderer_.ShowsWhole()) Draw();
    }));
    subscriptions_.push_back(panel_.Focus().changed.Connect([this] { UpdateInputMethod(); }));
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { UpdatePause(); });
    connect(this, &QWindow::windowStateChanged, this, [this] { UpdatePause(); });
    connect(this, &QWindow::screenChanged, this, [this] { ShowWhole(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, [this] { UpdateScreen(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] { UpdateScreen(); });
}

void Window::Open() {
    // The pictures of the first frame are read while the window and its GL come up.
    DrawList first;
    const Viewport viewport = CurrentViewport();
    first.Begin(viewport.surface, viewport.pixels, viewport.scale);
    panel_.Paint(first);
    // The list painted here is never presented, so the panel is marked for painting again and the
    // first real frame gets its content.
    panel_.Invalidate();
    renderer_.DecodeAhead(first);
    show();
    renderer_.MakeCurrent(*this);
}

Viewport Window::CurrentViewport() const {
    return Viewport(size() * devicePixelRatio());
}

// Goes from window units to device pixels and then to the layout. Beside the layout the result
// lies outside it: on a 1600 by 900 surface at ratio 1 the layout starts at pixel 546, and a
// pointer at 400 gets a negative x.
QPointF Window::ToLayout(QPointF windowPosition) const {
    return CurrentViewport().ToLayout(windowPosition * devicePixelRatio());
}

bool Window::event(QEvent* event) {
    // Mouse and wheel events are single-point events, so the cases that dereference this never
    // find it null.
    const auto* const point = event->isSinglePointEvent() ? static_cast<QSinglePointEvent*>(event) : nullptr;
    // Not every desktop minimises a window when asked to. One that is being pressed plainly is not minimised.
    const bool pressed = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (pressed && windowStates().testFlag(Qt::WindowMinimized)) setWindowStates(windowStates() & ~Qt::WindowMinimized);

    switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Resize: ShowWhole(); return QWindow::event(event);
        case QEvent::MouseButtonPress: Mouse(EventType::PointerDown, *point); break;
        case QEvent::MouseMove: Mouse(EventType::PointerMove, *point); break;
        case QEvent::MouseButtonRelease: Mouse(EventType::PointerUp, *point); break;
        case QEvent::Wheel: Mouse(EventType::Wheel, *point); break;
        case QEvent::Leave: panel_.Dispatch({EventType::PointerLeave}); break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: Touch(*static_cast<QTouchEvent*>(event)); break;
        case QEvent::TouchCancel: panel_.Pointers().CancelAll(); break;
        case QEvent::KeyPress: Key(*static_cast<QKeyEvent*>(event)); break;
        case QEvent::InputMethodQuery: Answer(*static_cast<QInputMethodQueryEvent*>(event)); break;
        case QEvent::InputMethod: {
            const auto& input = *static_cast<QInputMethodEvent*>(event);
            panel_.Dispatch(
                {.type = EventType::TextInput, .text = input.commitString(), .composition = input.preeditString()});
            break;
        }
        default: return QWindow::event(event);
    }
    event->accept();
    return true;
}

void Window::Draw() {
    if (!isExposed()) return;
    const Viewport viewport = CurrentViewport();
    list_.Begin(viewport.surface, viewport.pixels, viewport.scale);
    panel_.Paint(list_);
    renderer_.Present(list_, *this);
    // A list that is still stale, or a renderer that still has the whole to show, needs another
    // frame even if the panel itself doesn't change.
    if (list_.Stale() || renderer_.ShowsWhole()) FrameLoop::Current().RequestFrame();
    drawn.Emit();
}

void Window::ShowWhole() {
    panel_.Resize(CurrentViewport().LayoutSize());
    renderer_.ShowWhole();
    FrameLoop::Current().RequestFrame();
}

// A window that merely loses focus keeps running; minimising, hiding or suspending pauses it.
// Presses are cancelled then, as their release might not arrive and would leave elements holding a
// pointer.
void Window::UpdatePause() {
    const auto state = QGuiApplication::applicationState();
    const bool paused = windowStates().testFlag(Qt::WindowMinimized) || state == Qt::ApplicationSuspended ||
                        state == Qt::ApplicationHidden;
    FrameLoop::Current().SetPaused(paused);
    if (paused) panel_.Pointers().CancelAll();
}

void Window::UpdateScreen() {
    const QInputMethod& method = *QGuiApplication::inputMethod();
    // Qt gives the keyboard in window units, the panel wants layout units: a height of 300 at
    // ratio 2 and scale 1.5 becomes 400. A hidden keyboard counts as 0, whatever its rectangle
    // says.
    const double keyboard = method.isVisible() ? method.keyboardRectangle().height() * devicePixelRatio() : 0;
    // A desktop window has no cut-outs: all of it is safe.
    panel_.SetScreen({.keyboardHeight = keyboard / CurrentViewport().scale});
}

void Window::UpdateInputMethod() {
    QInputMethod& method = *QGuiApplication::inputMethod();
    // Reset ends a composition begun before the focus moved, and update makes the input method
    // query the new field.
    method.reset();
    method.update(Qt::ImQueryAll);
    method.setVisible(std::dynamic_pointer_cast<TextField>(panel_.Focus().Current()) != nullptr);
}

void Window::Mouse(EventType type, const QSinglePointEvent& event) {
    // Touches arrive as themselves; these are their echo.
    if (type != EventType::Wheel && event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
    Event input{.type = type,
                .position = ToLayout(event.position()),
                .button = ButtonNumber(event.button()),
                .modifiers = event.modifiers()};
    // Qt counts turning away from the user as positive, the panel as negative: one notch of 120
    // becomes -3 lines.
    if (type == EventType::Wheel)
        input.wheel = -QPointF(static_cast<const QWheelEvent&>(event).angleDelta()) / WheelUnitsPerLine;
    panel_.Dispatch(input);
}

// Each finger becomes a pointer of its own, numbered from just above the mouse so that the two
// don't collide. Fingers that haven't moved since the last event are left out. Touchpads are
// ignored here, as their movement arrives as mouse and wheel events.
void Window::Touch(const QTouchEvent& event) {
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen) return;
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Stationary) continue;
        EventType type = EventType::PointerMove;
        if (point.state() == QEventPoint::Pressed) type = EventType::PointerDown;
        if (point.state() == QEventPoint::Released) type = EventType::PointerUp;
        panel_.Dispatch({.type = type,
                         .position = ToLayout(point.position()),
                         .pointer = MousePointer + 1 + point.id(),
                         .pointerKind = PointerKind::Touch});
    }
}

void Window::Key(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Back) {
        if (!event.isAutoRepeat()) panel_.Dispatch({EventType::NavigationCancel});
        return;
    }
    // A key press can produce two events, the key first and then its text. Backspace and Enter
    // carry control characters as text and so remain keys only, and shortcuts with Control don't
    // type their letter.
    panel_.Dispatch({.type = EventType::KeyDown,
                     .key = event.key(),
                     .modifiers = event.modifiers(),
                     .repeat = event.isAutoRepeat()});
    const QString text = event.text();
    if (!text.isEmpty() && text.front().category() != QChar::Other_Control &&
        !(event.modifiers() & Qt::ControlModifier)) {
        panel_.Dispatch({.type = EventType::TextInput, .text = text});
    }
}

// Without a focused text field only the disabled state is reported. The value itself is not among
// the answers, so the input method doesn't get to read it, masked or not.
void Window::Answer(QInputMethodQueryEvent& query) {
    const auto field = std::dynamic_pointer_cast<TextField>(panel_.Focus().Current());
    query.setValue(Qt::ImEnabled, field != nullptr);
    if (!field) return;
    const Viewport viewport = CurrentViewport();
    const QRectF caret = field->CaretBounds();
    query.setValue(Qt::ImHints, HintsFor(*field).toInt());
    // The reverse of ToLayout: from the layout to device pixels, then back to window units.
    query.setValue(Qt::ImCursorRectangle, QRectF(viewport.ToDevice(caret.topLeft()) / devicePixelRatio(),
                                                 viewport.ToDevice(caret.bottomRight()) / devicePixelRatio()));
}

} // namespace burraco::ui
