/*
 * Decides from times and stage flags when an actor's take may start and when it must be cut. `Due`
 * only proposes a role; the caller then reports `Started` or, if the take could not begin,
 * `Ended`. Until `Ended` clears `running_`, `Due` proposes nobody, which keeps scheduled takes
 * from overlapping. `Due` also moves `calmSince_`, which the settle and idle checks read.
 */
#include "Table/Ambient/AmbientSchedule.h"

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

using enum AmbientRole;

struct Pace {
    double firstStart, minimumGap, maximumGap;
};

constexpr Pace PaceOf(AmbientRole role) {
    return role == Hand ? Pace{8, 14, 26} : Pace{3, 16, 30};
}

} // namespace

std::string_view Name(AmbientRole role) {
    return role == Hand ? "hand" : "opponent";
}

std::string_view Name(AmbientEnd end) {
    static constexpr std::array Names = {"completed", "touch",         "quiet",  "covered", "hidden",
                                         "paused",    "reducedmotion", "failed", "probe"};
    return Names.at(static_cast<std::size_t>(end));
}

AmbientSchedule::AmbientSchedule(double now, std::uint64_t seed)
    : random_(seed), next_{now + PaceOf(Hand).firstStart, now + PaceOf(Opponent).firstStart}, calmSince_(now) {}

std::optional<AmbientRole> AmbientSchedule::Due(double now, const AmbientStage& stage) {
    // Unrest is noted before the early return, so it counts even while a take runs.
    if (stage.Halted() || stage.quiet) calmSince_ = now;
    if (stage.Halted() || running_) return std::nullopt;
    const bool hand = HandReady(now, stage);
    const bool opponent = now - calmSince_ >= Settle && now >= NextStart(Opponent);
    // When both are ready the hand goes first, unless it was the last to complete a take.
    if (opponent && (!hand || lastCompleted_ == Hand)) return Opponent;
    return hand ? std::optional(Hand) : std::nullopt;
}

std::optional<AmbientEnd> AmbientSchedule::Interrupt(const AmbientStage& stage, bool playing) const {
    if (!running_) return std::nullopt;
    if (stage.paused) return AmbientEnd::Paused;
    if (stage.reducedMotion) return AmbientEnd::ReducedMotion;
    if (stage.covered) return AmbientEnd::Covered;
    if (running_ == Hand && !stage.handVisible) return AmbientEnd::Hidden;
    // The reasons above stop even a take that is playing; quiet and touch stop only one that is
    // still preparing.
    if (playing) return std::nullopt;
    if (stage.Hushes(*running_)) return AmbientEnd::Quiet;
    if (running_ == Hand && lastTouch_ >= startedAt_) return AmbientEnd::Touch;
    return std::nullopt;
}

void AmbientSchedule::Started(AmbientRole role, double now) {
    startedAt_ = now;
    running_ = role;
}

void AmbientSchedule::Ended(AmbientRole role, double now, AmbientEnd reason) {
    if (running_ == role) running_.reset();
    if (reason == AmbientEnd::Completed) lastCompleted_ = role;
    const bool cut = reason != AmbientEnd::Completed && reason != AmbientEnd::Failed;
    const Pace pace = PaceOf(role);
    // A hand take completed at 100 with a draw of 0.5 books the next one for 120; a cut one books
    // 103. The opponent then starts no sooner than 101.5.
    Next(role) = now + (cut ? Retry : std::lerp(pace.minimumGap, pace.maximumGap, random_.NextUnit()));
    double& other = Next(role == Hand ? Opponent : Hand);
    other = std::max(other, now + Breath);
}

std::string_view AmbientSchedule::Waiting(AmbientRole role, double now, const AmbientStage& stage) const {
    if (running_ == role) return "running";
    if (stage.paused) return "paused";
    if (stage.reducedMotion) return "reduced";
    if (stage.covered) return "covered";
    if (role == Hand && !stage.handVisible) return "hidden";
    if (stage.Hushes(role)) return "quiet";
    if (running_) return "decoder";
    if (now < NextStart(role)) return "gap";
    // A role can be "ready" and still wait, as `Due` may favour the other one.
    if (role == Opponent) return now - calmSince_ < Settle ? "settle" : "ready";
    return now - IdleSince(stage) < HandIdle ? "idle" : "ready";
}

double AmbientSchedule::IdleSince(const AmbientStage& stage) const {
    // `Due` resets `calmSince_` in every quiet frame, so if it counted here the hand could never
    // idle long enough during the others' moves.
    return stage.quiet ? lastTouch_ : std::max(lastTouch_, calmSince_);
}

bool AmbientSchedule::HandReady(double now, const AmbientStage& stage) const {
    return stage.handVisible && !stage.Hushes(Hand) && now >= NextStart(Hand) && now - IdleSince(stage) >= HandIdle;
}

} // namespace burraco
