/*
 * A texture keeps a size and a function that makes its pixels, and runs that function on each call
 * of `Pixels`. The factories choose the function: an image held in memory, PNG bytes decoded anew,
 * or a file with an optional half-size copy. `Pixels` then brings whatever comes back to the asked
 * size and to premultiplied RGBA. `Update` swaps in a new picture and logs the changed rectangle
 * under the new revision, and `ChangedSince` joins those rectangles again.
 */
#include "Platform/Texture.h"

#include <QImageReader>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace burraco {
namespace {

/// More would overflow the sums in `ExpandPalette`.
constexpr int MostPaletteHalvings = 4;

/// A palette picture, as the cards are, in full colour and halved by averaging blocks of pixels. Qt would expand it
/// at full size first, and then dither the result back into a palette.
QImage ExpandPalette(const QImage& image, int halvings) {
    // Each colour is four 16-bit lanes, so that one addition sums all its channels.
    std::array<std::uint64_t, 256> lanes{};
    for (int index = 0; index < image.colorCount(); ++index) {
        // Premultiplied before averaging, so that a transparent pixel's hidden colour adds nothing
        // to its block.
        const QRgb colour = qPremultiply(image.color(index));
        lanes[index] = QRgba64::fromRgba64(qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour));
    }
    QImage expanded(image.width() >> halvings, image.height() >> halvings, QImage::Format_RGBA8888_Premultiplied);
    std::vector<std::uint64_t> sums(expanded.width());
    for (int y = 0; y < expanded.height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int row = y << halvings; row < (y + 1) << halvings; ++row) {
            const uchar* indices = image.constScanLine(row);
            // Four halvings make blocks of 16 by 16 pixels, so a lane reaches at most 256 * 255 =
            // 65280. That fits 16 bits and never carries into the next channel.
            for (std::size_t x = 0; x < sums.size() << halvings; ++x) sums[x >> halvings] += lanes[indices[x]];
        }
        uchar* bytes = expanded.scanLine(y);
        for (const std::uint64_t sum : sums) {
            const QRgba64 total = QRgba64::fromRgba64(sum);
            // The shift divides by the pixels in a block: two halvings sum 16 pixels, and the
            // shift is 4.
            for (const int channel : {total.red(), total.green(), total.blue(), total.alpha()}) {
                *bytes++ = static_cast<uchar>(channel >> 2 * halvings);
            }
        }
    }
    return expanded;
}

} // namespace

// An empty `source` must stay empty. Wrapped in the lambda it would pass the test in `Pixels` and
// then throw when called.
Texture::Texture(QSize size, Mipmaps mipmaps, Source source)
    : Texture(size, mipmaps, source ? [source = std::move(source)](int) { return source(); } : HalvingSource()) {}

Texture::Texture(QSize size, Mipmaps mipmaps, HalvingSource source)
    : size_(size), mipmaps_(mipmaps), source_(std::move(source)) {}

TexturePtr Texture::FromImage(QImage image, Mipmaps mipmaps) {
    const QSize size = image.size();
    return std::make_shared<Texture>(size, mipmaps, [image = std::move(image)] { return image; });
}

TexturePtr Texture::FromPng(const QByteArray& bytes, Mipmaps mipmaps) {
    const auto decode = [bytes] { return QImage::fromData(bytes, "PNG"); };
    // The first decode only proves the bytes and gives the size; its image is dropped, and
    // `decode` runs again for the pixels.
    const QSize size = decode().size();
    return size.isEmpty() ? nullptr : std::make_shared<Texture>(size, mipmaps, decode);
}

TexturePtr Texture::FromFile(const QString& path) {
    const QSize size = QImageReader(path, "PNG").size();
    if (size.isEmpty()) return nullptr;
    const QString half = HalfSizePath(path);
    // The copy must match exactly, rounded down: 301 by 200 needs 150 by 100. A missing copy has
    // an invalid size and fails here too.
    if (QImageReader(half, "PNG").size() != QSize(size.width() >> 1, size.height() >> 1)) {
        return std::make_shared<Texture>(size, Mipmaps::Yes, [path] { return QImage(path, "PNG"); });
    }
    return std::make_shared<Texture>(size, Mipmaps::Yes, HalvingSource([path, half](int halvings) {
                                         return QImage(halvings == 1 ? half : path, "PNG");
                                     }));
}

QString Texture::HalfSizePath(const QString& path) {
    return path.chopped(path.endsWith(".png") ? 4 : 0) + ".half.png";
}

QImage Texture::Pixels(int halvings) const {
    // A side never reaches 0: 5 pixels halved three times would, and become 1.
    const QSize size(std::max(1, size_.width() >> halvings), std::max(1, size_.height() >> halvings));
    QImage image = source_ ? source_(halvings) : QImage();
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (image.format() == QImage::Format_Indexed8) {
        // Blocks are averaged only when they tile the image exactly. A half-size copy already has
        // the wanted size, so it fails this test and is expanded without halving.
        const bool divides = halvings <= MostPaletteHalvings && size * (1 << halvings) == image.size();
        image = ExpandPalette(image, divides ? halvings : 0);
    }
    if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

void Texture::Update(QImage image, std::optional<QRect> changed) {
    // Enough for the frames that may come between two draws.
    constexpr std::size_t KeptChanges = 4;
    // A change of unknown extent, or of size, makes the older rectangles useless. The comparison
    // needs the old `size_`, so it comes first.
    if (image.size() != size_ || !changed) changes_.clear();
    size_ = image.size();
    source_ = [image = std::move(image)](int) { return image; };
    // The revision moves on before the rectangle is logged, because each entry carries the
    // revision it led to.
    Touch();
    if (!changed) return;
    if (changes_.size() == KeptChanges) changes_.erase(changes_.begin());
    changes_.emplace_back(revision_, *changed);
}

std::optional<QRect> Texture::ChangedSince(std::uint64_t revision) const {
    QRect changed;
    std::uint64_t at = revision_;
    // Walks back from the newest change, one revision a step. From revision 7 back to 5 it joins
    // the entries for 7 and 6. A gap in the numbers, or a log that ends too early, gives no answer
    // rather than a rectangle that is too small.
    for (auto change = changes_.rbegin(); change != changes_.rend() && at > revision; ++change, --at) {
        if (change->first != at) return std::nullopt;
        changed |= change->second;
    }
    return at == revision ? std::optional(changed) : std::nullopt;
}

} // namespace burraco
