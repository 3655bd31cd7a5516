#pragma once

#include "App/SystemBack.h"
#include "App/TableContext.h"

namespace burraco {

/// Decides what back does: end a gesture, step back or close a page, or on the second press leave the app. It also
/// draws the system's predictive gesture, in which the page shrinks and follows the finger.
class BackNavigation {
public:
    /// `cancelGesture` ends the card drag, pile drag or hand swipe that is under way.
    BackNavigation(TableContext& table, ui::Action cancelGesture);

    /// Several sources may report one press; within two frames only the first acts.
    void OnBack(std::string_view source);
    /// Slides the open page away, during which nothing takes input, and then runs `then`.
    void LeavePage(ui::Action then);
    /// Puts back what was left in its swiped pose when the app went to the background.
    void RestoreLeftBehind();

private:
    /// An element that the predictive gesture has pulled out of its place.
    struct Swipe {
        ui::ElementPtr element;
        bool wasClipping = false;
        /// The gesture uncovered the table behind a page.
        bool revealedTable = false;
        double direction = 1;
        /// How far it is pulled, from 0 to 1.
        double drawn = 0;
    };

    /// False if the swiped element, should there be one, must spring back.
    bool GoBack(const std::optional<Swipe>& swiped);
    void SlideAway(const std::optional<Swipe>& swiped, ui::Action then);
    void Leave(const std::optional<Swipe>& swiped);
    bool LeaveArmed() const;

    ui::ElementPtr BackTarget() const;
    void BackStarted(int edge);
    void BackProgressed(double progress);
    void SwipePose(const Swipe& swipe, double drawn) const;
    static void ResetSwipe(const Swipe& swipe);
    void Settle(std::optional<Swipe> swipe);
    void FinishSettling();

    TableContext& table_;
    ui::Action cancelGesture_;
    std::optional<std::int64_t> backFrame_;
    std::optional<double> backArmedAt_;
    std::optional<Swipe> swipe_, settling_, leftBehind_;
    ui::Timer settleTimer_, pageLeaving_;
    SystemBack systemBack_;
};

} // namespace burraco
