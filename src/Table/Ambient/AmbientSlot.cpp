/*
 * Takes one clip at a time through preparing and playing and back to idle, where the poster is
 * shown. The player's callbacks change the state and keep the newest frame; `Tick` draws that
 * frame and gives up takes that last too long. A take that ends by itself passes through `Finish`,
 * which leaves a reason for `TakeFinished`, while a `Stop` from outside leaves none.
 */
#include "Table/Ambient/AmbientSlot.h"

#include "Platform/FrameLoop.h"
#include "Platform/Log.h"
#include "Platform/Resources.h"

namespace burraco {
namespace {

constexpr double PrepareTimeout = 30, PlaybackTimeout = 16;

AmbientTakes TakesOf(AmbientRole role, std::uint64_t seed) {
    return role == AmbientRole::Hand ? AmbientTakes({2, 3, 5}, {1, 4, 6}, seed)
                                     : AmbientTakes({1, 2, 3, 4, 6}, {}, seed);
}

/// The frame at which the actor is back in its poster's pose, if the take should not run to the end of its clip.
std::optional<int> HomeFrame(AmbientRole role, int take) {
    // Hand takes 1 and 2 run to the end of their clips; take 6 is home at frame 184 and takes 3 to
    // 5 at 186.
    if (role != AmbientRole::Hand || take < 3) return std::nullopt;
    return take == 6 ? 184 : 186;
}

} // namespace

AmbientSlot::AmbientSlot(AmbientRole role, const VideoPlayer::Factory& makePlayer, std::uint64_t seed)
    : role_(role),
      layer_(Name(role)),
      takes_(TakesOf(role, seed)),
      player_(makePlayer(ActorLayer::PackedSize,
                         {.prepared = [this] { OnPrepared(); },
                          .frameReady = [this](const QImage& frame, int index) { OnFrame(frame, index); },
                          .ended = [this] { OnEnded(); },
                          .failed = [this](const std::string& message) { Fail(message); }})) {}

bool AmbientSlot::Start(int index) {
    if (!takes_.Contains(index)) return false;
    // An unknown take is refused before this and leaves a running one alone; a missing clip is
    // noticed only after it.
    Stop(AmbientEnd::Probe);
    const std::string clip = fmt::format("{}-{:02}", Name(role_), index);
    const auto path = Resources::Find("TablePreview/Actors/" + clip, ".mp4");
    if (!path) {
        ++counts_.errors;
        Log::Error("[AmbientVideo] missing {}", clip);
        return false;
    }
    take_ = index;
    takeFrames_ = 0;
    finished_.reset();
    // Entered before `Prepare`, so that a failure reported from within it finds the slot active
    // and `Stop` does its work.
    Enter(State::Preparing);
    player_->Prepare(*path);
    Log::Info("[AmbientVideo] prepare {}", Describe());
    return true;
}

void AmbientSlot::Stop(AmbientEnd reason) {
    if (!Active()) return;
    player_->Stop();
    if (reason == AmbientEnd::Completed) {
        ++counts_.completed;
    } else if (reason != AmbientEnd::Failed) {
        ++counts_.cut;
    }
    // Logged before `Enter` restarts the clock; the seconds are those of the last state, not of
    // the whole take.
    Log::Info("[AmbientVideo] stop {} clipFrames={} totalFrames={} reason={} seconds={:.1f}", Describe(), takeFrames_,
              counts_.frames, Name(reason), FrameLoop::Current().Now() - stateSince_);
    Enter(State::Idle);
    // Otherwise the next `Tick` would draw a leftover frame over the poster.
    newestFrame_ = {};
    layer_.ShowPoster();
}

void AmbientSlot::Tick() {
    const double elapsed = FrameLoop::Current().Now() - stateSince_;
    if (state_ == State::Preparing && elapsed > PrepareTimeout) Fail("prepare timeout");
    if (state_ == State::Playing && elapsed > PlaybackTimeout) Fail("playback timeout");
    // After a timeout above this is already empty, as `Fail` leads to `Stop`.
    if (!newestFrame_.isNull()) layer_.ShowFrame(std::exchange(newestFrame_, {}));
}

void AmbientSlot::Enter(State state) {
    state_ = state;
    stateSince_ = FrameLoop::Current().Now();
}

void AmbientSlot::OnPrepared() {
    Enter(State::Playing);
    ++counts_.starts;
    player_->Play();
    Log::Info("[AmbientVideo] play {}", Describe());
}

void AmbientSlot::OnFrame(const QImage& frame, int index) {
    newestFrame_ = frame;
    ++counts_.frames;
    ++takeFrames_;
    // At or past home, so that a skipped index still ends the take. `Stop` then drops this frame
    // and the poster replaces it.
    if (const auto home = HomeFrame(role_, take_); home && index >= *home) {
        Log::Info("[AmbientVideo] end {} home={}", Describe(), index);
        Finish(AmbientEnd::Completed);
    }
}

void AmbientSlot::OnEnded() {
    Log::Info("[AmbientVideo] end {}", Describe());
    Finish(AmbientEnd::Completed);
}

void AmbientSlot::Fail(const std::string& message) {
    ++counts_.errors;
    Log::Error("[AmbientVideo] error role={}: {}", Name(role_), message);
    Finish(AmbientEnd::Failed);
}

void AmbientSlot::Finish(AmbientEnd reason) {
    Stop(reason);
    finished_ = reason;
}

std::string AmbientSlot::Describe() const {
    return fmt::format("role={} clip={:02}", Name(role_), take_);
}

} // namespace burraco
