/*
 * Shows a swipeable row of cards and keeps it in step with one position value held by the pager.
 * Pointer events are turned into item units and passed to the pager; every change then ends in
 * RenderCards, which creates, drops and places card elements around that position. When a touch
 * ends or an arrow is pressed, Settle runs a frame timer until the position rests on the chosen
 * index. The card at that index is drawn with the shared paper texture, the others with plain card
 * art.
 */
#include "Table/InspectorCarousel.h"

#include "CardArt/PaperCardRenderer.h"
#include "CardArt/TableArt.h"
#include "Locale/CardLabel.h"
#include "Platform/FrameLoop.h"
#include "Widgets/TableWidgets.h"

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

using namespace ui;
using TableLocale::T;

// Less than one card width, so neighbours tuck under the front card. ItemsAt and PlaceCard both
// use it, which keeps a dragged card moving at the finger's speed.
constexpr double SpacingInCards = 0.9;
/// A tap further than this from the middle, in card widths, steps to that side.
constexpr double TapSide = 0.3;
constexpr int CardsEitherSide = 2;
constexpr int MostSegments = 7;

double Now() {
    return FrameLoop::Current().Now();
}

} // namespace

// The card takes the largest size that fits both limits: with a 400 by 500 viewport and an aspect
// of 1.5, the width is min(264, 303) = 264. The pager reads `content_`, not the moved-from
// parameter, so `content_` must stay declared before `pager_`.
InspectorCarousel::InspectorCarousel(TableArt& art, PaperCardRenderer& paper, Content content,
                                     const InspectorControls& controls, QSizeF viewport, double controlsTop)
    : art_(art),
      paper_(paper),
      content_(std::move(content)),
      controls_(controls),
      viewport_(viewport),
      card_(QSizeF(1, CardAspect) * std::min(0.66 * viewport.width(), 0.91 * viewport.height() / CardAspect)),
      controlsTop_(controlsTop),
      pager_(static_cast<int>(content_.cards.size()), content_.index) {}

// The controls are built before the first render because RenderCards writes to the labels, arrows
// and indicator.
void InspectorCarousel::RegisterCallbacks() {
    Listen(EventType::PointerDown, Route::Capture, &InspectorCarousel::Down);
    Listen(EventType::PointerMove, Route::Capture, &InspectorCarousel::Move);
    Listen(EventType::PointerUp, Route::Capture, &InspectorCarousel::Up);
    Listen(EventType::PointerCancel, Route::Bubble, &InspectorCarousel::Cancel);
    Listen(EventType::CaptureLost, Route::Bubble, &InspectorCarousel::Cancel);
    BuildControls();
    RenderCards();
}

void InspectorCarousel::BuildControls() {
    const double u = controls_.u, top = controlsTop_;
    cardName_ = controls_.Text(controls_.Line(16, top - 44 * u, 35), "", 19, true);
    previous_ = controls_.Arrow(20, top, false, T("Precedente", "Previous"), [this] { Choose(Index() - 1); });
    next_ = controls_.Arrow(20, top, true, T("Successivo", "Next"), [this] { Choose(Index() + 1); });
    position_ = controls_.Text(controls_.Line(80, top, 25), "", 15);
    indicator_ =
        TableWidgets::At(controls_.panel, 0.31 * controls_.width, top + 30 * u, 0.38 * controls_.width, 13 * u);
    if (pager_.Count() == 0) TableWidgets::Text(Target(), content_.whenEmpty, 20 * u)->Restyle().Fill();
    // With fewer than two cards there is no draw callback, so PaintIndicator never divides by zero
    // segments.
    if (pager_.Count() < 2) return;
    indicator_->OnDraw([this](Canvas& canvas) { PaintIndicator(canvas); });
    controls_
        .Text(controls_.Line(20, top + 54 * u, 16), T("Sfoglia con il dito o usa le frecce", "Swipe or use the arrows"),
              11)
        ->Restyle()
        .Opacity(0.65);
}

// Held touches are ended first, so that a finger still down cannot go on dragging away from the
// new choice.
void InspectorCarousel::Choose(int index) {
    CancelInputs();
    pager_.Choose(index);
    Settle();
}

// Iterates over a copy, because EndTouch erases from `touches_`.
void InspectorCarousel::CancelInputs() {
    for (const int pointer : std::set(touches_)) EndTouch(pointer, true, 0);
}

double InspectorCarousel::ItemsAt(const Event& event) const {
    return Target()->ToLocal(event.position).x() / (SpacingInCards * card_.width());
}

// Accepts the primary button and pointers not yet tracked. A second finger ends the swipe and sets
// `blocked_`, so that lifting one of the two does not let a new touch start a gesture while the
// other is still down.
void InspectorCarousel::Down(Event& event) {
    if (event.button != 0 || !touches_.insert(event.pointer).second) return;
    event.Stop();
    Target()->CapturePointer(event.pointer);
    Target()->Focus();
    if (touches_.size() > 1) {
        blocked_ = true;
        pager_.InterruptForAdditionalPointer(event.pointer);
        paper_.Release();
        Settle();
    } else if (!blocked_) {
        pager_.Begin(event.pointer, ItemsAt(event), Now());
    }
}

void InspectorCarousel::Move(Event& event) {
    if (!touches_.contains(event.pointer)) return;
    event.Stop();
    if (!pager_.Move(event.pointer, ItemsAt(event), Now())) return;
    // The paper gets the offset from the settled index with its sign turned, at most one item
    // either way: position 2.3 at index 2 gives -0.3.
    paper_.Drag(-std::clamp(pager_.Position() - Index(), -1.0, 1.0), 0);
    RenderCards();
}

