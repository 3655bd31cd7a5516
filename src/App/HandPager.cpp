/*
 * Slides, fades and deals the cards of the hand when its page changes. A swipe collects the shown
 * cards in `cards_`, moves them with the finger, and on release either turns the page or lets them
 * settle; an arrow goes straight to the turn. The turn sends the old cards out, renders the
 * neighbouring page and deals in its cards. The gesture flag marks cards that are away from rest,
 * and while `motion_` runs, further swiping and turning are ignored.
 */
#include "App/HandPager.h"

#include "Platform/FrameLoop.h"
#include "Table/Easing.h"

#include <algorithm>
#include <numbers>

namespace burraco {
namespace {

using Gesture = TableActivity::Gesture;

// A swipe turns the page when it goes this far or this fast, in screen widths.
constexpr double TurningTravel = 0.16, TurningSpeed = 0.9;
// Added tilt for a drag of one whole screen width; half a width gives 4.5.
constexpr double SwipeTiltPerWidth = 9;
constexpr double SwipeFade = 0.18;
// In seconds. Each card starts one stagger after the one before, so ten cards take 9 * 0.035 +
// 0.32 = 0.635 to deal.
constexpr double SettleTime = 0.26, LeaveTime = 0.15, DealTime = 0.32, DealStagger = 0.035;

double Step() {
    return FrameLoop::Current().RealStep();
}

} // namespace

// The tilt is added to the card's own angle in the fan, so a zero offset, zero tilt and full
// opacity put it back at rest.
void HandPager::SwipeCard::Pose(QPointF offset, double tilt, double opacity) const {
    view->Restyle().Translate(offset.x(), offset.y()).Rotate(angle + tilt).Opacity(opacity);
}

// The callbacks hold `this`, so the pager must outlive whatever keeps them.
HandSwipe HandPager::Swipe() {
    return {.allowed = [this] { return CanTurn(); },
            .begin = [this] { BeginHandSwipe(); },
            .move = [this](double dx) { MoveHandSwipe(dx); },
            .end = [this](double dx, double velocity) { EndHandSwipe(dx, velocity); },
            .cancel = [this] { CancelHandSwipe(); }};
}

bool HandPager::CanTurn() const {
    return table_.AcceptsInput() && !motion_.Running() && table_.Fan().pageCount > 1;
}

// A card without a view is left out, so the result can be shorter than the fan.
std::vector<HandPager::SwipeCard> HandPager::CollectSwipeCards() const {
    std::vector<SwipeCard> cards;
    for (const auto& pose : table_.Fan().cards) {
        if (const auto view = table_.scene.drawn.CardView(pose.id)) cards.push_back({view, pose.angle});
    }
    return cards;
}

void HandPager::ChangeHandPage(int direction) {
    if (!CanTurn()) return;
    if (table_.settings.ReducedMotion()) return ShowNeighbour(direction);
    // Fills `cards_` with offsets of zero, so the turn starts from rest just as it would start
    // from the end of a swipe.
    BeginHandSwipe();
    motion_.Start(TurnHandPage(direction));
}

void HandPager::BeginHandSwipe() {
    cards_ = CollectSwipeCards();
    table_.activity.gesture = Gesture::Hand;
}

void HandPager::MoveHandSwipe(double dx) {
    if (table_.activity.gesture != Gesture::Hand || motion_.Running()) return;
    // At least 1, so that a single card does not divide by zero.
    const double width = table_.Width(), last = std::max(1.0, static_cast<double>(cards_.size()) - 1);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // The cards on the side that the hand moves to run ahead, which spreads the fan.
        const double along = static_cast<double>(i) / last;
        // For a `dx` of -100 the first card moves by -114 and the last by -100. The offset is kept
        // because settling and leaving start from it.
        cards_[i].x = dx * (1 + 0.14 * (dx < 0 ? 1 - along : along));
        cards_[i].Pose({cards_[i].x, 0.05 * std::abs(dx)}, SwipeTiltPerWidth * dx / width,
                       1 - SwipeFade * Clamp01(1.2 * std::abs(dx) / width));
    }
}

