#pragma once

#include "Ui/Render/DrawList.h"

#include <QOpenGLExtraFunctions>
#include <QOpenGLShaderProgram>

#include <map>
#include <string>
#include <unordered_map>

class QOpenGLFramebufferObject;

namespace burraco::ui {

class RenderTarget;

/// The programs, textures and buffers of one OpenGL ES 3.0 context, which must be current whenever it is used or
/// destroyed. Everything in it can be made again from what the rest of the app holds.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    QOpenGLExtraFunctions& Gl() { return gl_; }

    /// Who makes the coarser levels of a mipmapped render target after each drawing. The processor does where GL
    /// itself runs on it, and the driver elsewhere, unless `BURRACO_TARGET_LEVELS` is `processor` or `driver` when the
    /// context is made. Decoded pictures always have theirs made on the processor.
    enum class LevelMaker { Processor, Driver };
    LevelMaker TargetLevelMaker() const { return targetLevelMaker_; }

    /// Binds the program with this GLSL ES 3.00 source, which has no version line: it is compiled once with `VERTEX`
    /// and once with `FRAGMENT` defined. Throws `InvalidOperationError` with the compiler's message.
    QOpenGLShaderProgram& UseProgram(const std::string& source);

    /// Binds a decoded texture, as fine as the target being drawn: premultiplied, with its top row at v = 0. Null binds
    /// plain white.
    void Bind(const TexturePtr& texture, int unit);

    /// Draws indexed triangles. Each vertex is a run of floats, split over the attribute locations 0, 1, ... by
    /// `sizes`.
    void DrawTriangles(std::span<const float> vertices, std::initializer_list<int> sizes,
                       std::span<const std::uint32_t> indices);

    /// The two halves of `DrawTriangles`, for drawing one upload in several ranges.
    void Upload(std::span<const std::byte> vertices, std::initializer_list<int> sizes,
                std::span<const std::uint32_t> indices);
    void DrawRange(std::size_t firstIndex, std::size_t count);

    /// The pixels of a picture, made before they are needed.
    struct Decoded {
        TexturePtr texture;
        std::uint64_t revision;
        int halvings;
        QImage pixels;
        std::vector<QImage> levels;
    };
    /// Decodes the pictures among these as a new context would need them. Needs no context, and runs on any thread
    /// while nothing changes the pictures' pixels.
    static std::vector<Decoded> DecodeAhead(std::span<const DrawList::TextureUse> uses);

    /// Brings these textures up to date, decoding the new ones side by side unless `ahead` has them, and frees those
    /// that nobody holds any more. It may change the bound framebuffer.
    void Prepare(std::span<const DrawList::TextureUse> uses, std::vector<Decoded> ahead = {});
    /// Binds a texture that `Prepare` has seen, or white for null, to the active unit.
    void BindPrepared(const Texture* texture);
    /// Changes whenever the pixels held for this texture do, however it came to be stored again; 0 while none are.
    std::uint64_t Stamp(const Texture* texture) const;
    /// The part of the texture, in texture coordinates from 0 to 1, whose pixels may look different since it had
    /// `stamp`, filtering included; none when that is not known, and empty when nothing changed.
    std::optional<QRectF> ChangedSince(const Texture* texture, std::uint64_t stamp) const;

private:
    struct Resident {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
        std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
        std::optional<std::uint64_t> revision;
        int halvings = 0;
        QSize size;
        std::uint64_t stamp = 0, lastUsed = 0;
        /// Since `wholeStamp`, the pixels were only ever replaced in part, at these stamps and in these texture
        /// coordinates.
        std::uint64_t wholeStamp = 0;
        std::vector<std::pair<std::uint64_t, QRectF>> parts;
    };

    Resident& ResidentOf(const TexturePtr& texture);
    void Evict(Resident& resident);
    void EvictUnwanted();
    /// `levels` is the chain below `pixels`, when it was made beforehand.
    void Store(Texture& texture, Resident& resident, const QImage& pixels, int halvings,
               std::span<const QImage> levels = {});
    /// Sends only the pixels that changed, when the texture knows which and is held as it was; false otherwise.
    bool StorePart(const Texture& texture, Resident& resident, const QImage& pixels, int halvings);
    void Render(RenderTarget& target, Resident& resident, int halvings);
    /// Into the bound texture, whose levels must all have the same format.
    void StoreLevel(int level, const QImage& image, GLint format = GL_RGBA8);
    void FinishTexture(Texture& texture, QSize size);

    QOpenGLExtraFunctions gl_;
    LevelMaker targetLevelMaker_;
    std::map<std::string, std::unique_ptr<QOpenGLShaderProgram>, std::less<>> programs_;
    std::unordered_map<const Texture*, Resident> residents_;
    TexturePtr white_;
    std::uint64_t frame_ = 0, stamps_ = 0;
    int targetHalvings_ = 0;
    GLuint vertexArray_ = 0;
    std::array<GLuint, 2> buffers_{};
    GLuint enabledAttributes_ = 0;
};

} // namespace burraco::ui
