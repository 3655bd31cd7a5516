#pragma once

#include "App/TableContext.h"
#include "Platform/Routine.h"
#include "Table/CardDragManipulator.h"

namespace burraco {

/// Turns the pages of the hand, by arrow or by swipe: the shown cards leave to one side and the new ones are dealt in
/// from the other. Direction 1 is the next page, which comes from the right.
class HandPager {
public:
    explicit HandPager(TableContext& table) : table_(table) {}

    /// The callbacks for the manipulator of each hand card.
    HandSwipe Swipe();
    /// Wraps around.
    void ChangeHandPage(int direction);
    /// Puts the cards back at rest on the old page, if they are being swiped or are leaving.
    void CancelHandSwipe();
    /// Forgets everything, for a table that is being thrown away.
    void Abandon();

private:
    struct SwipeCard {
        ui::ElementPtr view;
        double angle;
        double x = 0;

        void Pose(QPointF offset, double tilt, double opacity) const;
    };

    bool CanTurn() const;
    std::vector<SwipeCard> CollectSwipeCards() const;
    void BeginHandSwipe();
    void MoveHandSwipe(double dx);
    void EndHandSwipe(double dx, double velocity);
    void ShowNeighbour(int direction);
    Routine SettleHand(double dx);
    Routine TurnHandPage(int direction);
    Routine DealIn(int direction);

    TableContext& table_;
    std::vector<SwipeCard> cards_;
    /// Runs from the release, or the press of an arrow, until the cards rest.
    RoutineRunner motion_;
};

} // namespace burraco
