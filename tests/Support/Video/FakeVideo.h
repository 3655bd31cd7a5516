#pragma once

#include "Platform/VideoPlayer.h"

namespace burraco {

/// Makes players that decode nothing and say nothing by themselves: the test speaks for the one that holds a clip.
class FakeVideo {
public:
    /// The players must not outlive this object.
    VideoPlayer::Factory Factory();

    /// The file name of the clip that is preparing or playing, without its extension; empty when there is none.
    QString Clip() const { return clip_; }
    void FinishPreparing() const { listener_->prepared(); }
    void ShowFrame(int index) const;
    void ShowFrame(int index, const QImage& frame) const { listener_->frameReady(frame, index); }
    void End() const { listener_->ended(); }
    void Fail(const std::string& message) const { listener_->failed(message); }

private:
    class Player;

    const VideoPlayer::Listener* listener_ = nullptr;
    QString clip_;
};

/// Runs the frames of a manual clock no faster than a real decoder can follow, until `done` or for 30 s at most.
bool DecodeUntil(const std::function<bool()>& done);

} // namespace burraco
