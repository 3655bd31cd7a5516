#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace burraco {

/// Plays one silent clip at a time, once, on the frame loop's clock. It is used, and reports, on the main thread.
class VideoPlayer {
public:
    /// Any of these may stop the player. After `ended` or `failed` it has stopped by itself.
    struct Listener {
        /// The first frame is decoded.
        std::function<void()> prepared;
        /// Every frame in order, when it is due; several at once if they are late.
        std::function<void(const QImage& frame, int index)> frameReady;
        std::function<void()> ended;
        std::function<void(const std::string& message)> failed;
    };

    using Factory = std::function<std::unique_ptr<VideoPlayer>(QSize frameSize, Listener)>;

    /// A player that decodes on a thread of its own, and stretches its frames to `frameSize`.
    static std::unique_ptr<VideoPlayer> Create(QSize frameSize, Listener listener);

    virtual ~VideoPlayer() = default;

    /// Starts opening the clip, in place of any other.
    virtual void Prepare(const QString& path) = 0;
    /// Only after `prepared`.
    virtual void Play() = 0;
    /// Never waits. Nothing more is heard of the clip.
    virtual void Stop() = 0;
};

} // namespace burraco
