/*
 * Carries five pose values, each on its own damped spring, towards a goal made from the selection,
 * the hold and the lean. Drag and Release only record what is wanted; Step does the moving. It
 * spends what is left of the lean time on the leaning goal and the rest of the step on the upright
 * one. AtRest compares pose and speed with the same visibility thresholds, so a caller can tell
 * when to stop stepping.
 */
#include "CardArt/PaperDynamics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace burraco {
namespace {

constexpr double Omega = 18, Damping = 0.7;
constexpr double Decay = Damping * Omega;
/// Omega * sqrt(1 - Damping^2)
constexpr double Ringing = 12.854571;
// A longer step is cut to this many seconds.
constexpr double MaxGap = 0.5;

constexpr double LeanBend = 0.24, LeanTilt = 6;
constexpr double SelectedBend = 0.05, SelectedPitch = 3, SelectedLift = 0.002;
constexpr double HeldLift = 0.0035;

struct Channel {
    double PaperPose::*value;
    double low, high;
    // The largest difference in this value that still counts as none.
    double leastVisible;
};

constexpr std::array<Channel, 5> Channels = {{{&PaperPose::bendX, -0.32, 0.32, 1e-4},
                                              {&PaperPose::bendY, -0.32, 0.32, 1e-4},
                                              {&PaperPose::tiltX, -8, 8, 0.01},
                                              {&PaperPose::tiltY, -8, 8, 0.01},
                                              {&PaperPose::lift, 0, PaperDynamics::MaxLift, 1e-6}}};

} // namespace

bool PaperPose::DiffersFrom(const PaperPose& other) const {
    return std::ranges::any_of(Channels, [&](const Channel& channel) {
        return std::abs(this->*channel.value - other.*channel.value) > channel.leastVisible;
    });
}

bool PaperDynamics::AtRest() const {
    const bool slow = std::ranges::all_of(Channels, [&](const Channel& channel) {
        // A spring at its goal with speed v swings out by less than v / Omega, so a slower one
        // cannot make a visible move. For a tilt the limit is 0.18 degrees per second.
        return std::abs(rate_.*channel.value) <= Omega * channel.leastVisible;
    });
    // The goal without a lean still includes the lift of a held card, so a card held still can be
    // at rest too.
    return slow && !fresh_ && sinceDrag_ >= Hold && !pose_.DiffersFrom(Goal({}));
}

void PaperDynamics::Drag(double velocityX, double velocityY) {
    if (!std::isfinite(velocityX) || !std::isfinite(velocityY)) return;
    held_ = fresh_ = true;
    // Keeps the direction and squeezes the length below 1, with no division by zero. A velocity of
    // (3, 4) has length 5 and gives (0.5, 0.67).
    lean_ = QPointF(velocityX, velocityY) / (std::hypot(velocityX, velocityY) + 1);
}

void PaperDynamics::Release() {
    held_ = fresh_ = false;
    lean_ = {};
    // Uses up the lean time, so the next step heads straight for the upright goal.
    sinceDrag_ = Hold;
}

void PaperDynamics::Step(double seconds, bool reducedMotion) {
    if (!std::isfinite(seconds) || seconds < 0) return;
    seconds = std::min(seconds, MaxGap);
    // The step after a drag leans for its whole length. Later ones share the 0.1 s that follow:
    // with steps of 0.06 s, the first leans throughout, and the second leans for 0.04 s and
    // straightens for 0.02 s.
    const double leaning = fresh_ ? seconds : std::min(seconds, Hold - sinceDrag_);
    if (reducedMotion) {
        pose_ = Goal({});
        // Without this, an old speed would set the card moving once reduced motion is turned off.
        rate_ = {};
    } else {
        if (leaning > 0) Advance(Goal(lean_), leaning);
        if (seconds > leaning) Advance(Goal({}), seconds - leaning);
    }
    sinceDrag_ = fresh_ ? 0 : std::min(Hold, sinceDrag_ + seconds);
    fresh_ = false;
}

PaperPose PaperDynamics::Goal(QPointF lean) const {
    const double selected = selected_ ? 1 : 0;
    PaperPose goal{.bendX = LeanBend * std::abs(lean.y()) + SelectedBend * selected,
                   .bendY = LeanBend * std::abs(lean.x()),
                   .tiltX = SelectedPitch * selected - LeanTilt * lean.y(),
                   .tiltY = -LeanTilt * lean.x(),
                   .lift = held_ ? HeldLift : SelectedLift * selected};
    // Selection and lean can add up past a limit. A selected card with a lean of -0.9 in y would
    // tilt 3 + 5.4 = 8.4 degrees and is held at 8.
    for (const Channel& channel : Channels)
        goal.*channel.value = std::clamp(goal.*channel.value, channel.low, channel.high);
    return goal;
}

void PaperDynamics::Advance(const PaperPose& goal, double seconds) {
    const double envelope = std::exp(-Decay * seconds);
    const double cosine = std::cos(Ringing * seconds), sine = std::sin(Ringing * seconds) / Ringing;
    for (const Channel& channel : Channels) {
        double& pose = pose_.*channel.value;
        double& rate = rate_.*channel.value;
        // Taken before the pose is overwritten, because the new speed below also depends on the
        // old offset.
        const double offset = pose - goal.*channel.value;
        const double free = goal.*channel.value + envelope * (cosine * offset + sine * (Decay * offset + rate));
        pose = std::clamp(free, channel.low, channel.high);
        // A value stopped at its limit loses its speed, so it does not go on pushing against it.
        // Otherwise this is the exact derivative of the motion above, still using the old rate.
        rate = pose == free ? envelope * (cosine * rate - sine * (Omega * Omega * offset + Decay * rate)) : 0;
    }
}

} // namespace burraco
