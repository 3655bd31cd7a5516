/*
 * Decodes a clip on a worker thread and shows it from timers on the frame loop. `Prepare` starts a
 * `FrameQueue`, whose thread opens the plug-in's decoder and keeps at most two items waiting, and
 * the timers poll that queue without waiting for a frame. The clip's end and its errors pass
 * through the same queue, so they are heard after the frames before them. `Stop` only tells the
 * thread to end; the queue is destroyed later, from a timer or by the next `Prepare`.
 */
#include "Platform/VideoPlayer.h"

#include "Platform/FrameLoop.h"
#include "Platform/FreedMemory.h"
#include "Platform/VideoDecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

namespace burraco {
namespace {

std::unique_ptr<VideoDecoder> OpenClip(const QString& path) {
    // The path starts from the real folder of the running program. A `QLibrary` does not unload
    // its library when destroyed, so the decoder's code stays loaded after this function returns.
    QLibrary plugin(QFileInfo("/proc/self/exe").canonicalPath() + "/../lib/burraco/libburraco-video.so");
    const auto open = reinterpret_cast<decltype(&BurracoOpenVideo)>(plugin.resolve("BurracoOpenVideo"));
    if (!open) throw std::runtime_error(plugin.errorString().toStdString());
    return std::unique_ptr<VideoDecoder>(open(QFile::encodeName(path).constData()));
}

/// Decodes one clip on its own thread, a few frames ahead of whoever takes them.
class FrameQueue {
public:
    struct Frame {
        QImage image;
        double framesPerSecond;
    };
    struct End {};
    struct Failure {
        std::string message;
    };
    using Item = std::variant<Frame, End, Failure>;

    // The path is captured by copy, since the thread may outlast the caller's string.
    FrameQueue(const QString& path, QSize frameSize)
        : thread_([=, this](const std::stop_token& stop) { Decode(path, frameSize, stop); }) {}

    /// Lets the thread end without waiting for it, as the destructor does.
    void Abandon() {
        // The stop is requested before the queue is emptied, so a `Put` that gets the lock
        // afterwards sees it and adds nothing.
        thread_.request_stop();
        const std::lock_guard lock(gate_);
        items_.clear();
    }

    // Nothing means that no item is ready yet; the end of the clip is an item of its own.
    std::optional<Item> TryTake() {
        const std::lock_guard lock(gate_);
        if (items_.empty()) return std::nullopt;
        std::optional<Item> item = std::move(items_.front());
        items_.pop_front();
        room_.notify_one();
        return item;
    }

private:
    static constexpr std::size_t Capacity = 2;

    void Decode(const QString& path, QSize frameSize, const std::stop_token& stop) try {
        const auto decoder = OpenClip(path);
        while (!stop.stop_requested()) {
            auto image = decoder->NextFrame(frameSize);
            if (!image) return Put(End{}, stop);
            Put(Frame{std::move(*image), decoder->FramesPerSecond()}, stop);
        }
    } catch (const std::exception& error) {
        Put(Failure{error.what()}, stop);
    }

    void Put(Item item, const std::stop_token& stop) {
        std::unique_lock lock(gate_);
        // Wakes for room or for a stop, so the stop has to be tested again before the item is
        // added.
        room_.wait(lock, stop, [this] { return items_.size() < Capacity; });
        if (!stop.stop_requested()) items_.push_back(std::move(item));
    }

    std::mutex gate_;
    std::condition_variable_any room_;
    std::deque<Item> items_;
    // Declared last: the thread starts once the members above exist, and is joined before they are
    // destroyed.
    std::jthread thread_;
};

class ThreadedVideoPlayer final : public VideoPlayer {
public:
    ThreadedVideoPlayer(QSize frameSize, Listener listener) : frameSize_(frameSize), listener_(std::move(listener)) {}

