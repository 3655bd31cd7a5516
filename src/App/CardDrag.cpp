/*
 * Carries one hand card from press to release. BeginDrag puts a copy of the card under the finger
 * and stores the drag in drag_, MoveDrag poses the copy and changes its caption, and FinishDrag
 * takes the drag down and passes the card to the playback or the moves to the chooser. Outlines,
 * caption and release all ask MovesTo, so they agree on what a destination allows. While drag_ is
 * empty, moves, releases and interruptions do nothing.
 */
#include "App/CardDrag.h"

#include "CardArt/PaperCardRenderer.h"
#include "Contracts/Errors.h"
#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Table/AmbientActorLayout.h"
#include "Table/Easing.h"
#include "Table/Geometry.h"
#include "Table/TableEffects.h"
#include "Ui/Panel.h"
#include "Widgets/TableWidgets.h"

#include <algorithm>

namespace burraco {
namespace {

using TableLocale::T;

/// Between these heights, as fractions of the screen, the card changes from hand size to table size.
constexpr double RiseStart = 0.79, RiseEnd = 0.3;
// Lean skips samples no further apart than this, because it divides by the time between them.
constexpr double ShortestSample = 0.001;

} // namespace

CardDrag::CardDrag(TableContext& table, TablePlayback& playback, MoveChooser chooser)
    : table_(table), playback_(playback), chooser_(std::move(chooser)) {}

// Only `begin` needs the id, since drag_ knows the card from then on. The callbacks keep `this`,
// so the object must outlive the manipulators that hold them.
CardDragCallbacks CardDrag::For(int id) {
    return {.allowed = [this] { return table_.GameplayAllowed(); },
            .begin = [this, id](QPointF point) { BeginDrag(id, point); },
            .move = [this](QPointF point) { MoveDrag(point); },
            .finish = [this](QPointF point, bool cancelled) { FinishDrag(point, cancelled); }};
}

void CardDrag::BeginDrag(int id, QPointF point) {
    Log::Info("[TablePreview] drag-start");
    lastMiss_.reset();
    // Copied before the dragged card can replace the selection, so that Interrupt can put it back.
    const HandSelection selectionBefore = table_.selected;
    // A card of the selection keeps the whole selection for the move, and one outside it becomes
    // the selection by itself. With 3 and 5 selected, dragging 5 keeps both, while dragging 8
    // leaves only 8.
    if (!table_.selected.Contains(id)) {
        table_.selected.Clear();
        table_.selected.Toggle(id);
    }
    const HandFan fan = table_.Fan();
    const auto source = std::ranges::find(fan.cards, id, &HandCardPose::id);
    if (source == fan.cards.end()) throw InvalidOperationError("The dragged card is not on the hand's page.");

    // Last in the list, so that a meld that the card extends wins over it.
    TableScene& scene = table_.scene;
    auto targets = scene.drawn.dropTargets;
    targets.push_back({scene.layout.NewMeldArea(), {CardDropZone::NewMeld}});
    if (const auto view = scene.drawn.CardView(id)) view->Restyle().Visible(false);

    const TexturePtr face = table_.art.Card(id);
    table_.paper->Bind(id, face, true);
    DraggedCard dragged(scene);
    const auto card =
        TableWidgets::Card(dragged.Layer(), table_.paper->Texture(), source->rect, {.angle = source->angle});
    table_.paper->Attach(card, id, face, source->angle);
    dragged.Hold(card, source->rect, point, scene.layout);
    dragged.Say(T("Trascina verso una destinazione evidenziata", "Drag to a highlighted spot"));

    drag_ = Drag{*source, selectionBefore,           targets, OutlineTargets(id, targets), dragged,
                 point,   FrameLoop::Current().Now()};
    table_.activity.gesture = TableActivity::Gesture::Card;
}

// Outlines just the targets for which the current selection has a move. The outlines share one
// parent, so TakeDrag clears them with a single removal.
ui::ElementPtr CardDrag::OutlineTargets(int id, std::span<const CardDropTarget> targets) const {
    auto guides = table_.scene.drawn.tableWorld->Add(ui::Style().Fill().PassThrough());
    for (const auto& [rect, destination] : targets) {
        if (!MovesTo(id, destination).empty()) TableEffects::DropOutline(guides, rect, 20, 0.13);
    }
    return guides;
}

void CardDrag::MoveDrag(QPointF point) {
    if (!drag_) return;
    Lean(point);
    const TableScene& scene = table_.scene;
    // 0 at 0.79 of the screen height and below, 1 at 0.3 and above. At 0.545 it is (0.79 - 0.545)
    // / 0.49 = 0.5, which puts width and angle halfway between those of the hand and those of the
    // table.
    const double rise = Clamp01((RiseStart - point.y() / table_.Height()) / (RiseStart - RiseEnd));
    const double angle = std::lerp(drag_->source.angle, scene.view.Angle(), rise);
    const double onTable = scene.view.Scale() * scene.layout.MeldCard().width();
    drag_->dragged.Follow(point, std::lerp(drag_->source.rect.width(), onTable, rise), angle);
    table_.paper->SetWorldAngle(angle);

    const ObservationDto& o = table_.round.Observation();
    if (const auto moves = MovesTo(drag_->source.id, DropTarget(point)); !moves.empty()) {
        drag_->dragged.SayRelease(moves, o);
    } else if (o.phase == Phase::Draw) {
        drag_->dragged.Say(T("Prima pesca o raccogli gli scarti", "First draw or pick up the discard pile"));
    } else {
        drag_->dragged.Say(
            T("Qui non puoi giocarla · tornerà nella mano", "You can't play it here · it will go back to your hand"));
    }
}

// Turns the finger's speed into a push on the paper, in screen widths and heights per second, with
// upwards positive. Crossing a tenth of the width in 0.05 s gives 2. A sample that comes too soon
// leaves lastPoint and lastTime alone, so its movement counts in the next one.
void CardDrag::Lean(QPointF point) {
    const double now = FrameLoop::Current().Now(), elapsed = now - drag_->lastTime;
    if (elapsed <= ShortestSample) return;
    const QPointF velocity = (point - drag_->lastPoint) / elapsed;
    table_.paper->Drag(velocity.x() / table_.Width(), -velocity.y() / table_.Height());
    drag_->lastPoint = point;
    drag_->lastTime = now;
}

// True where a release must not reach the table: outside the area between the phase track and the
// screen's edges, on an element picked within the stage, on a drawn card of the person's own hand,
// or within the layout's hand area.
bool CardDrag::Occluded(QPointF point) const {
    const TableScene& scene = table_.scene;
    const QRectF belowTheRail(QPointF(0, scene.layout.PhaseTrack().bottom()), QPointF(table_.Width(), table_.Height()));
    const auto covers = [&](int id) {
        const auto view = scene.drawn.CardView(id);
        return view && Holds(view->WorldBounds(), point);
    };
    return !belowTheRail.contains(point) || scene.drawn.stage->Contains(scene.root->GetPanel()->Pick(point)) ||
           std::ranges::any_of(table_.round.Observation().ownHand, covers) ||
           Holds(AmbientActorLayout::Hand(scene.layout.Size()), point);
}

CardDestination CardDrag::DropTarget(QPointF point) const {
    if (Occluded(point)) return {};
    return CardGestures::DestinationAt(table_.scene.view, point, drag_->source.id, table_.selected,
                                       table_.round.Session().HumanActions(), drag_->targets);
}

std::vector<GameAction> CardDrag::MovesTo(int id, CardDestination destination) const {
    return CardGestures::Resolve(id, destination, table_.selected, table_.round.Session().HumanActions());
}

// Needs a drag under way, which both callers check first. The dragged card itself is not removed
// here: it goes back to the caller, who decides what becomes of it.
CardDrag::Drag CardDrag::TakeDrag() {
    Drag drag = *std::exchange(drag_, std::nullopt);
    table_.activity.gesture = TableActivity::Gesture::None;
    drag.guides->Remove();
    table_.paper->Release();
    return drag;
}

void CardDrag::FinishDrag(QPointF point, bool cancelled) {
    if (!drag_) return;
    // Must be read before TakeDrag, which empties the drag_ that holds the source card and the
    // targets.
    const CardDestination destination = DropTarget(point);
    const Drag drag = TakeDrag();
    table_.activity.IgnoreClicksFor(TableActivity::AfterDrop);
    // A cancelled drag is resolved against an empty destination, wherever the finger was.
    const auto moves = MovesTo(drag.source.id, cancelled ? CardDestination{} : destination);
    Log::Info("[TablePreview] drag-end zone={} offers={} cancelled={}", NameOf(destination.zone), moves.size(),
              Log::Flag(cancelled));
    if (moves.size() == 1) {
        playback_.PlayDropped(moves.front(), drag.source.id, drag.dragged);
    } else if (moves.empty()) {
        lastMiss_ = Miss{table_.round.DecisionVersion(), table_.round.Observation().phase == Phase::Draw};
        playback_.Return(drag.dragged);
    } else {
        // Several moves fit. The redraw has to come before the chooser opens its page, because a
        // redraw afterwards would close it.
        table_.host.Render();
        chooser_(moves);
    }
}

// Unlike Cancel, this plays no return and records no miss; the redraw alone shows the card in the
// hand again.
void CardDrag::Interrupt() {
    if (!drag_) return;
    table_.selected = TakeDrag().selectionBefore;
    table_.activity.IgnoreClicksFor(TableActivity::AfterInterruption);
    table_.host.Render();
}

} // namespace burraco
