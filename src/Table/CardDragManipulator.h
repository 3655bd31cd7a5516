#pragma once

#include "Ui/Manipulator.h"

namespace burraco {

/// A press on a card, which becomes a drag once it has travelled far enough.
class DragPress {
public:
    static constexpr double Threshold = 36;

    /// A second pointer never takes over.
    void Down(int pointer, QPointF point);
    /// True when the drag starts now. A press that gets this far and is not allowed is dropped.
    bool TryStart(QPointF point, bool allowed);
    /// True if it was a drag.
    bool End();

    bool Follows(int pointer) const { return pressed_ && pointer == pointer_; }
    bool BeyondThreshold(QPointF point) const;
    bool Dragging() const { return dragging_; }
    int Pointer() const { return pointer_; }
    QPointF Start() const { return start_; }

private:
    bool pressed_ = false;
    bool dragging_ = false;
    int pointer_ = 0;
    QPointF start_;
};

/// A drag reports `begin` with the press point, then `move`, then exactly one `finish`.
struct CardDragCallbacks {
    std::function<bool()> allowed;
    std::function<void(QPointF)> begin, move;
    std::function<void(QPointF, bool cancelled)> finish;
};

/// A swipe reports `begin`, then `move`, then exactly one of `end` and `cancel`.
struct HandSwipe {
    std::function<bool()> allowed;
    ui::Action begin;
    std::function<void(double dx)> move;
    std::function<void(double dx, double velocity)> end;
    ui::Action cancel;
};

/// Turns a press on a card into a tap (left to the card's own click), a drag, or a sideways swipe of the hand.
/// Points are in the panel's coordinates.
class CardDragManipulator : public ui::Manipulator {
public:
    explicit CardDragManipulator(CardDragCallbacks drag, std::optional<HandSwipe> swipe = std::nullopt);

private:
    struct Swipe {
        double lastX, lastTime;
        /// Pixels a second, smoothed.
        double velocity = 0;
    };

    void RegisterCallbacks() override;
    void Down(ui::Event& event);
    void Move(ui::Event& event);
    void Up(ui::Event& event);
    void Interrupt(ui::Event& event);
    bool StartsSwipe(QPointF point) const;
    void Track(double x);

    CardDragCallbacks drag_;
    std::optional<HandSwipe> swipe_;
    DragPress press_;
    std::optional<Swipe> swiping_;
};

} // namespace burraco
