/*
 * Runs moves as coroutines that commit to the round first and show the result afterwards. The
 * person's moves pass the checks in `Begin` and run as `PlaySequence`, which ends in
 * `ComputerMoves`. `GuardedPlayback` keeps the table busy until the routine finishes or fails. As
 * the round is ahead of the picture, a redraw after a stopped flight shows the position with the
 * move already made.
 */
#include "App/TablePlayback.h"

#include "Platform/FrameLoop.h"

namespace burraco {
namespace {

constexpr double ThinkingTime = 0.35, ReducedThinkingTime = 0.1;
/// Heuristic players can cycle for ever; a playback that runs out of moves ends in recovery.
constexpr int MostComputerMoves = 256;

} // namespace

void TablePlayback::Play(const GameAction& action) {
    Begin({action});
}

void TablePlayback::PlayDropped(const GameAction& action, int id, const DraggedCard& dragged) {
    Begin({action, Drop{id, dragged}});
}

void TablePlayback::PlayPulled(const GameAction& action, const DraggedCard& dragged) {
    dragged.Remove();
    Begin({action, std::nullopt, dragged.PoseFor(flights_.CardSize())});
}

void TablePlayback::Begin(Move move) {
    // `Occupied` includes a gesture, so a drag must have ended its gesture before its drop or pull
    // is played.
    if (table_.activity.Occupied() || table_.activity.recovering || !table_.round.HumanTurn()) return;
    GuardedPlayback(PlaySequence(std::move(move)));
}

void TablePlayback::PlayComputerSeats() {
    if (!table_.activity.busy) GuardedPlayback(ComputerMoves());
}

void TablePlayback::Return(const DraggedCard& dragged) {
    GuardedPlayback(DraggedCard::Return(dragged, table_.settings.ReducedMotion()));
}

void TablePlayback::Stop() {
    runner_.StopAll();
    table_.activity.busy = table_.activity.othersMoving = false;
}

void TablePlayback::GuardedPlayback(Routine sequence) {
    table_.activity.busy = true;
    runner_.Start(std::move(sequence), [this](const std::exception_ptr& error) {
        // Clears `busy` first, since `TablePages::Open` refuses to show a page while it is set.
        Stop();
        FrameLoop::Current().Guard([&] {
            if (error) std::rethrow_exception(error);
            // After a sequence without error, a computer seat still to move means that
            // `ComputerMoves` used up its 256 moves.
            table_.round.ComputerTurn() ? table_.host.ShowRecovery() : table_.host.Render();
        });
    });
}

Routine TablePlayback::PlaySequence(Move move) {
    // A copy, because the commit replaces the round's observation and the plan needs the position
    // on both sides of the move.
    const ObservationDto before = table_.round.Observation();
    table_.round.CommitHuman(move.action);
    table_.selected.Clear();
    const auto plan = TableMotionPlan::Create(move.action, before, table_.round.Observation());
    if (plan.to == TableZone::Meld) table_.scene.tablePage = MeldPageOf(table_.round.Observation(), plan.meldIndex);

    if (move.drop) {
        const Routine landing = flights_.LandDrag(plan, move.drop->id, move.drop->dragged);
        co_await landing;
    }
    // A dropped card that moves alone has landed already. With three faces in the plan, one has
    // landed from the drag, and `Animate` is called with its id for the rest of the move.
    if (!move.drop || plan.faces.size() > 1) {
        const Routine flight =
            flights_.Animate(plan, move.drop ? std::optional(move.drop->id) : std::nullopt, move.released);
        co_await flight;
    }
    const Routine redraw = ShowLanding();
    co_await redraw;
    const Routine others = ComputerMoves();
    co_await others;
}

Routine TablePlayback::ComputerMoves() {
    for (int moves = 0; moves < MostComputerMoves && table_.round.ComputerTurn(); ++moves) {
        table_.activity.othersMoving = true;
        const GameSeconds thinking{table_.settings.ReducedMotion() ? ReducedThinkingTime : ThinkingTime};
        co_await thinking;
        const ObservationDto before = table_.round.Observation();
        const GameAction action = table_.round.StepBot();
        const Routine flight =
            flights_.Animate(TableMotionPlan::Create(action, before, table_.round.Observation()), {}, {});
        co_await flight;
        const Routine redraw = ShowLanding();
        co_await redraw;
    }
}

Routine TablePlayback::ShowLanding() {
    table_.host.Render();
    flights_.LogLandingBounds();
    // Waits for the next frame, so the redrawn table gets its turn before another move starts.
    co_await NextFrame{};
}

} // namespace burraco
