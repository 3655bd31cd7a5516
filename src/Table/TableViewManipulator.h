#pragma once

#include "Table/TableViewport.h"
#include "Ui/Manipulator.h"

#include <map>

namespace burraco {

/// The fingers on the table, and the pinch and turn that two of them make of the view.
class TableTwoFingerGesture {
public:
    explicit TableTwoFingerGesture(TableViewport& view) : view_(view) {}

    /// True when this finger latches the gesture.
    bool Down(int id, QPointF point);
    /// True when the view moved.
    bool Move(int id, QPointF point);
    /// True when the last finger of a latched gesture has lifted.
    bool Up(int id);
    void Cancel();

    /// Two fingers have been down since there last was none.
    bool Latched() const { return latched_; }
    bool Active() const { return start_.has_value(); }
    std::vector<int> Pointers() const;
    bool Tracks(int id) const { return touches_.contains(id); }

private:
    struct Start {
        double distance, direction, scale, angle;
        /// The table point between the fingers.
        QPointF anchor;
    };

    void TryStart();

    TableViewport& view_;
    std::map<int, QPointF> touches_;
    std::optional<Start> start_;
    bool latched_ = false;
    /// No pinch starts until every finger is up.
    bool blocked_ = false;
};

/// Gives the second finger and the wheel to the view. A lone finger and the mouse pass on to the cards.
class TableViewManipulator : public ui::Manipulator {
public:
    struct Callbacks {
        std::function<bool()> enabled;
        /// The wheel is ignored while this holds.
        std::function<bool()> cardHeld;
        /// A second finger has taken over: any card gesture must end.
        ui::Action interruptCard;
        ui::Action changed;
        /// The fingers have lifted, or the wheel has come to rest.
        ui::Action settled;
    };

    TableViewManipulator(TableViewport& view, Callbacks callbacks);

    /// True during a view gesture and a moment after it, when a touch is not meant for the cards.
    bool SuppressGameplay() const;
    bool Interacting() const { return gesture_.Latched(); }
    void CancelInputs();

private:
    void RegisterCallbacks() override;
    void Down(ui::Event& event);
    void Move(ui::Event& event);
    void Up(ui::Event& event);
    void Cancel(ui::Event& event);
    void CaptureLost(ui::Event& event);
    void Click(ui::Event& event);
    void Wheel(ui::Event& event);
    void SuppressClicks();

    TableViewport& view_;
    TableTwoFingerGesture gesture_;
    Callbacks callbacks_;
    double ignoreClicksUntil_ = 0;
    ui::Timer wheelRest_;
};

} // namespace burraco