    void Prepare(const QString& path) override {
        Stop();
        // The new queue's thread starts first; then the assignment destroys the old queue, which
        // joins its thread. `Stop` has already told that one to end.
        queue_ = std::make_unique<FrameQueue>(path, frameSize_);
        nextIndex_ = 0;
        poll_ = FrameLoop::Current().After(0, [this] { AwaitFirstFrame(); });
    }

    void Play() override {
        // Frame times count from here. The first frame is already waiting in `next_`.
        startedAt_ = FrameLoop::Current().Now();
        poll_ = FrameLoop::Current().After(0, [this] { ShowDueFrames(); });
    }

    void Stop() override {
        poll_.reset();
        next_.reset();
        if (!queue_) return;
        queue_->Abandon();
        // The tidy timer shares `poll_` with playback, so a `Prepare` within the delay replaces
        // it.
        poll_ = FrameLoop::Current().After(TidyDelay, [this] { ReleaseMemory(); });
    }

private:
    static constexpr double PreparePoll = 0.05;
    /// Long enough for the thread to have ended and the renderer to have dropped the last frame.
    static constexpr double TidyDelay = 1;

    /// The allocator is set to keep what is freed, and a clip frees tens of megabytes that nothing else would reuse.
    void ReleaseMemory() {
        FreedMemory::GiveBack([this] { queue_.reset(); });
    }

    /// Whether `next_` holds a frame. At the clip's end or a failure it stops, and says so.
    bool FetchFrame() {
        if (next_) return true;
        auto item = queue_->TryTake();
        if (!item) return false;
        if (auto* frame = std::get_if<FrameQueue::Frame>(&*item)) {
            next_ = std::move(*frame);
            return true;
        }
        // Stops before the listener is told, so that a listener which prepares another clip at
        // once is not undone.
        Stop();
        if (const auto* failure = std::get_if<FrameQueue::Failure>(&*item)) {
            listener_.failed(failure->message);
        } else if (nextIndex_ == 0) {
            listener_.failed("The clip has no frames");
        } else {
            listener_.ended();
        }
        return false;
    }

    void AwaitFirstFrame() {
        // The next poll is set before fetching, so that a `Stop` inside `FetchFrame` can replace
        // it.
        poll_ = FrameLoop::Current().After(PreparePoll, [this] { AwaitFirstFrame(); });
        if (!FetchFrame()) return;
        // Cleared before the call, because the listener may call `Play`, which sets a new timer.
        poll_.reset();
        listener_.prepared();
    }

    void ShowDueFrames() {
        FrameLoop& loop = FrameLoop::Current();
        const auto showAfter = [&](double delay) { poll_ = loop.After(delay, [this] { ShowDueFrames(); }); };
        showAfter(0);
        // A listener that stops the player, or gives it another clip, replaces the timer.
        const std::weak_ptr<void> playing = poll_;
        while (!playing.expired() && FetchFrame()) {
            // At 25 frames a second, frame 10 is due 0.4 s after the start; at 0.37 s it waits
            // 0.03 s more. A late frame gives zero or less and is shown at once, and the loop goes
            // on to the next.
            const double early = startedAt_ + nextIndex_ / next_->framesPerSecond - loop.Now();
            if (early > 0) return showAfter(early);
            // `next_` is emptied before the listener runs, and the image lives in a temporary
            // until the call returns, so the listener may stop the player while it uses the frame.
            listener_.frameReady(std::exchange(next_, std::nullopt)->image, nextIndex_++);
        }
    }

    QSize frameSize_;
    Listener listener_;
    std::unique_ptr<FrameQueue> queue_;
    std::optional<FrameQueue::Frame> next_;
    int nextIndex_ = 0;
    double startedAt_ = 0;
    Subscription poll_;
};

} // namespace

std::unique_ptr<VideoPlayer> VideoPlayer::Create(QSize frameSize, Listener listener) {
    return std::make_unique<ThreadedVideoPlayer>(frameSize, std::move(listener));
}

} // namespace burraco
