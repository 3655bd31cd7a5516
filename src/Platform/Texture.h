#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace burraco {

class Texture;
/// Textures are shared: whatever still shows one keeps it alive.
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It knows how to produce its pixels, so the renderer decodes it only when it is first
/// shown, keeps it no larger than it is shown, and can fetch it again after losing its context.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// `Yes` may be held coarser than its size, as it is shown, with a chain of coarser levels below. `Shown` is only
    /// held as coarse as it is shown, without a chain: a video frame, which is gone before anyone looks closer.
    enum class Mipmaps { No, Yes, Shown };
    using Source = std::function<QImage()>;
    /// Makes the pixels already halved, where that is cheaper than halving the whole picture.
    using HalvingSource = std::function<QImage(int halvings)>;

    Texture(QSize size, Mipmaps mipmaps, Source source);
    Texture(QSize size, Mipmaps mipmaps, HalvingSource source);
    virtual ~Texture() = default;

    static TexturePtr FromImage(QImage image, Mipmaps mipmaps = Mipmaps::No);
    /// Null unless the whole file decodes.
    static TexturePtr FromPng(const QByteArray& bytes, Mipmaps mipmaps = Mipmaps::Yes);
    /// Reads only the header now; null when the file is missing or no picture. A copy of half the size beside it,
    /// named as `HalfSizePath` says, is read instead whenever half the size is wanted.
    static TexturePtr FromFile(const QString& path);
    /// "room.half.png" for "room.png".
    static QString HalfSizePath(const QString& path);

    QSize Size() const { return size_; }
    bool HasMipmaps() const { return mipmaps_ != Mipmaps::No; }
    bool HasMipChain() const { return mipmaps_ == Mipmaps::Yes; }
    /// Whether the picture is drawn off screen instead of being decoded.
    virtual bool IsRenderTarget() const { return false; }

    /// Premultiplied RGBA bytes, halved `halvings` times; transparent if the source fails. Safe on any thread.
    QImage Pixels(int halvings = 0) const;

    /// Replaces the pixels, as a video does with each frame. Whoever shows the texture must be asked to repaint.
    /// `changed`, when known, holds every pixel that differs from the last picture, so that only those are sent again.
    void Update(QImage image, std::optional<QRect> changed = std::nullopt);
    /// Changes whenever the pixels do.
    std::uint64_t Revision() const { return revision_; }
    /// The pixels that have changed since `revision`, when known; empty when none have.
    std::optional<QRect> ChangedSince(std::uint64_t revision) const;

    /// What the renderer holds for this texture at present; 0 before it was first shown.
    std::int64_t NativeBytes() const { return nativeBytes_; }
    void SetNativeBytes(std::int64_t bytes) { nativeBytes_ = bytes; }

protected:
    void Touch() { ++revision_; }

private:
    QSize size_;
    Mipmaps mipmaps_;
    HalvingSource source_;
    std::uint64_t revision_ = 0;
    /// The revision that each of the last few known changes led to, newest last.
    std::vector<std::pair<std::uint64_t, QRect>> changes_;
    std::int64_t nativeBytes_ = 0;
};

} // namespace burraco
