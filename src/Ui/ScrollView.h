#pragma once

#include "Ui/Element.h"

namespace burraco::ui {

enum class Axis : std::uint8_t { Vertical, Horizontal };

/// Scrolls its `Content` by drag, with inertia, and by wheel. It stops dead at the ends and shows no bars.
class ScrollView : public Element {
public:
    explicit ScrollView(const Style& style = {}, Axis axis = Axis::Vertical);

    /// Where the children go: a column, or a row on the horizontal axis.
    const ElementPtr& Content() const { return content_; }

    double Offset() const { return offset_; }
    double MaxOffset() const;
    /// Clamped to the content as it is laid out now; ends any gliding.
    void SetOffset(double offset);
    /// Scrolls as little as will bring `descendant` into view; its start, if it is too long for that.
    void ScrollTo(const Element& descendant);

private:
    struct Drag {
        int pointer;
        QPointF start;
        bool scrolling = false;
        double position = 0, time = 0, velocity = 0;
    };

    double Along(QPointF vector) const { return axis_ == Axis::Vertical ? vector.y() : vector.x(); }
    void MoveTo(double offset);
    void Press(Event& event);
    void Move(Event& event);
    void Lift(Event& event);
    void Coast(double velocity);

    Axis axis_;
    ElementPtr content_;
    double offset_ = 0;
    std::optional<Drag> drag_;
    Timer coasting_;
};

using ScrollViewPtr = std::shared_ptr<ScrollView>;

} // namespace burraco::ui
