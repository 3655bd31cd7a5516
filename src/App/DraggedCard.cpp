/*
 * Moves a card freely over the table in a layer of its own. `Hold` must come first, as it sets the
 * home rectangle, the grab offset and the angle that the other methods read. `Follow` and `Return`
 * work out a rectangle, and `Place` stores it and poses the card to cover it.
 */
#include "App/DraggedCard.h"

#include "Locale/ActionLabels.h"
#include "Platform/FrameLoop.h"
#include "Table/Easing.h"
#include "Table/Geometry.h"
#include "Table/TableHud.h"
#include "Widgets/TableWidgets.h"

namespace burraco {
namespace {

constexpr double ReturnTime = 0.18;

} // namespace

DraggedCard::DraggedCard(const TableScene& scene) : layer_(scene.drawn.stage->Add(ui::Style().Fill().PassThrough())) {}

void DraggedCard::Hold(ui::ElementPtr card, const QRectF& home, QPointF grab, const TableLayout& layout) {
    card_ = std::move(card);
    home_ = rect_ = home;
    // Measured from the card's top left corner at its home size, so `Follow` has to scale it.
    grab_ = grab - home.topLeft();
    angle_ = card_->GetStyle().rotation;
    // Were it to take pointers, the card would cover every place that it is held over.
    for (const auto& part : card_->FindAll()) part->Restyle().PassThrough();

    caption_ = TableWidgets::Text(layer_, "", 34, true);
    TableWidgets::GlassPanel(caption_, true);
    caption_->Restyle()
        .At(layout.ActionSlot(0.05, 0.9))
        .PaddingX(20)
        .Background(TableHud::Glass.WithAlpha(0.95))
        .TextColor(FormWidgets::IvoryPale);
}

void DraggedCard::Follow(QPointF point, double width, double angle) {
    const double scale = width / home_.width();
    angle_ = angle;
    Place({point - grab_ * scale, home_.size() * scale});
}

// Lines up the pivot of an element of `size` with the pivot of the present rectangle. The scale
// comes from the widths alone, so `size` should have the card's proportions.
TableCardPose DraggedCard::PoseFor(QSizeF size) const {
    return {rect_.topLeft() + PivotOf(rect_.size()) - PivotOf(size), rect_.width() / size.width(), angle_};
}

void DraggedCard::Place(const QRectF& rect) {
    rect_ = rect;
    ApplyCardPose(*card_, PoseFor(home_.size()));
}

void DraggedCard::SayRelease(std::span<const GameAction> moves, const ObservationDto& o) const {
    Say(moves.size() == 1 ? TableLocale::T("Rilascia: ", "Release: ") + ActionLabels::Describe(moves.front(), o.melds)
                          : TableLocale::T("Rilascia per scegliere la mossa", "Release to choose the move"));
}

// Takes the card by value, so the coroutine keeps its own pointers and the flight does not depend
// on the caller's object. With reduced motion the loop is skipped and the layer goes at once.
Routine DraggedCard::Return(DraggedCard dragged, bool reducedMotion) {
    const QRectF from = dragged.rect_;
    for (double elapsed = 0; !reducedMotion && elapsed < ReturnTime; elapsed += FrameLoop::Current().GameStep()) {
        dragged.Place(Lerp(from, dragged.home_, SmoothStep(elapsed / ReturnTime)));
        co_await NextFrame{};
    }
    dragged.Remove();
}

} // namespace burraco
