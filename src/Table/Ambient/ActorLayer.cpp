#include "Table/Ambient/ActorLayer.h"

#include "Contracts/Errors.h"
#include "Platform/FrameLoop.h"
#include "Platform/Resources.h"
#include "Widgets/TableWidgets.h"

namespace burraco {
namespace {

struct ShadowCopy {
    QPointF offset;
    double opacity;
};

constexpr std::array<ShadowCopy, 3> ShadowCopies = {{{{-1, 3}, 0.025}, {{0, 4}, 0.065}, {{1, 5}, 0.025}}};

TexturePtr LoadPoster(std::string_view role) {
    auto poster = Resources::LoadTexture("TablePreview/Actors/" + std::string(role) + "-home");
    if (!poster) throw InvalidOperationError("Required actor poster missing: " + std::string(role));
    return poster;
}

/// The opacity of each green value of the alpha half, as the shader rounds it: compression leaves a little noise in
/// what should be quite clear or quite solid, so 3 and below are clear and 252 and above solid.
constexpr std::array<std::uint8_t, 256> OpacityOfGreen = [] {
    constexpr int Noise = 3;
    std::array<std::uint8_t, 256> opacity{};
    for (int green = 0; green < 256; ++green) {
        const int scaled = std::clamp(green - Noise, 0, 255 - 2 * Noise) * 255;
        // Rounded to the nearest; no value lies half-way, as 249 is odd.
        opacity[green] = static_cast<std::uint8_t>((2 * scaled + 255 - 2 * Noise) / (2 * (255 - 2 * Noise)));
    }
    return opacity;
}();

} // namespace

QImage ActorLayer::Unpack(const QImage& packed) {
    const QImage source = packed.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const int width = packed.width() / 2, height = packed.height();
    QImage frame(width, height, QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < height; ++y) {
        const uchar* colour = source.constScanLine(y);
        const uchar* alpha = colour + 4 * static_cast<std::ptrdiff_t>(width);
        uchar* out = frame.scanLine(y);
        for (int x = 0; x < 4 * width; x += 4) {
            const std::uint8_t opacity = OpacityOfGreen[alpha[x + 1]];
            out[x] = std::min(colour[x], opacity);
            out[x + 1] = std::min(colour[x + 1], opacity);
            out[x + 2] = std::min(colour[x + 2], opacity);
            out[x + 3] = opacity;
        }
    }
    return frame;
}

QRect ActorLayer::Difference(const QImage& before, const QImage& after) {
    const int width = after.width();
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const std::uint32_t*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const std::uint32_t*>(after.constScanLine(y));
        if (std::equal(a, a + width, b)) continue;
        if (top < 0) top = y;
        bottom = y;
        // Only what lies outside the box so far can widen it.
        left = static_cast<int>(std::mismatch(a, a + left, b).first - a);
        for (int x = width - 1; x > right; --x) {
            if (a[x] != b[x]) right = x;
        }
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

ActorLayer::ActorLayer(std::string_view role) : poster_(LoadPoster(role)), shown_(poster_) {}

ActorLayer::~ActorLayer() {
    if (layer_) layer_->Remove();
}

void ActorLayer::Bind(const ui::ElementPtr& parent, const QRectF& rect, double unit) {
    if (layer_) layer_->Remove();
    layer_ = TableWidgets::At(parent, rect);
    for (const auto& [offset, opacity] : ShadowCopies) {
        const auto copy = TableWidgets::Picture(layer_, shown_, ActorShadow.WithAlpha(opacity));
        copy->Restyle().Translate(offset.x() * unit, offset.y() * unit);
    }
    TableWidgets::Picture(layer_, shown_);
}

void ActorLayer::ShowFrame(const QImage& packed) {
    QImage frame = Unpack(packed);
    if (frame_) {
        // Most of an actor keeps still from one frame to the next, and only what moves is drawn again.
        const auto changed =
            frame.size() == lastFrame_.size() ? std::optional(Difference(lastFrame_, frame)) : std::nullopt;
        lastFrame_ = frame;
        frame_->Update(std::move(frame), changed);
    } else {
        lastFrame_ = frame;
        frame_ = Texture::FromImage(std::move(frame), Texture::Mipmaps::Shown);
        Show(frame_);
    }
    FrameLoop::Current().RequestFrame();
}

void ActorLayer::ShowPoster() {
    // The frames' memory is held only while a take plays.
    frame_.reset();
    lastFrame_ = {};
    Show(poster_);
}

void ActorLayer::Show(const TexturePtr& texture) {
    if (std::exchange(shown_, texture) == texture || !layer_) return;
    for (const auto& picture : layer_->FindAll<ui::Picture>()) picture->SetTexture(texture);
}

} // namespace burraco
