/*
 * Decodes the video stream of an MP4 file through libav into `QImage`s. The constructor opens the
 * file, picks the stream and opens the codec. `NextFrame` asks the codec for a picture, lets
 * `Feed` send packets until one comes out, and lets `Convert` scale it into a new image. `Check`
 * and `Own` turn error codes and null results into exceptions, and the `Owned` pointers then
 * release what was already set up.
 */
#include "Platform/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <memory>
#include <stdexcept>

namespace burraco {
namespace {

struct Release {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

int Check(int status) {
    // Results of zero or more pass through, as some carry a value: the constructor uses one as a
    // stream index.
    if (status >= 0) return status;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> message{};
    av_strerror(status, message.data(), message.size());
    throw std::runtime_error(message.data());
}

template <class T>
Owned<T> Own(T* object) {
    if (!object) throw std::runtime_error("The video decoder could not be set up");
    return Owned<T>(object);
}

Owned<AVFormatContext> OpenFile(const char* path) {
    AVFormatContext* format = nullptr;
    // On failure libav frees the context itself, so nothing leaks when `Check` throws before
    // `Own`.
    Check(avformat_open_input(&format, path, av_find_input_format("mp4"), nullptr));
    return Own(format);
}

class LibavDecoder final : public VideoDecoder {
public:
    explicit LibavDecoder(const char* path) : format_(OpenFile(path)) {
        const AVCodec* decoder = nullptr;
        stream_ = format_->streams[Check(av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0))];
        // The player divides by the frame rate, so a rate that is zero, negative or undefined is
        // refused here.
        if (stream_->avg_frame_rate.num <= 0 || stream_->avg_frame_rate.den <= 0) Check(AVERROR_INVALIDDATA);
        codec_ = Own(avcodec_alloc_context3(decoder));
        Check(avcodec_parameters_to_context(codec_.get(), stream_->codecpar));
        // A damaged clip must fail, not be patched over with smears.
        codec_->err_recognition |= AV_EF_EXPLODE;
        Check(avcodec_open2(codec_.get(), decoder, nullptr));
    }

    double FramesPerSecond() const override { return av_q2d(stream_->avg_frame_rate); }

    std::optional<QImage> NextFrame(QSize size) override {
        // `EAGAIN` means that the codec needs more input. One packet may yield no picture, so
        // feeding repeats until a frame, the end or an error.
        int status = 0;
        while ((status = avcodec_receive_frame(codec_.get(), frame_.get())) == AVERROR(EAGAIN)) Feed();
        if (status == AVERROR_EOF) return std::nullopt;
        Check(status);
        return Convert(size);
    }

private:
    void Feed() {
        const int status = av_read_frame(format_.get(), packet_.get());
        if (status == AVERROR_EOF) {
            // A null packet tells the codec that the input is over. It then gives out the frames
            // it still holds, and after them `AVERROR_EOF`.
            Check(avcodec_send_packet(codec_.get(), nullptr));
            return;
        }
        Check(status);
        // Packets of other streams, such as sound, are skipped. The result is kept until the
        // packet is unreferenced, since `Check` may throw.
        const int sent = packet_->stream_index == stream_->index ? avcodec_send_packet(codec_.get(), packet_.get()) : 0;
        av_packet_unref(packet_.get());
        Check(sent);
    }

    QImage Convert(QSize size) {
        // The old scaler is given up with `release`, because the call either returns it again or
        // frees it and makes another.
        scaler_ = Own(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                           static_cast<AVPixelFormat>(frame_->format), size.width(), size.height(),
                                           AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
        QImage image(size, QImage::Format_RGBA8888_Premultiplied);
        // RGBA is packed in a single plane, so the other three pointers and strides stay zero.
        const std::array<std::uint8_t*, 4> planes{image.bits()};
        const std::array<int, 4> strides{static_cast<int>(image.bytesPerLine())};
        Check(
            sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes.data(), strides.data()));
        return image;
    }

    // Declared first and so destroyed last: `stream_` points into it.
    Owned<AVFormatContext> format_;
    const AVStream* stream_ = nullptr;
    Owned<AVCodecContext> codec_;
    Owned<AVPacket> packet_ = Own(av_packet_alloc());
    Owned<AVFrame> frame_ = Own(av_frame_alloc());
    Owned<SwsContext> scaler_;
};

} // namespace
} // namespace burraco

burraco::VideoDecoder* BurracoOpenVideo(const char* path) {
    // This level holds for libav in the whole process. Errors still reach the caller, as
    // exceptions from `Check`.
    av_log_set_level(AV_LOG_QUIET);
    return new burraco::LibavDecoder(path);
}
