#pragma once

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace burraco {

/// The position of a one-finger carousel, measured in items: item i is in front at position i.
class SwipeFocus {
public:
    SwipeFocus(int count, int index);

    int Count() const { return count_; }
    /// The item that it rests on or is settling to.
    int Index() const { return index_; }
    double Position() const { return position_; }
    /// The pointer that owns the gesture, if there is one.
    std::optional<int> Pointer() const;

    // `x` is in items, `time` in seconds. Each says whether it took effect.
    bool Begin(int pointer, double x, double time);
    bool Move(int pointer, double x, double time);
    /// A press that never became a drag steps by the sign of `tapStep`.
    bool End(int pointer, double time, bool cancel, int tapStep);
    bool InterruptForAdditionalPointer(int pointer);

    void Choose(int index);
    /// One frame of settling; true when the position moved.
    bool Step(double seconds, bool reducedMotion);

private:
    struct Gesture {
        int pointer, startIndex;
        double startX, startPosition, lastX, lastTime;
        double velocity = 0;
        bool dragged = false;
    };

    int Limit(int index) const;

    int count_, index_;
    double position_;
    std::optional<Gesture> gesture_;
};

/// The pan and zoom of content of a fixed size in a viewport. It starts with all of the content in view.
class FeltViewport {
public:
    static constexpr double MaxScale = 2.8;

    /// Raises `OutOfRangeError` unless both sizes are finite and positive.
    FeltViewport(QSizeF viewport, QSizeF content);

    double Scale() const { return scale_; }
    /// Where the content's top-left corner lies in the viewport.
    QPointF TopLeft() const;
    QPointF ToContent(QPointF viewportPoint) const { return (viewportPoint - TopLeft()) / scale_; }

    void Reset();
    void Pan(QPointF by);
    /// Keeps the content under `anchor` in place.
    void Zoom(double factor, QPointF anchor);

private:
    QSizeF viewport_, content_;
    double minScale_, scale_;
    /// Of the content's centre from the viewport's.
    QPointF pan_;
};

} // namespace burraco
