/*
 * Lays out melds in two team columns on a board that can be panned and zoomed, and reports the
 * index of a tapped one. The board is built once in its own units; after that, gestures and
 * buttons change only `map_`, and ApplyMap copies its scale and offset to the board element.
 * Fingers are tracked in viewport coordinates and converted to board coordinates when a tap is
 * matched against the stored boxes. Each change to `map_` needs an ApplyMap after it to become
 * visible.
 */
#include "Table/InspectorMap.h"

#include "CardArt/TableArt.h"
#include "GameCore/Seats.h"
#include "Locale/PublicMeldLabel.h"
#include "Table/Geometry.h"
#include "Table/HandFan.h"
#include "Table/TableTexts.h"
#include "Widgets/TableWidgets.h"

#include <algorithm>

namespace burraco {
namespace {

using namespace ui;
using TableLocale::T;

// The board is laid out in units of its own, which grow and shrink with it.
constexpr double BoardWidth = 900, ColumnWidth = 420;
// The columns end at 435 and 885, leaving 15 at each side of the board and 30 between them.
constexpr double ColumnX[TeamCount] = {15, 465};
constexpr int LeastRows = 3;
// Both are multiplied by the controls' unit and compared in the viewport, so zooming does not
// change how far a finger must travel.
constexpr double TapTravel = 6, LeastPinch = 8;

Style& BoardText(const ElementPtr& parent, const QRectF& rect, const QString& text, double size, bool heading) {
    return TableWidgets::Text(parent, text, size, heading)
        ->Restyle()
        .At(rect)
        .ShrinkText()
        .TextAlign(heading ? Anchor::MiddleLeft : Anchor::MiddleCenter);
}

int CountOf(const std::vector<MeldDto>& melds, int team) {
    return static_cast<int>(std::ranges::count(melds, team, &MeldDto::team));
}

} // namespace

// The board gets the viewport's proportions at a width of 900: a viewport of 450 by 300 gives 900
// by 600. `map_` is built from `content_`, which must therefore stay declared before it.
InspectorMap::InspectorMap(TableArt& art, std::vector<MeldDto> melds, const InspectorControls& controls,
                           QSizeF viewport, double controlsTop, std::function<void(int)> open)
    : art_(art),
      melds_(std::move(melds)),
      controls_(controls),
      viewport_(viewport),
      content_(viewport * BoardWidth / viewport.width()),
      controlsTop_(controlsTop),
      open_(std::move(open)),
      map_(viewport_, content_) {}

void InspectorMap::RegisterCallbacks() {
    Listen(EventType::PointerDown, Route::Capture, &InspectorMap::Down);
    Listen(EventType::PointerMove, Route::Capture, &InspectorMap::Move);
    Listen(EventType::PointerUp, Route::Capture, &InspectorMap::Up);
    Listen(EventType::PointerCancel, Route::Bubble, &InspectorMap::Cancel);
    Listen(EventType::CaptureLost, Route::Bubble, &InspectorMap::Cancel);

    // The origin at the top-left corner is what makes the translate and scale in ApplyMap agree
    // with ToContent; any other origin would shift taps away from the melds.
    board_ = Target()->Add(Style().At({QPointF(), content_}).PassThrough().Origin(0, 0));
    if (melds_.empty()) {
        TableWidgets::Text(Target(), T("Il tavolo è ancora libero", "No melds on the table yet"), 18 * controls_.u)
            ->Restyle()
            .Fill();
    } else {
        // Both teams share the row height of the fuller column. With a height of 600 and 4 melds
        // against 2, rows are 525 / 4 = 131.25 high; with 3 or fewer they are 175.
        const int rows = std::max({LeastRows, CountOf(melds_, 0), CountOf(melds_, 1)});
        for (int team = 0; team < TeamCount; ++team) BuildTeam(team, (content_.height() - 75) / rows);
    }
    BuildControls();
    ApplyMap();
}

void InspectorMap::BuildTeam(int team, double rowHeight) {
    const double x = ColumnX[team];
    BoardText(board_, {x + 8, 8, 410, 44},
              TableTexts::TeamTitle(team) + " · " + TableTexts::Melds(CountOf(melds_, team)), 30, true);
    int row = 0;
    // `index` counts through all melds and is what a tap reports, while `row` counts only this
    // team's.
    for (int index = 0; index < std::ssize(melds_); ++index) {
        if (melds_[index].team == team) BuildMeld(index, {x, 70 + row++ * rowHeight, ColumnWidth, rowHeight - 10});
    }
    if (row == 0) BoardText(board_, {x + 8, 90, 404, 50}, T("Nessun gioco", "No melds"), 24, false).Opacity(0.7);
}

void InspectorMap::BuildMeld(int index, const QRectF& box) {
    const MeldDto& meld = melds_[index];
    // Stored in board coordinates, as Up converts the release point to them.
    targets_.emplace_back(box, index);
    const auto holder = TableWidgets::At(board_, box);
    BoardText(holder, {8, 0, 330, 34}, PublicMeldLabel::Kind(meld), 23, true);
    BoardText(holder, {340, 0, 72, 34}, QString("%1 ›").arg(meld.cards.size()), 22, false);
    // Rows get thin when there are many: 9 on a board 600 high leave 0.3 for the fan, which is
    // raised to 1 to keep the rectangle's height positive.
    for (const auto& pose : PublicMeldFan(meld.cards, {0, 42, ColumnWidth, std::max(1.0, box.height() - 48)})) {
        TableWidgets::Card(holder, art_.Card(pose.id), pose.rect, {.angle = pose.angle});
    }
}

void InspectorMap::BuildControls() {
    // Zooms about the middle of the viewport. `factor` is captured by value because the returned
    // action outlives this call.
    const auto zoomBy = [this](double factor) {
        return [this, factor] {
            map_.Zoom(factor, QRectF({}, viewport_).center());
            ApplyMap();
        };
    };
    controls_.Disc(24, controlsTop_, false, "minus", T("Riduci il tavolo", "Zoom out"), zoomBy(0.75));
    controls_.Disc(24, controlsTop_, true, "plus", T("Ingrandisci il tavolo", "Zoom in"), zoomBy(1.35));
    const auto centre = [this] {
        map_.Reset();
        ApplyMap();
    };
    controls_.Pill(controls_.panel, T("Centra", "Center"), "center", 44, centre)
        ->Restyle()
        .At(controls_.Line(88, controlsTop_ + 3 * controls_.u, 44));
}

void InspectorMap::ApplyMap() const {
    board_->Restyle().Translate(map_.TopLeft().x(), map_.TopLeft().y()).Scale(map_.Scale());
}

// Forget erases the entry it is given, which is what ends the loop.
void InspectorMap::CancelInputs() {
    while (!fingers_.empty()) Forget(fingers_.begin()->first);
}

// A third finger is ignored. A second one clears `tapStart_`, so a pinch can never end as a tap.
void InspectorMap::Down(Event& event) {
    const QPointF point = Target()->ToLocal(event.position);
    if (event.button != 0 || fingers_.size() == 2 || !fingers_.emplace(event.pointer, point).second) return;
    event.Stop();
    tapStart_ = fingers_.size() == 1 ? std::optional(point) : std::nullopt;
    Target()->CapturePointer(event.pointer);
    Target()->Focus();
}

void InspectorMap::Move(Event& event) {
    const auto finger = fingers_.find(event.pointer);
    if (finger == fingers_.end()) return;
    event.Stop();
    const QPointF point = Target()->ToLocal(event.position), before = std::exchange(finger->second, point);
    if (fingers_.size() == 2) {
        // The finger that did not move in this event.
        const QPointF other = (finger == fingers_.begin() ? std::next(finger) : fingers_.begin())->second;
        const double apart = Distance(before, other);
        // Zooms about the old midpoint, then pans by half the movement, because the midpoint moves
        // half as far as one finger. With fingers at 100 and 200, moving the first to 80 zooms by
        // 1.2 about 150 and pans by -10. Fingers closer than the least pinch only pan, as a tiny
        // divisor would make the zoom jump.
        if (apart > LeastPinch * controls_.u) map_.Zoom(Distance(point, other) / apart, (before + other) / 2);
        map_.Pan((point - before) / 2);
    } else {
        // Once past the limit the touch stays a drag even if it returns. Earlier travel is not
        // made up: at a limit of 6, moves to 4 and then 8 pan only by the last 4.
        if (tapStart_ && Distance(point, *tapStart_) > TapTravel * controls_.u) tapStart_.reset();
        if (!tapStart_) map_.Pan(point - before);
    }
    ApplyMap();
}

void InspectorMap::Up(Event& event) {
    if (!fingers_.contains(event.pointer)) return;
    event.Stop();
    // Read before Forget, which clears `tapStart_`. The callback comes last, when this pointer is
    // no longer tracked or captured.
    const bool tapped = tapStart_.has_value();
    Forget(event.pointer);
    const QPointF point = map_.ToContent(Target()->ToLocal(event.position));
    const auto target =
        std::ranges::find_if(targets_, [point](const auto& entry) { return Holds(entry.first, point); });
    if (tapped && target != targets_.end()) open_(target->second);
}

void InspectorMap::Cancel(Event& event) {
    if (fingers_.contains(event.pointer)) Forget(event.pointer);
}

// Erases before releasing, so a capture-lost event that follows is ignored by Cancel. With
// `tapStart_` cleared, a finger left over from a pinch pans at once and cannot tap.
void InspectorMap::Forget(int pointer) {
    fingers_.erase(pointer);
    tapStart_.reset();
    Target()->ReleasePointer(pointer);
}

} // namespace burraco
