#include "Platform/Texture.h"

#include <QImageReader>

#include <algorithm>
#include <utility>

namespace burraco {
namespace {

/// Premultiplies the few colours instead of the many pixels.
QImage WithoutPalette(QImage image) {
    QList<QRgb> colours = image.colorTable();
    for (QRgb& colour : colours) colour = qPremultiply(colour);
    image.setColorTable(colours);
    image.convertTo(QImage::Format_ARGB32);
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

Texture::Texture(QSize size, Mipmaps mipmaps, Source source)
    : size_(size), mipmaps_(mipmaps), source_(std::move(source)) {}

TexturePtr Texture::FromImage(QImage image, Mipmaps mipmaps) {
    const QSize size = image.size();
    return std::make_shared<Texture>(size, mipmaps, [image = std::move(image)] { return image; });
}

TexturePtr Texture::FromPng(const QByteArray& bytes, Mipmaps mipmaps) {
    const auto decode = [bytes] { return QImage::fromData(bytes, "PNG"); };
    const QSize size = decode().size();
    return size.isEmpty() ? nullptr : std::make_shared<Texture>(size, mipmaps, decode);
}

TexturePtr Texture::FromFile(const QString& path) {
    const QSize size = QImageReader(path, "PNG").size();
    if (size.isEmpty()) return nullptr;
    return std::make_shared<Texture>(size, Mipmaps::Yes, [path] { return QImage(path, "PNG"); });
}

QImage Texture::Pixels(int halvings) const {
    const QSize size(std::max(1, size_.width() >> halvings), std::max(1, size_.height() >> halvings));
    QImage image = source_ ? source_() : QImage();
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::transparent);
    }
    // Converted first: scaling a palette picture would dither the result back into a palette.
    if (image.format() == QImage::Format_Indexed8) image = WithoutPalette(std::move(image));
    if (image.size() != size) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_RGBA8888_Premultiplied);
    return image;
}

void Texture::Update(QImage image) {
    size_ = image.size();
    source_ = [image = std::move(image)] { return image; };
    Touch();
}

} // namespace burraco
