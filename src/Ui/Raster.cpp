/*
 * Paints vector content into a transparent image and returns it as a texture, along with the
 * rectangle that it covers. `Paint` chooses the pixel grid, runs the caller's painting on it and
 * then blurs the result in place, along rows and then columns. `ToQColor` stands apart and clamps
 * each channel to 0 to 1.
 */
#include "Ui/Raster.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace burraco::ui {
namespace {

constexpr double LongestSide = 4096;

/// One pass of a box filter over `count` bytes that lie `stride` apart.
void BlurLine(uchar* first, int count, qsizetype stride, int radius) {
    // The running totals are taken before a byte is overwritten, so the pass can work in place.
    // Bytes beyond the ends count as zero, since the divisor stays the same: with radius 1, 0 90 0
    // becomes 30 30 30.
    std::vector<int> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + first[i * stride];
    for (int i = 0; i < count; ++i) {
        const int sum = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
        first[i * stride] = static_cast<uchar>(sum / (2 * radius + 1));
    }
}

void Blur(QImage& image, int radius) {
    constexpr int Channels = 4, Passes = 2;
    for (int pass = 0; pass < Passes; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            for (int c = 0; c < Channels; ++c) BlurLine(image.scanLine(y) + c, image.width(), Channels, radius);
        }
        for (int x = 0; x < image.width() * Channels; ++x) {
            BlurLine(image.bits() + x, image.height(), image.bytesPerLine(), radius);
        }
    }
}

} // namespace

Raster Raster::Paint(const QRectF& bounds, double scale, const std::function<void(QPainter&)>& paint, double blur) {
    if (!(bounds.width() > 0 && bounds.height() > 0 && scale > 0)) return {};
    scale = std::min(scale, LongestSide / std::max(bounds.width(), bounds.height()));
    // Blur 4 at scale 2 gives radius 4 and a rim of 9: the two passes reach 8 pixels, and one
    // stays clear.
    const int radius = static_cast<int>(std::lround(blur * scale / 2));
    // The transparent rim keeps the edge smooth when the texture is turned.
    const int rim = 1 + 2 * radius;
    const QRect pixels =
        QRectF(bounds.topLeft() * scale, bounds.size() * scale).toAlignedRect().adjusted(-rim, -rim, rim, rim);

    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the blur writes to the image's bytes.
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.translate(-pixels.topLeft());
        painter.scale(scale, scale);
        paint(painter);
    }
    if (radius > 0) Blur(image, radius);
    return {Texture::FromImage(std::move(image)),
            QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale)};
}

QColor ToQColor(Color color) {
    const auto channel = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

} // namespace burraco::ui
