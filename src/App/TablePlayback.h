#pragma once

#include "App/CardFlights.h"

namespace burraco {

/// The road by which every move reaches the game: commit it, fly its cards, redraw, and then let the computer seats
/// move one by one until it is the person's turn again. The table is busy meanwhile; an error leads to recovery.
class TablePlayback {
public:
    explicit TablePlayback(TableContext& table) : table_(table), flights_(table) {}

    // These three are ignored while the table is occupied, and off the person's turn.
    void Play(const GameAction& action);
    /// The hand card `id` was dropped on the move's destination, and lands from where it is.
    void PlayDropped(const GameAction& action, int id, const DraggedCard& dragged);
    /// A pile's card was pulled to the hand, and flies on from where it is.
    void PlayPulled(const GameAction& action, const DraggedCard& dragged);

    /// Lets the computer seats move until it is the person's turn or the round is over, and then redraws. With none
    /// to move, only the redraw. Ignored while a playback runs.
    void PlayComputerSeats();
    /// Flies back a card whose drop meant no move.
    void Return(const DraggedCard& dragged);
    /// Ends the playback where it is, without a redraw.
    void Stop();

private:
    struct Drop {
        int id;
        DraggedCard dragged;
    };

    struct Move {
        GameAction action;
        std::optional<Drop> drop;
        std::optional<TableCardPose> released;
    };

    void Begin(Move move);
    void GuardedPlayback(Routine sequence);
    Routine PlaySequence(Move move);
    Routine ComputerMoves();
    Routine ShowLanding();

    TableContext& table_;
    CardFlights flights_;
    RoutineRunner runner_;
};

} // namespace burraco
