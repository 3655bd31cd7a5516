/*
 * Stands in for video playback, and paces tests that use a real decoder. Each fake player
 * registers its listener and clip name when it prepares, and the test then calls that listener
 * through FakeVideo.
 */
#include "Support/Video/FakeVideo.h"

#include "Platform/FrameLoop.h"

#include <QDeadlineTimer>
#include <QFileInfo>

#include <thread>

namespace burraco {

class FakeVideo::Player final : public VideoPlayer {
public:
    Player(FakeVideo& video, Listener listener) : video_(video), listener_(std::move(listener)) {}

    void Prepare(const QString& path) override {
        // The player that prepared last is the one the test speaks for. The pointer is into that
        // player, so it must still be alive when the test speaks.
        video_.listener_ = &listener_;
        video_.clip_ = QFileInfo(path).baseName();
    }
    void Play() override {}
    void Stop() override { video_.clip_.clear(); }

private:
    FakeVideo& video_;
    Listener listener_;
};

VideoPlayer::Factory FakeVideo::Factory() {
    return
        [this](QSize, VideoPlayer::Listener listener) { return std::make_unique<Player>(*this, std::move(listener)); };
}

void FakeVideo::ShowFrame(int index) const {
    QImage frame(4, 2, QImage::Format_RGB32);
    frame.fill(Qt::black);
    listener_->frameReady(frame, index);
}

// The deadline runs on real time, not on the manual clock. The sleep gives a decoder on another
// thread time to work, and the final call of done counts a success that came just as time ran out.
bool DecodeUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(30s);
    while (!done() && !deadline.hasExpired()) {
        FrameLoop::Current().Advance(FrameLoop::FramePeriod);
        std::this_thread::sleep_for(3ms);
    }
    return done();
}

} // namespace burraco
