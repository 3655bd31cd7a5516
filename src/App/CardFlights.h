#pragma once

#include "App/DraggedCard.h"
#include "App/TableContext.h"
#include "Table/TableMotionPlan.h"

namespace burraco {

/// Draws the cards of a move on their way. The move has been made by then, and the table not yet redrawn.
class CardFlights {
public:
    explicit CardFlights(TableContext& table) : table_(table) {}

    /// The size of the element of a flying card.
    QSizeF CardSize() const;

    /// Flies the plan's cards but `excluded`. Those from a pile start at `released`, if the person was holding them.
    Routine Animate(TableMotionPlan plan, std::optional<int> excluded, std::optional<TableCardPose> released);
    /// Settles a dropped card on its place, under the hand and the controls.
    Routine LandDrag(TableMotionPlan plan, int id, DraggedCard dragged);

    /// After the redraw: logs how far each card that landed lies from where it is drawn now.
    void LogLandingBounds();

private:
    struct Flyer {
        int face;
        ui::ElementPtr card;
    };

    struct Landing {
        int id;
        TableZone zone;
        QRectF bounds;
    };

    void HideOrigins(const TableMotionPlan& plan) const;
    std::vector<Flyer> Launch(const TableMotionPlan& plan, std::optional<int> excluded) const;
    void Fly(const TableMotionPlan& plan, const std::vector<Flyer>& flyers,
             const std::optional<TableCardPose>& released, double t) const;
    TableCardPose PoseOnTable(TableZone zone, int meldIndex, int id, QSizeF element) const;

    TableContext& table_;
    std::vector<Landing> landings_;
};

} // namespace burraco
