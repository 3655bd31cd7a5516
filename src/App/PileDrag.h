#pragma once

#include "App/CardDrag.h"

namespace burraco {

/// The top card of the stock, or the discard pile, being pulled down into the hand.
class PileDrag {
public:
    PileDrag(TableContext& table, TablePlayback& playback, MoveChooser chooser);

    /// The callbacks for the manipulator of the pile's top card.
    CardDragCallbacks For(Pile pile);
    /// Flies the card back to its pile.
    void Cancel() { FinishPileDrag({}, true); }
    /// Ends the drag at once.
    void Interrupt();
    /// Forgets the drag, for a table that is being thrown away.
    void Abandon() { drag_.reset(); }

private:
    struct Drag {
        Pile pile;
        std::vector<GameAction> moves;
        DraggedCard dragged;
    };

    void BeginPileDrag(Pile pile, QPointF point);
    void MovePileDrag(QPointF point);
    void FinishPileDrag(QPointF point, bool cancelled);
    Drag TakeDrag();
    QString Refusal() const;

    TableContext& table_;
    TablePlayback& playback_;
    MoveChooser chooser_;
    std::optional<Drag> drag_;
};

} // namespace burraco