void InspectorCarousel::Up(Event& event) {
    if (!touches_.contains(event.pointer)) return;
    event.Stop();
    // Distance from the middle in card widths. In a viewport 1000 wide with a card of 400, a tap
    // at 650 gives 0.375 and steps forward, while one at 600 gives 0.25 and steps nowhere.
    const double side = (Target()->ToLocal(event.position).x() - viewport_.width() / 2) / card_.width();
    EndTouch(event.pointer, blocked_, (side > TapSide) - (side < -TapSide));
}

void InspectorCarousel::Cancel(Event& event) {
    if (touches_.contains(event.pointer)) EndTouch(event.pointer, true, 0);
}

// The pointer is erased before its capture is released, so a capture-lost event that follows finds
// it untracked and Cancel ignores it. `blocked_` clears only with the last touch.
void InspectorCarousel::EndTouch(int pointer, bool cancel, int tapStep) {
    touches_.erase(pointer);
    blocked_ = blocked_ && !touches_.empty();
    pager_.End(pointer, Now(), cancel, tapStep);
    Target()->ReleasePointer(pointer);
    paper_.Release();
    Settle();
}

// Stops the previous timer before starting another, so at most one drives the pager.
void InspectorCarousel::Settle() {
    if (!Target()->Attached()) return;
    pager_.Step(0, content_.reducedMotion);
    RenderCards();
    settling_.Stop();
    settling_ = Target()->Every(0, [this] {
        pager_.Step(FrameLoop::Current().RealStep(), content_.reducedMotion);
        RenderCards();
        // The comparison is exact: the timer runs until Step lands on the index itself, or until a
        // new gesture takes over the position.
        if (pager_.Pointer() || pager_.Position() == Index()) settling_.Stop();
    });
}

void InspectorCarousel::RenderCards() {
    const int count = pager_.Count(), index = Index();
    const double position = pager_.Position();
    // At position 3.4 the window is items 1 to 5; at 0 it is 0 to 4. With no cards `last` is -1
    // and the loop below does nothing.
    const int first = std::max(0, static_cast<int>(std::floor(position)) - CardsEitherSide);
    const int last = std::min(count - 1, first + 2 * CardsEitherSide);
    // True on the first render too, as `boundIndex_` is still empty. Both the old and the new
    // front card are dropped, since each must be remade with the other kind of texture.
    const bool rebinds = count > 0 && boundIndex_ != index;
    std::erase_if(slots_, [&](const auto& slot) {
        const auto& [at, card] = slot;
        const bool stale = at < first || at > last || (rebinds && (at == index || at == boundIndex_));
        if (stale) card->Remove();
        return stale;
    });
    // Must come before MakeCard, which attaches the front card to the paper.
    if (rebinds) {
        paper_.Bind(content_.cards[index], art_.Card(content_.cards[index]), false);
        boundIndex_ = index;
    }
    for (int at = first; at <= last; ++at) {
        auto& card = slots_[at];
        if (!card) card = MakeCard(at);
        PlaceCard(*card, at - position);
    }
    // The card nearest the middle goes on top, which in mid-swipe may not be the one at Index().
    if (const auto front = slots_.find(static_cast<int>(std::nearbyint(position))); front != slots_.end()) {
        front->second->BringToFront();
    }

    cardName_->SetText(count > 0 ? CardLabel::Spoken(content_.cards[index]) : QString());
    // Called even when there are no cards, so the callback must accept the index of an empty list.
    position_->SetText(content_.position(index));
    InspectorControls::On(previous_, index > 0);
    InspectorControls::On(next_, index < count - 1);
    indicator_->Repaint();
}

ElementPtr InspectorCarousel::MakeCard(int index) {
    const int id = content_.cards[index];
    const bool front = index == Index();
    auto card = TableWidgets::Card(Target(), front ? paper_.Texture() : art_.Card(id), {QPointF(), card_});
    card->SetTooltip(CardLabel::Spoken(id));
    if (front) paper_.Attach(card, id, art_.Card(id), 0);
    return card;
}

// The effects grow with distance up to a cap. One item away a card is 8 units lower, at scale
// 0.88, turned 3 degrees and at opacity 0.62; two away the drop, scale and opacity have reached
// their limits of 12, 0.83 and 0.42.
void InspectorCarousel::PlaceCard(Element& card, double distance) const {
    const double away = std::abs(distance), u = controls_.u;
    card.Restyle()
        .Origin(Percent(50), Percent(50))
        .Translate((viewport_.width() - card_.width()) / 2 + distance * SpacingInCards * card_.width(),
                   (viewport_.height() - card_.height()) / 2 + std::min(12 * u, 8 * u * away))
        .Scale(1 - std::min(0.17, 0.12 * away))
        .Rotate(std::clamp(3 * distance, -9.0, 9.0))
        .Opacity(1 - std::min(0.58, 0.38 * away));
}

void InspectorCarousel::PaintIndicator(Canvas& canvas) const {
    const int segments = std::min(MostSegments, pager_.Count());
    // Keeps the current item in the middle of the segments except near the ends. With 20 cards,
    // index 10 starts the window at 7 and lights the fourth segment; index 19 starts it at 13 and
    // lights the last.
    const int first = std::clamp(Index() - segments / 2, 0, pager_.Count() - segments);
    const double width = canvas.Rect().width() / segments, y = 6 * controls_.u;
    for (int i = 0; i < segments; ++i) {
        canvas.Stroke(ui::Path::Through({{(i + 0.15) * width, y}, {(i + 0.85) * width, y}}),
                      TableWidgets::Gold.WithAlpha(first + i == Index() ? 1 : 0.22), 2 * controls_.u);
    }
}

} // namespace burraco