void HandPager::EndHandSwipe(double dx, double velocity) {
    if (table_.activity.gesture != Gesture::Hand || motion_.Running()) return;
    table_.activity.IgnoreClicksFor(TableActivity::AfterSwipe);
    // A fling counts only in the direction of the drag, so flicking back does not turn the page.
    // On a width of 1000 the page turns beyond a travel of 160, or with a matching speed above
    // 900.
    const bool flung = std::abs(velocity) > TurningSpeed * table_.Width() && (velocity < 0) == (dx < 0);
    if (flung || std::abs(dx) > TurningTravel * table_.Width()) return motion_.Start(TurnHandPage(dx < 0 ? 1 : -1));
    table_.settings.ReducedMotion() ? CancelHandSwipe() : motion_.Start(SettleHand(dx));
}

// Covers a swipe, a settling hand and cards that are leaving. During the deal it does nothing,
// because `TurnHandPage` has reset the gesture by then. The cards are posed first, since `Abandon`
// forgets them.
void HandPager::CancelHandSwipe() {
    if (table_.activity.gesture != Gesture::Hand) return;
    for (const auto& card : cards_) card.Pose({}, 0, 1);
    Abandon();
    table_.activity.gesture = Gesture::None;
}

void HandPager::Abandon() {
    motion_.StopAll();
    cards_.clear();
}

void HandPager::ShowNeighbour(int direction) {
    const HandFan fan = table_.Fan();
    // Adding the page count keeps the sum from going negative: from page 0 of 3, direction -1
    // gives 2.
    table_.selected.ChangePage((fan.page + direction + fan.pageCount) % fan.pageCount);
    table_.host.Render();
}

Routine HandPager::SettleHand(double dx) {
    const double tilt = SwipeTiltPerWidth * dx / table_.Width();
    for (double elapsed = 0; elapsed < SettleTime; elapsed += Step()) {
        // The easing overshoots, so this dips below zero and the cards swing a little past their
        // rest. The clamp below keeps the opacity from rising above 1 meanwhile.
        const double left = 1 - EaseOutBack(elapsed / SettleTime);
        for (const auto& card : cards_) card.Pose({card.x * left, 0}, tilt * left, 1 - SwipeFade * Clamp01(left));
        co_await NextFrame{};
    }
    CancelHandSwipe();
}

Routine HandPager::TurnHandPage(int direction) {
    const double exit = -1.1 * direction * table_.Width();
    // Fading goes on from where the swipe left it. The swipe gives all cards the same opacity, so
    // the first stands for the rest, and an unset one counts as 1.
    const double opacity = cards_.empty() ? 1 : cards_.front().view->GetStyle().opacity.value_or(1);
    for (double elapsed = 0; elapsed < LeaveTime; elapsed += Step()) {
        const double gone = std::pow(elapsed / LeaveTime, 2);
        for (const auto& card : cards_)
            card.Pose({std::lerp(card.x, exit, gone), 0}, -12 * direction * gone, opacity * (1 - gone));
        co_await NextFrame{};
    }
    // The old cards must be forgotten before the new page is rendered. `motion_` still runs
    // through the deal, so `CanTurn` stays false until the new cards rest.
    table_.activity.gesture = Gesture::None;
    cards_.clear();
    ShowNeighbour(direction);
    const Routine deal = DealIn(direction);
    co_await deal;
}

Routine HandPager::DealIn(int direction) {
    // The card furthest from where they come from is dealt first.
    auto cards = CollectSwipeCards();
    if (direction < 0) std::ranges::reverse(cards);
    for (double elapsed = 0;; elapsed += Step()) {
        double progress = 1;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            progress = Clamp01((elapsed - DealStagger * static_cast<double>(i)) / DealTime);
            const double away = direction * (1 - EaseOutBack(progress));
            cards[i].Pose({0.8 * table_.Width() * away, -18 * std::sin(progress * std::numbers::pi)}, 11 * away,
                          Clamp01(2.5 * progress));
        }
        // After the inner loop this is the progress of the last card, which started latest, so 1
        // means that all have arrived and been posed at rest. With no cards it is still 1, and the
        // routine ends at once.
        if (progress == 1) co_return;
        co_await NextFrame{};
    }
}

} // namespace burraco
