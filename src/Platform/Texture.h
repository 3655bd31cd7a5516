#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

namespace burraco {

class Texture;
/// Textures are shared: whatever still shows one keeps it alive.
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It knows how to produce its pixels, so the renderer decodes it only when it is first
/// shown, keeps it no larger than it is shown, and can fetch it again after losing its context.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    enum class Mipmaps { No, Yes };
    using Source = std::function<QImage()>;

    Texture(QSize size, Mipmaps mipmaps, Source source);
    virtual ~Texture() = default;

    static TexturePtr FromImage(QImage image, Mipmaps mipmaps = Mipmaps::No);
    /// Null unless the whole file decodes.
    static TexturePtr FromPng(const QByteArray& bytes, Mipmaps mipmaps = Mipmaps::Yes);
    /// Reads only the header now; null when the file is missing or no picture.
    static TexturePtr FromFile(const QString& path);

    QSize Size() const { return size_; }
    bool HasMipmaps() const { return mipmaps_ == Mipmaps::Yes; }
    /// Whether the picture is drawn off screen instead of being decoded.
    virtual bool IsRenderTarget() const { return false; }

    /// Premultiplied RGBA bytes, halved `halvings` times; transparent if the source fails. Safe on any thread.
    QImage Pixels(int halvings = 0) const;

    /// Replaces the pixels, as a video does with each frame. Whoever shows the texture must be asked to repaint.
    void Update(QImage image);
    /// Changes whenever the pixels do.
    std::uint64_t Revision() const { return revision_; }

    /// What the renderer holds for this texture at present; 0 before it was first shown.
    std::int64_t NativeBytes() const { return nativeBytes_; }
    void SetNativeBytes(std::int64_t bytes) { nativeBytes_ = bytes; }

protected:
    void Touch() { ++revision_; }

private:
    QSize size_;
    Mipmaps mipmaps_;
    Source source_;
    std::uint64_t revision_ = 0;
    std::int64_t nativeBytes_ = 0;
};

} // namespace burraco
