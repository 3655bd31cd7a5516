#pragma once

#include <QImage>

#include <optional>

namespace burraco {

/// One open clip. The video plug-in implements this, so that the codecs are loaded with the first clip and not at
/// start-up. Failures are `std::runtime_error`s. Any thread may use a decoder, but only one at a time.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;

    virtual double FramesPerSecond() const = 0;
    /// The next frame, opaque and stretched to `size`; nothing at the end of the clip.
    virtual std::optional<QImage> NextFrame(QSize size) = 0;
};

} // namespace burraco

/// The plug-in's entry. The caller owns the decoder.
extern "C" Q_DECL_EXPORT burraco::VideoDecoder* BurracoOpenVideo(const char* path);
