/*
 * Joins the two slots, which play the takes, to the schedule that times them. `Tick` passes on
 * what ended, applies cuts, lets the slots draw and then starts what is due, in that order.
 * `Begin` and `End` tell the schedule what they did to a slot, so that both agree on who is
 * running. The probe can force a take past the schedule's waiting times.
 */
#include "Table/Ambient/AmbientTableMotion.h"

#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"
#include "Table/AmbientActorLayout.h"
#include "Ui/Panel.h"

#include <QStringList>

namespace burraco {
namespace {

using enum AmbientRole;

constexpr double ProbePeriod = 0.5, StatsPeriod = 10;

double Now() {
    return FrameLoop::Current().Now();
}

/// The unpacking shader is the reference for `ActorLayer::Unpack`, which does the same work without a render target:
/// a build without it is not the one whose clips were checked against it. The actors start only once it is found.
std::uint64_t AfterFindingTheShader(std::uint64_t seed) {
    if (!Resources::Find("Corvel/Cards/PackedVideoAlpha", ".glsl")) {
        throw InvalidOperationError("Required ambient alpha shader missing.");
    }
    return seed;
}

} // namespace

// `seeds_` is declared first, so the shader is looked for before any player is made, and its draws
// go to the hand, the opponent and the schedule in that order.
AmbientTableMotion::AmbientTableMotion(const VideoPlayer::Factory& makePlayer, ReadProbe readProbe, std::uint64_t seed)
    : seeds_(AfterFindingTheShader(seed)),
      hand_(Hand, makePlayer, seeds_.NextUInt64()),
      opponent_(Opponent, makePlayer, seeds_.NextUInt64()),
      schedule_(Now(), seeds_.NextUInt64()),
      readProbe_(std::move(readProbe)) {}

void AmbientTableMotion::BindScene(const ui::ElementPtr& scene, QSizeF screen) {
    // Kept for `BindHand`, which gets no size of its own.
    screen_ = screen;
    opponent_.Layer().Bind(scene, AmbientActorLayout::Opponent(screen.width()),
                           screen.width() / ui::Panel::LayoutWidth);
}

void AmbientTableMotion::BindHand(const ui::ElementPtr& parent) {
    hand_.Layer().Bind(parent, AmbientActorLayout::Hand(screen_), screen_.width() / ui::Panel::LayoutWidth);
}

void AmbientTableMotion::Interact() {
    schedule_.Touch(Now());
}

void AmbientTableMotion::Pause(bool paused) {
    paused_ = paused;
    if (paused) return EndBoth(AmbientEnd::Paused);
    // After a pause both waits start afresh: at least 3 seconds for the hand and 1 for the
    // opponent.
    schedule_.Resume(Now());
    FrameLoop::Current().RequestFrame();
}

void AmbientTableMotion::Tick(AmbientStage stage) {
    const double now = Now();
    stage.paused = paused_;
    for (const AmbientRole role : {Hand, Opponent}) {
        // Done before the interrupt check, so that a take that ended by itself keeps its own
        // reason instead of being booked as a cut.
        if (const auto reason = Slot(role).TakeFinished()) schedule_.Ended(role, now, *reason);
    }
    if (const auto role = schedule_.Running()) {
        if (const auto reason = schedule_.Interrupt(stage, Slot(*role).Playing())) End(*role, *reason);
    }
    // A timeout in here is booked in the next `Tick`; until then the schedule still counts the
    // role as running and starts no other.
    hand_.Tick();
    opponent_.Tick();

    // No frames run while a page just lies open, so the calm starts with the first frame after it.
    if (std::exchange(wasHalted_, stage.Halted())) schedule_.Resume(now);
    if (const auto role = schedule_.Due(now, stage)) Begin(*role, Slot(*role).NextIndex());
    if (hand_.Active() && opponent_.Active()) {
        ++overlaps_;
        Log::Error("[AmbientVideo] two decoders active; stopping the hand");
        End(Hand, AmbientEnd::Failed);
    }

    if (!stage.Halted() && now >= nextProbe_) {
        nextProbe_ = now + ProbePeriod;
        if (!stage.quiet) PollProbe(stage);
    }
    if (now >= nextStats_) {
        nextStats_ = now + StatsPeriod;
        LogStatistics(stage);
    }
    // While halted, nothing is due before the next statistics, up to 10 seconds away; otherwise
    // the probe needs a frame within half a second.
    wakeUp_ = FrameLoop::Current().After((stage.Halted() ? nextStats_ : nextProbe_) - now, [] {});
}

void AmbientTableMotion::Begin(AmbientRole role, int index) {
    if (Slot(role).Start(index)) {
        schedule_.Started(role, Now());
    } else {
        // A take that cannot start is booked as failed, so the role waits a full gap instead of
        // trying again in every frame.
        schedule_.Ended(role, Now(), AmbientEnd::Failed);
    }
}

void AmbientTableMotion::End(AmbientRole role, AmbientEnd reason) {
    // Booking an idle slot would push back next starts for nothing.
    if (!Slot(role).Active()) return;
    Slot(role).Stop(reason);
    schedule_.Ended(role, Now(), reason);
}

void AmbientTableMotion::EndBoth(AmbientEnd reason) {
    End(Hand, reason);
    End(Opponent, reason);
}

void AmbientTableMotion::PollProbe(const AmbientStage& stage) {
    const auto text = readProbe_();
    if (!text || *text == lastProbe_) return;
    const QStringList words = text->split(' ', Qt::SkipEmptyParts);
    // A missing or non-numeric second word gives 0, so an empty list fails here before `front()`
    // is reached. "opponent 5" passes, but `Start` refuses it and a failure is booked.
    if (const int take = words.value(1).toInt(); take >= 1 && take <= 6) {
        const bool hand = words.front() == "hand" && stage.handVisible;
        // Not remembered, so that a hand that is hidden now is tried again.
        if (!hand && words.front() != "opponent") return;
        EndBoth(AmbientEnd::Probe);
        Begin(hand ? Hand : Opponent, take);
    }
    lastProbe_ = *text;
}

void AmbientTableMotion::LogStatistics(const AmbientStage& stage) const {
    const double now = Now();
    const AmbientSlot::Counters &hand = hand_.Counts(), &opponent = opponent_.Counts();
    const auto running = schedule_.Running();
    const auto wait = [&](AmbientRole role) { return std::max(0.0, schedule_.NextStart(role) - now); };
    // Starts count from playback, so a take cut while preparing adds to the cuts but not to the
    // starts.
    Log::Info("[AmbientStats] decoders=2 handFrames={} opponentFrames={} starts={} errors={}"
              " handStarts={} handDone={} handCut={} opponentStarts={} opponentDone={} opponentCut={}"
              " overlap={} running={} handWait={} opponentWait={}"
              " handNext={:.1f} opponentNext={:.1f}",
              hand.frames, opponent.frames, hand.starts + opponent.starts, hand.errors + opponent.errors, hand.starts,
              hand.completed, hand.cut, opponent.starts, opponent.completed, opponent.cut, overlaps_,
              running ? Name(*running) : "none", schedule_.Waiting(Hand, now, stage),
              schedule_.Waiting(Opponent, now, stage), wait(Hand), wait(Opponent));
}

} // namespace burraco
