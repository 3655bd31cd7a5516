/*
 * Decides what going back means at the moment: ending a drag, a step within a page, closing a page
 * or leaving the app. During a gesture BackStarted picks an element and BackProgressed poses it;
 * then the gesture is cancelled or OnBack acts. The pose passes from `swipe_` to `settling_` when
 * it springs back, or to `leftBehind_` when the app is left, and ResetSwipe clears it in both
 * cases. A page that closes slides on from its pose instead.
 */
#include "App/BackNavigation.h"

#include "App/AppServices.h"
#include "Locale/TableLocale.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Table/Easing.h"
#include "Table/TableEffects.h"
#include "Ui/Panel.h"
#include "Widgets/TableWidgets.h"

#include <utility>

namespace burraco {
namespace {

constexpr int SameBackFrames = 2;
constexpr double LeaveWindow = 2.2;
constexpr double SettleTime = 0.28;
constexpr double SlideTime = 0.22;
constexpr double LeftBehindTime = 1.5;

} // namespace

BackNavigation::BackNavigation(TableContext& table, ui::Action cancelGesture)
    : table_(table),
      cancelGesture_(std::move(cancelGesture)),
      systemBack_(table.services.device.android, {.started = [this](int edge) { BackStarted(edge); },
                                                  .progressed = [this](double progress) { BackProgressed(progress); },
                                                  .cancelled = [this] { Settle(std::exchange(swipe_, std::nullopt)); },
                                                  .invoked = [this] { OnBack("system"); }}) {}

void BackNavigation::OnBack(std::string_view source) {
    FinishSettling();
    // Emptied first, so the gesture is over whatever happens below.
    const auto swiped = std::exchange(swipe_, std::nullopt);
    const std::int64_t frame = FrameLoop::Current().FrameCount();
    // One press may be reported twice. After a back at frame 100, those at 101 and 102 only settle
    // the swipe, and 103 counts again.
    if (backFrame_ && frame - *backFrame_ <= SameBackFrames) return Settle(swiped);
    backFrame_ = frame;
    Log::Info("[TablePreview] back source={} modal={} cover={} swiped={}", source, Log::Flag(table_.pages.IsOpen()),
              Log::Flag(table_.coverPending), Log::Flag(swiped.has_value()));
    if (!GoBack(swiped)) Settle(swiped);
}

// True when the swiped element has been taken over by a slide or by leaving; on false the caller
// lets it spring back.
bool BackNavigation::GoBack(const std::optional<Swipe>& swiped) {
    if (pageLeaving_.Running()) return false;
    if (table_.activity.Dragging()) {
        cancelGesture_();
        return false;
    }
    if (const PageBehaviour page = table_.pages.Behaviour(); page.stepBack) {
        // A page whose `stepBack` returns false has no step left, and control falls through to
        // leaving the app.
        if (page.stepBack()) return false;
    } else if (table_.pages.IsOpen()) {
        // A swipe of some other element must not set the direction of this page's slide.
        const bool pageSwiped = swiped && swiped->element == table_.pages.Overlay();
        SlideAway(pageSwiped ? swiped : std::nullopt, page.dismiss ? page.dismiss : table_.ClosePanel());
        return pageSwiped;
    } else if (table_.activity.busy) {
        return false;
    } else if (!LeaveArmed() && !(swiped && swiped->element == table_.scene.drawn.sceneRoot)) {
        // The scene root can be swiped only while leaving is armed, so such a swipe still leaves
        // if it ends after the window has closed.
        backArmedAt_ = FrameLoop::Current().Now();
        TableEffects::Toast(table_.scene.root, table_.scene.layout,
                            TableLocale::T("Premi di nuovo Indietro per uscire", "Press Back again to leave"));
        return false;
    }
    Leave(swiped);
    return true;
}

// Armed at 10.0, a second press at 12.1 leaves, while one at 12.3 only shows the hint again.
bool BackNavigation::LeaveArmed() const {
    return backArmedAt_ && FrameLoop::Current().Now() - *backArmedAt_ < LeaveWindow;
}

void BackNavigation::LeavePage(ui::Action then) {
    SlideAway(std::nullopt, std::move(then));
}

void BackNavigation::SlideAway(const std::optional<Swipe>& swiped, ui::Action then) {
    const auto page = table_.pages.Overlay();
    if (!page || table_.settings.ReducedMotion()) return then();
    if (!table_.activity.recovering) table_.scene.SetTableVisibility(true);

    // Neither the leaving page nor the table that it uncovers may be pressed meanwhile.
    const auto shield = table_.PageParent()->Add(ui::Style().Fill());
    // Tied to the page's removal, so the shield cannot outlast the page.
    page->On(ui::EventType::Detach, [shield] { shield->Remove(); });
    page->GetPanel()->Pointers().CancelAll();
    page->GetPanel()->Focus().MoveTo(nullptr);

    // Goes on in the direction of the swipe: at a width of 1000 the page travels 450, or -450 from
    // edge 1.
    const double travel = (swiped ? swiped->direction : 1) * 0.45 * table_.Width();
    // Starting from the current offset and scale avoids a jump after a swipe. A page at scale 0.9
    // shrinks on to 0.846, while an unswiped one keeps its size.
    const auto slide = [page, travel, from = page->GetStyle().translation.x(),
                        scale = page->GetStyle().scale.x()](double t) {
        const double eased = t * t * t;
        page->Restyle()
            .Translate(from + eased * travel, 0)
            .Opacity(1 - eased)
            .Scale(scale < 1 ? scale * (1 - 0.06 * eased) : 1);
    };
    // While this runs, GoBack and BackTarget refuse, so a page is not closed twice.
    pageLeaving_ = page->Animate(SlideTime, slide, std::move(then));
}

void BackNavigation::Leave(const std::optional<Swipe>& swiped) {
    table_.services.leaveApp();
    if (!swiped) return;
    // An earlier swipe must be reset before it is overwritten, or its saved clipping would be
    // lost.
    RestoreLeftBehind();
    leftBehind_ = swiped;
    swiped->element->After(LeftBehindTime, [this] { RestoreLeftBehind(); });
}

void BackNavigation::RestoreLeftBehind() {
    if (const auto swipe = std::exchange(leftBehind_, std::nullopt)) ResetSwipe(*swipe);
}

// Null means that the gesture moves nothing; OnBack still acts when it ends.
ui::ElementPtr BackNavigation::BackTarget() const {
    if (table_.settings.ReducedMotion() || pageLeaving_.Running() || table_.activity.Dragging()) return nullptr;
    if (const auto& swipeable = table_.pages.Behaviour().swipeable; swipeable && !swipeable()) return nullptr;
    if (table_.pages.IsOpen() || table_.activity.busy) return table_.pages.Overlay();
    return LeaveArmed() ? table_.scene.drawn.sceneRoot : nullptr;
}

void BackNavigation::BackStarted(int edge) {
    // Earlier poses must end before the clipping is read below, or the clipping set for a swipe
    // would be saved as the element's own.
    RestoreLeftBehind();
    Settle(std::exchange(swipe_, std::nullopt));
    FinishSettling();
    const auto target = BackTarget();
    if (!target) return;
    // The table is uncovered only if the page would close as a whole, and the flag tells
    // FinishSettling to hide it again.
    const bool reveals = table_.pages.IsOpen() && !table_.pages.Behaviour().stepBack && !table_.scene.TableVisible();
    swipe_ = Swipe{target, target->GetStyle().clip, reveals, edge == 1 ? -1.0 : 1.0};
    target->Restyle().Clip();
    if (reveals) table_.scene.SetTableVisibility(true);
}

void BackNavigation::BackProgressed(double progress) {
    if (!swipe_) return;
    swipe_->drawn = EaseOutQuad(progress);
    SwipePose(*swipe_, swipe_->drawn);
}

void BackNavigation::SwipePose(const Swipe& swipe, double drawn) const {
    // Corners and border are complete at half the way: `drawn` 0.5 gives radius 64 and width 3,
    // but scale 0.95. The clamp also holds them at zero when springing back overshoots below zero.
    const double frame = Clamp01(2 * drawn);
    swipe.element->Restyle()
        .Scale(1 - 0.1 * drawn)
        .Translate(drawn * swipe.direction * 0.03 * table_.Width(), 0)
        .Radius(64 * frame)
        .Border(TableWidgets::Gold.WithAlpha(0.9 * frame), 3 * frame);
}

void BackNavigation::ResetSwipe(const Swipe& swipe) {
    swipe.element->Restyle().Scale(1).Translate(0, 0).Radius(0).BorderWidth(0).Clip(swipe.wasClipping);
}

void BackNavigation::Settle(std::optional<Swipe> swipe) {
    if (!swipe) return;
    FinishSettling();
    // The animation reads `settling_` at each step, so it must stay filled until the timer stops.
    settling_ = swipe;
    settleTimer_ = swipe->element->Animate(
        SettleTime, [this](double t) { SwipePose(*settling_, settling_->drawn * (1 - EaseOutBack(t))); },
        [this] { FinishSettling(); });
}

void BackNavigation::FinishSettling() {
    // Taking the value out makes a second call do nothing, whether it comes from the animation's
    // end or from a new gesture.
    const auto swipe = std::exchange(settling_, std::nullopt);
    if (!swipe) return;
    settleTimer_.Stop();
    ResetSwipe(*swipe);
    // If the page has closed meanwhile, the table is what the player sees and must stay visible.
    if (swipe->revealedTable && swipe->element == table_.pages.Overlay()) table_.scene.SetTableVisibility(false);
}

} // namespace burraco
