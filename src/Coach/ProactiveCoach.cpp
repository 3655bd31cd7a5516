/*
 * Tracks when the person last acted and offers help once the wait has passed: Observe and Interact
 * move the start of the wait, and TryOffer checks it against the caller's clock.
 */
#include "Coach/ProactiveCoach.h"

namespace burraco {

void ProactiveCoach::SetEnabled(bool enabled, double time) {
    enabled_ = enabled;
    Interact(time);
}

void ProactiveCoach::Observe(int turn, Phase phase, bool human, double time) {
    // While it is not the person's turn each call restarts the wait, even for an unchanged moment.
    if (human && moment_ == std::pair(turn, phase)) return;
    moment_ = {turn, phase};
    alreadyOffered_ = false;
    Interact(time);
}

void ProactiveCoach::Interact(double time) {
    lastInteraction_ = time;
    offered_ = false;
}

void ProactiveCoach::Dismiss(double time) {
    Interact(time);
    alreadyOffered_ = true;
}

bool ProactiveCoach::TryOffer(double time, bool human, bool busy, bool panelOpen) {
    const auto due = DueAt();
    if (!due || time < *due || !human || busy || panelOpen) return false;
    offered_ = alreadyOffered_ = true;
    return true;
}

std::optional<double> ProactiveCoach::DueAt() const {
    return enabled_ && !alreadyOffered_ ? std::optional(lastInteraction_ + IdleSeconds) : std::nullopt;
}

} // namespace burraco
