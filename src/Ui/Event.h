#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>

namespace burraco::ui {

class Element;

enum class EventType : std::uint8_t {
    // These travel from the root down to the target (capture) and back up (bubble).
    PointerDown,
    PointerMove,
    PointerUp,
    PointerCancel,
    /// A primary press and its release both fell inside the target, and nothing stopped the release.
    Click,
    Wheel,
    KeyDown,
    /// The device's own back key.
    NavigationCancel,
    /// Text from the keyboard or an input method, for the focused element.
    TextInput,
    FocusIn,
    FocusOut,
    CaptureLost,

    // These reach their target only.
    PointerEnter,
    PointerLeave,
    /// The laid-out rectangle changed; sent before the frame is drawn.
    GeometryChanged,
    Attach,
    Detach,
};

enum class PointerKind : std::uint8_t { Mouse, Touch };

inline constexpr int MousePointer = 0;

struct Event {
    EventType type;
    /// Alive for the whole dispatch.
    Element* target = nullptr;

    /// In the panel's coordinates.
    QPointF position;
    int pointer = MousePointer;
    PointerKind pointerKind = PointerKind::Mouse;
    /// 0 is the primary button or a touch, 1 the right and 2 the middle button.
    int button = 0;
    /// In lines, three to a notch; positive is down or to the right.
    QPointF wheel;

    /// A `Qt::Key`.
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    bool repeat = false;
    /// Text to insert, and the input method's unfinished composition to show after it.
    QString text, composition;

    bool stopped = false;
    /// No further handler sees the event.
    void Stop() { stopped = true; }
};

using Handler = std::function<void(Event&)>;
using Action = std::function<void()>;

} // namespace burraco::ui
