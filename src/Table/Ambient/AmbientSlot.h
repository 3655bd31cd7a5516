#pragma once

#include "Platform/VideoPlayer.h"
#include "Table/Ambient/ActorLayer.h"
#include "Table/Ambient/AmbientSchedule.h"
#include "Table/Ambient/AmbientTakes.h"

namespace burraco {

/// One actor and its video player. It is idle, preparing a take or playing it, and shows its poster except while
/// frames arrive.
class AmbientSlot {
public:
    struct Counters {
        int frames = 0, starts = 0, completed = 0, cut = 0, errors = 0;
    };

    /// Throws as `ActorLayer` does.
    AmbientSlot(AmbientRole role, const VideoPlayer::Factory& makePlayer, std::uint64_t seed);

    ActorLayer& Layer() { return layer_; }
    const Counters& Counts() const { return counts_; }
    bool Active() const { return state_ != State::Idle; }
    bool Playing() const { return state_ == State::Playing; }

    int NextIndex() { return takes_.Next(); }
    /// False when the role has no such take or its clip is missing.
    bool Start(int index);
    /// Does nothing when idle.
    void Stop(AmbientEnd reason);
    /// Why the last take ended by itself; told once.
    std::optional<AmbientEnd> TakeFinished() { return std::exchange(finished_, std::nullopt); }
    /// Gives up a take that is stuck, and shows the newest frame.
    void Tick();

private:
    enum class State { Idle, Preparing, Playing };

    void Enter(State state);
    void OnPrepared();
    void OnFrame(const QImage& frame, int index);
    void OnEnded();
    void Fail(const std::string& message);
    void Finish(AmbientEnd reason);
    /// "role=hand clip=03"
    std::string Describe() const;

    AmbientRole role_;
    ActorLayer layer_;
    AmbientTakes takes_;
    std::unique_ptr<VideoPlayer> player_;
    State state_ = State::Idle;
    double stateSince_ = 0;
    int take_ = 0;
    int takeFrames_ = 0;
    QImage newestFrame_;
    std::optional<AmbientEnd> finished_;
    Counters counts_;
};

} // namespace burraco
