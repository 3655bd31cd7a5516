/*
 * Lets the person pull the top card of the stock, or the discard pile, into the hand. The pile's
 * moves are fetched once at the start and travel with the drag; with none, the card can still be
 * dragged, but the label explains the refusal. Released over the hand, a single move is played,
 * several go to the chooser, and none sends the card back. An empty drag_ makes late move and
 * finish callbacks do nothing.
 */
#include "App/PileDrag.h"

#include "CardArt/CardMetrics.h"
#include "Locale/TableLocale.h"
#include "Platform/Log.h"
#include "Table/Easing.h"
#include "Table/Geometry.h"
#include "Table/TableEffects.h"
#include "Widgets/TableWidgets.h"

namespace burraco {

using TableLocale::T;

PileDrag::PileDrag(TableContext& table, TablePlayback& playback, MoveChooser chooser)
    : table_(table), playback_(playback), chooser_(std::move(chooser)) {}

CardDragCallbacks PileDrag::For(Pile pile) {
    return {.allowed = [this] { return table_.GameplayAllowed(); },
            .begin = [this, pile](QPointF point) { BeginPileDrag(pile, point); },
            .move = [this](QPointF point) { MovePileDrag(point); },
            .finish = [this](QPointF point, bool cancelled) { FinishPileDrag(point, cancelled); }};
}

void PileDrag::BeginPileDrag(Pile pile, QPointF point) {
    const TableScene& scene = table_.scene;
    const bool stock = pile == Pile::Stock;
    const auto source = stock ? scene.drawn.stockTop : scene.drawn.discardTop;
    if (!source) return;
    auto moves = table_.PileActions(pile);
    Log::Info("[TablePreview] pile-drag-start stock={} offers={}", Log::Flag(stock), moves.size());

    DraggedCard dragged(scene);
    if (!moves.empty()) TableEffects::DropOutline(dragged.Layer(), scene.layout.HandZone(), 24, 0.1);
    // The bounds of a turned card are squarer than a card.
    QRectF home = source->WorldBounds();
    home.setHeight(home.width() * CardAspect);
    const auto card = TableWidgets::Card(dragged.Layer(), TableWidgets::FaceOf(source)->GetTexture(), home,
                                         {.angle = PileAngle(pile), .shadow = CardShadowProfile::Airborne(10)});
    if (!stock) {
        // The discards are pulled as a whole, so a badge gives their number from two cards up, and
        // the pile underneath is hidden while its copy is being dragged.
        const int count = table_.round.Session().DiscardCount();
        if (count > 1) TableEffects::CountBadge(card, {home.width() - 30, -20, 60, 60}, count, 28);
        scene.drawn.discardView->Restyle().Visible(false);
    }
    dragged.Hold(card, home, point, scene.layout);

    drag_ = Drag{pile, std::move(moves), dragged};
    table_.activity.gesture = TableActivity::Gesture::Pile;
    MovePileDrag(point);
}

void PileDrag::MovePileDrag(QPointF point) {
    if (!drag_) return;
    DraggedCard& dragged = drag_->dragged;
    const QRectF zone = table_.scene.layout.HandZone(), home = dragged.Home();
    const HandFan fan = table_.Fan();
    const double inHand = (fan.cards.empty() ? home : fan.cards.front().rect).width();
    // The card takes on the hand's card width on its way down: with home centred at y 400 and the
    // hand at 800, a pointer at 600 gives 0.5, halfway between the two widths. The lower bound of
    // 1 keeps the divisor positive when the hand isn't below the pile.
    const double progress =
        Clamp01((point.y() - home.center().y()) / std::max(zone.center().y() - home.center().y(), 1.0));
    dragged.Follow(point, std::lerp(home.width(), inHand, progress), PileAngle(drag_->pile));

    if (drag_->moves.empty()) return dragged.Say(Refusal());
    if (!Holds(zone, point)) return dragged.Say(T("Trascina sulla tua mano", "Drag onto your hand"));
    dragged.SayRelease(drag_->moves, table_.round.Observation());
}

QString PileDrag::Refusal() const {
    if (table_.round.Observation().phase != Phase::Draw) {
        return T("Hai già pescato: ora cala o scarta", "You have already drawn: now meld or discard");
    }
    return drag_->pile == Pile::Stock
               ? T("Ora non puoi pescare dal mazzo", "You can't draw from the stock now")
               : T("Ora gli scarti non si possono raccogliere", "The discard pile can't be picked up now");
}

// Needs a drag under way, since the optional is dereferenced unchecked; both callers test it
// first.
PileDrag::Drag PileDrag::TakeDrag() {
    table_.activity.gesture = TableActivity::Gesture::None;
    return *std::exchange(drag_, std::nullopt);
}

void PileDrag::FinishPileDrag(QPointF point, bool cancelled) {
    if (!drag_) return;
    auto [pile, moves, dragged] = TakeDrag();
    table_.activity.IgnoreClicksFor(TableActivity::AfterDrop);
    // A cancelled or misplaced drop counts as having no moves, which leads to the flight back
    // below.
    if (cancelled || !Holds(table_.scene.layout.HandZone(), point)) moves.clear();
    Log::Info("[TablePreview] pile-drag-end stock={} offers={} cancelled={}", Log::Flag(pile == Pile::Stock),
              moves.size(), Log::Flag(cancelled));
    if (moves.size() == 1) {
        playback_.PlayPulled(moves.front(), dragged);
    } else if (moves.empty()) {
        playback_.Return(dragged);
    } else {
        // Render closes the open page, so it has to come before the chooser opens its own.
        table_.host.Render();
        chooser_(moves);
    }
}

// Unlike Cancel there is no flight back: the drag is dropped and Render rebuilds the table at
// once.
void PileDrag::Interrupt() {
    if (!drag_) return;
    TakeDrag();
    table_.activity.IgnoreClicksFor(TableActivity::AfterInterruption);
    table_.host.Render();
}

} // namespace burraco
