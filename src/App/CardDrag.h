#pragma once

#include "App/TablePlayback.h"
#include "Table/CardDragManipulator.h"

namespace burraco {

/// Opens the page on which the person picks one of several moves.
using MoveChooser = std::function<void(std::vector<GameAction>)>;

/// A hand card on its way to the table: a release plays the one move that it means, offers a choice between several,
/// or sends the card back.
class CardDrag {
public:
    /// A drop that meant no move, which the coach can explain until the position changes.
    struct Miss {
        int decisionVersion;
        bool beforeDraw;
    };

    CardDrag(TableContext& table, TablePlayback& playback, MoveChooser chooser);

    /// The callbacks for the manipulator of hand card `id`.
    CardDragCallbacks For(int id);
    /// Sends the card back as if it had been dropped on nothing.
    void Cancel() { FinishDrag({}, true); }
    /// Ends the drag at once, and restores the selection from before it.
    void Interrupt();
    /// Forgets the drag, for a table that is being thrown away.
    void Abandon() { drag_.reset(); }

    const std::optional<Miss>& LastMiss() const { return lastMiss_; }

private:
    struct Drag {
        HandCardPose source;
        HandSelection selectionBefore;
        std::vector<CardDropTarget> targets;
        ui::ElementPtr guides;
        DraggedCard dragged;
        QPointF lastPoint;
        double lastTime;
    };

    void BeginDrag(int id, QPointF point);
    void MoveDrag(QPointF point);
    void FinishDrag(QPointF point, bool cancelled);
    Drag TakeDrag();
    ui::ElementPtr OutlineTargets(int id, std::span<const CardDropTarget> targets) const;
    void Lean(QPointF point);
    bool Occluded(QPointF point) const;
    CardDestination DropTarget(QPointF point) const;
    std::vector<GameAction> MovesTo(int id, CardDestination destination) const;

    TableContext& table_;
    TablePlayback& playback_;
    MoveChooser chooser_;
    std::optional<Drag> drag_;
    std::optional<Miss> lastMiss_;
};

} // namespace burraco
