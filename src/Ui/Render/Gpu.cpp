#include "Ui/Render/Gpu.h"

#include "Contracts/Errors.h"
#include "Ui/Render/RenderTarget.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <thread>

namespace burraco::ui {
namespace {

/// A picture is kept this much finer than it is shown, so that a little zoom needs no new decoding.
constexpr double PictureHeadroom = 1.2;
/// A render target is drawn this much finer, which is what smooths the edges in it.
constexpr double TargetHeadroom = 1.8;
constexpr int MostHalvings = 2;
/// Beyond this, pictures that are not on the screen are given up, oldest first.
constexpr std::int64_t PictureBudget = 32 << 20;

int HalvingsFor(const DrawList::TextureUse& use) {
    const double headroom = use.texture->IsRenderTarget() ? TargetHeadroom : PictureHeadroom;
    int halvings = 0;
    while (use.texture->HasMipmaps() && halvings < MostHalvings &&
           use.magnification * headroom * (2 << halvings) <= 1) {
        ++halvings;
    }
    return halvings;
}

/// The chain of coarser levels below a picture, down to one pixel. Each is sampled from the one above as a driver's
/// linearly filtered blit of half the size does, with weights in 256ths and rounding after each of the two steps, which
/// for even sizes averages each block of four.
std::vector<QImage> MipLevels(const QImage& picture) {
    const auto mix = [](int a, int b, int weight) { return (a * (256 - weight) + b * weight + 128) >> 8; };
    std::vector<QImage> levels;
    const QImage* above = &picture;
    while (above->width() > 1 || above->height() > 1) {
        const int width = above->width(), height = above->height();
        QImage level(std::max(1, width / 2), std::max(1, height / 2), QImage::Format_RGBA8888_Premultiplied);
        const double across = static_cast<double>(width) / level.width();
        const double down = static_cast<double>(height) / level.height();
        for (int y = 0; y < level.height(); ++y) {
            const double at = std::clamp((y + 0.5) * down - 0.5, 0.0, height - 1.0);
            const int top = static_cast<int>(at), lower = static_cast<int>((at - top) * 256);
            const uchar *upper = above->constScanLine(top),
                        *under = above->constScanLine(std::min(top + 1, height - 1));
            uchar* out = level.scanLine(y);
            for (int x = 0; x < level.width(); ++x) {
                const double place = std::clamp((x + 0.5) * across - 0.5, 0.0, width - 1.0);
                const int left = static_cast<int>(place), further = static_cast<int>((place - left) * 256);
                const int right = std::min(left + 1, width - 1);
                for (int channel = 0; channel < 4; ++channel) {
                    const auto sample = [&](const uchar* row) {
                        return mix(row[4 * left + channel], row[4 * right + channel], further);
                    };
                    *out++ = static_cast<uchar>(mix(sample(upper), sample(under), lower));
                }
            }
        }
        levels.push_back(std::move(level));
        above = &levels.back();
    }
    return levels;
}

/// Whether GL draws on the processor, as Mesa's llvmpipe, softpipe and swrast do, and SwiftShader in an emulator. There
/// reading a render target back to make its levels costs less than the driver's first mipmap; on a graphics processor
/// the read waits for all the drawing before it, while the driver makes the levels where they are.
bool RasterisesInSoftware(const QString& renderer) {
    static constexpr std::array Names = {"llvmpipe", "softpipe", "swrast", "SwiftShader"};
    return std::ranges::any_of(
        Names, [&](const char* name) { return renderer.contains(QLatin1String(name), Qt::CaseInsensitive); });
}

Gpu::LevelMaker TargetLevelMakerFor(QOpenGLExtraFunctions& gl) {
    const QString chosen = qEnvironmentVariable("BURRACO_TARGET_LEVELS");
    if (chosen == "processor") return Gpu::LevelMaker::Processor;
    if (chosen == "driver") return Gpu::LevelMaker::Driver;
    const auto* renderer = reinterpret_cast<const char*>(gl.glGetString(GL_RENDERER));
    return RasterisesInSoftware(QString::fromLatin1(renderer)) ? Gpu::LevelMaker::Processor : Gpu::LevelMaker::Driver;
}

/// Decodes what is not decoded yet.
void DecodeAll(std::vector<Gpu::Decoded>& work) {
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (auto i = next++; i < work.size(); i = next++) {
            if (!work[i].pixels.isNull()) continue;
            work[i].pixels = work[i].texture->Pixels(work[i].halvings);
            if (work[i].texture->HasMipChain()) work[i].levels = MipLevels(work[i].pixels);
        }
    };
    // Those that may be held coarser take long: pictures from files to decode, a video's frames to halve. The others
    // are ready in memory and not worth a thread.
    const auto slow = std::ranges::count_if(work, [](const auto& item) { return item.texture->HasMipmaps(); });
    std::vector<std::jthread> helpers;
    for (auto n = std::min<std::ptrdiff_t>(slow, std::thread::hardware_concurrency()); n > 1; --n) {
        helpers.emplace_back(decode);
    }
    decode();
}

} // namespace

Gpu::Gpu() : gl_(QOpenGLContext::currentContext()), targetLevelMaker_(TargetLevelMakerFor(gl_)) {
    gl_.glGenVertexArrays(1, &vertexArray_);
    gl_.glGenBuffers(2, buffers_.data());
    QImage white(1, 1, QImage::Format_RGBA8888_Premultiplied);
    white.fill(Qt::white);
    white_ = Texture::FromImage(white);
    Bind(white_, 0);
}

Gpu::~Gpu() {
    for (auto& entry : residents_) Evict(entry.second);
    gl_.glDeleteBuffers(2, buffers_.data());
    gl_.glDeleteVertexArrays(1, &vertexArray_);
}

QOpenGLShaderProgram& Gpu::UseProgram(const std::string& source) {
    auto known = programs_.find(source);
    if (known == programs_.end()) {
        auto program = std::make_unique<QOpenGLShaderProgram>();
        const auto stage = [&](const char* name) {
            return QByteArray::fromStdString(std::string("#version 300 es\n#define ") + name +
                                             "\nprecision highp float;\n" + source);
        };
        if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, stage("VERTEX")) ||
            !program->addShaderFromSourceCode(QOpenGLShader::Fragment, stage("FRAGMENT")) || !program->link()) {
            throw InvalidOperationError("A shader does not compile: " + program->log().toStdString());
        }
        known = programs_.emplace(source, std::move(program)).first;
    }
    known->second->bind();
    return *known->second;
}

void Gpu::Bind(const TexturePtr& texture, int unit) {
    gl_.glActiveTexture(GL_TEXTURE0 + unit);
    if (texture) {
        Resident& resident = ResidentOf(texture);
        const int halvings = texture->HasMipmaps() ? targetHalvings_ : 0;
        if (resident.revision != texture->Revision() || resident.halvings > halvings) {
            Store(*texture, resident, texture->Pixels(halvings), halvings);
        }
    }
    BindPrepared(texture.get());
    gl_.glActiveTexture(GL_TEXTURE0);
}

void Gpu::BindPrepared(const Texture* texture) {
    gl_.glBindTexture(GL_TEXTURE_2D, residents_.at(texture ? texture : white_.get()).name);
}

std::uint64_t Gpu::Stamp(const Texture* texture) const {
    const auto resident = residents_.find(texture ? texture : white_.get());
    return resident == residents_.end() ? 0 : resident->second.stamp;
}

std::optional<QRectF> Gpu::ChangedSince(const Texture* texture, std::uint64_t stamp) const {
    const auto found = residents_.find(texture);
    if (found == residents_.end() || stamp < found->second.wholeStamp) return std::nullopt;
    const Resident& resident = found->second;
    QRectF changed;
    for (const auto& [at, part] : resident.parts) {
        if (at > stamp) changed |= part;
    }
    if (changed.isEmpty()) return changed;
    // Filtering carries a texel into its neighbours' pixels.
    const double across = 1.0 / resident.size.width(), down = 1.0 / resident.size.height();
    return changed.adjusted(-across, -down, across, down);
}

void Gpu::DrawTriangles(std::span<const float> vertices, std::initializer_list<int> sizes,
                        std::span<const std::uint32_t> indices) {
    Upload(std::as_bytes(vertices), sizes, indices);
    DrawRange(0, indices.size());
}

void Gpu::Upload(std::span<const std::byte> vertices, std::initializer_list<int> sizes,
                 std::span<const std::uint32_t> indices) {
    gl_.glBindVertexArray(vertexArray_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl_.glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(), GL_STREAM_DRAW);

    const auto stride = static_cast<GLsizei>(std::reduce(sizes.begin(), sizes.end()) * sizeof(float));
    GLuint location = 0;
    std::uintptr_t offset = 0;
    for (const int size : sizes) {
        gl_.glEnableVertexAttribArray(location);
        gl_.glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += size * sizeof(float);
    }
    for (GLuint unused = location; unused < enabledAttributes_; ++unused) gl_.glDisableVertexAttribArray(unused);
    enabledAttributes_ = location;
}

void Gpu::DrawRange(std::size_t firstIndex, std::size_t count) {
    gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

std::vector<Gpu::Decoded> Gpu::DecodeAhead(std::span<const DrawList::TextureUse> uses) {
    std::vector<Decoded> work;
    for (const auto& use : uses) {
        // Only pictures from files and a video's frames take long to make ready: decoded or halved.
        if (use.texture->HasMipmaps() && !use.texture->IsRenderTarget()) {
            work.push_back({use.texture, use.texture->Revision(), HalvingsFor(use), {}, {}});
        }
    }
    DecodeAll(work);
    return work;
}

void Gpu::Prepare(std::span<const DrawList::TextureUse> uses, std::vector<Decoded> ahead) {
    ++frame_;
    std::vector<Decoded> work;
    std::vector<const DrawList::TextureUse*> targets;
    for (const auto& use : uses) {
        const Resident& resident = ResidentOf(use.texture);
        const bool tooCoarse = resident.halvings > 0 && use.magnification * (1 << resident.halvings) > 1;
        if (resident.revision == use.texture->Revision() && !tooCoarse) continue;
        if (use.texture->IsRenderTarget()) {
            targets.push_back(&use);
            continue;
        }
        Decoded item{use.texture, use.texture->Revision(), HalvingsFor(use), {}, {}};
        const auto made = std::ranges::find_if(ahead, [&](const Decoded& decoded) {
            return decoded.texture == item.texture && decoded.revision == item.revision &&
                   decoded.halvings == item.halvings;
        });
        if (made != ahead.end()) item = std::move(*made);
        work.push_back(std::move(item));
    }
    DecodeAll(work);
    for (const auto& [texture, revision, halvings, pixels, levels] : work) {
        Store(*texture, ResidentOf(texture), pixels, halvings, levels);
    }
    for (const auto* use : targets)
        Render(static_cast<RenderTarget&>(*use->texture), ResidentOf(use->texture), HalvingsFor(*use));
    EvictUnwanted();
}

void Gpu::EvictUnwanted() {
    std::int64_t bytes = 0;
    std::vector<Resident*> unseen;
    for (auto& [address, resident] : residents_) {
        const auto texture = resident.texture.lock();
        if (!texture) {
            Evict(resident);
        } else if (texture->HasMipmaps()) {
            bytes += texture->NativeBytes();
            if (resident.lastUsed != frame_) unseen.push_back(&resident);
        }
    }
    std::ranges::sort(unseen, {}, &Resident::lastUsed);
    for (auto oldest = unseen.begin(); oldest != unseen.end() && bytes > PictureBudget; ++oldest) {
        bytes -= (*oldest)->texture.lock()->NativeBytes();
        Evict(**oldest);
    }
    std::erase_if(residents_, [](const auto& entry) { return entry.second.texture.expired(); });
}

Gpu::Resident& Gpu::ResidentOf(const TexturePtr& texture) {
    Resident& resident = residents_[texture.get()];
    // A new texture may lie at the address of one that has gone.
    if (resident.texture.expired()) {
        Evict(resident);
        resident.texture = texture;
    }
    resident.lastUsed = frame_;
    return resident;
}

void Gpu::Evict(Resident& resident) {
    if (!resident.framebuffer && resident.name) gl_.glDeleteTextures(1, &resident.name);
    if (const auto texture = resident.texture.lock()) texture->SetNativeBytes(0);
    resident = {};
}

void Gpu::Store(Texture& texture, Resident& resident, const QImage& pixels, int halvings,
                std::span<const QImage> levels) {
    if (StorePart(texture, resident, pixels, halvings)) return;
    if (!resident.name) gl_.glGenTextures(1, &resident.name);
    gl_.glBindTexture(GL_TEXTURE_2D, resident.name);
    // The chain is made here rather than by the driver, whose first mipmap costs more than all of these together.
    const std::vector<QImage> made =
        texture.HasMipChain() && levels.empty() ? MipLevels(pixels) : std::vector<QImage>();
    if (levels.empty()) levels = made;
    for (int level = 0; level <= std::ssize(levels); ++level)
        StoreLevel(level, level == 0 ? pixels : levels[level - 1]);
    FinishTexture(texture, pixels.size());
    resident.revision = texture.Revision();
    resident.halvings = halvings;
    resident.size = pixels.size();
    resident.stamp = resident.wholeStamp = ++stamps_;
    resident.parts.clear();
}

bool Gpu::StorePart(const Texture& texture, Resident& resident, const QImage& pixels, int halvings) {
    // Enough to tell the few frames that a kept picture may lag behind.
    constexpr std::size_t KeptParts = 8;
    if (!resident.name || resident.framebuffer || texture.HasMipChain() || !resident.revision ||
        resident.halvings != halvings || resident.size != pixels.size()) {
        return false;
    }
    const auto changed = texture.ChangedSince(*resident.revision);
    if (!changed) return false;
    // In the pixels held, which may be halved, and then from a little more than their own block.
    const int side = 1 << halvings, spill = halvings > 0 ? 1 : 0;
    const QRect part = QRect(QPoint(changed->left() / side - spill, changed->top() / side - spill),
                             QPoint(changed->right() / side + spill, changed->bottom() / side + spill)) &
                       QRect(QPoint(), pixels.size());
    if (changed->isEmpty() || part.isEmpty()) {
        resident.revision = texture.Revision();
        return true;
    }
    gl_.glBindTexture(GL_TEXTURE_2D, resident.name);
    gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pixels.bytesPerLine() / 4));
    gl_.glTexSubImage2D(GL_TEXTURE_2D, 0, part.x(), part.y(), part.width(), part.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.constScanLine(part.y()) + std::ptrdiff_t{4} * part.x());
    resident.revision = texture.Revision();
    resident.stamp = ++stamps_;
    if (resident.parts.size() == KeptParts) {
        resident.wholeStamp = resident.parts.front().first;
        resident.parts.erase(resident.parts.begin());
    }
    const QSizeF size = pixels.size();
    resident.parts.emplace_back(resident.stamp, QRectF(part.x() / size.width(), part.y() / size.height(),
                                                       part.width() / size.width(), part.height() / size.height()));
    return true;
}

void Gpu::Render(RenderTarget& target, Resident& resident, int halvings) {
    const QSize size = target.Size() / (1 << halvings);
    // Noted first, so that a painter that throws is not run again in every frame.
    resident.revision = target.Revision();
    resident.halvings = targetHalvings_ = halvings;
    resident.stamp = resident.wholeStamp = ++stamps_;
    resident.parts.clear();
    if (!resident.framebuffer || resident.framebuffer->size() != size) {
        const auto depth = target.HasDepth() ? QOpenGLFramebufferObject::Depth : QOpenGLFramebufferObject::NoAttachment;
        resident.framebuffer = std::make_unique<QOpenGLFramebufferObject>(size, depth);
        resident.name = resident.framebuffer->texture();
    }
    if (!resident.framebuffer->bind()) throw InvalidOperationError("A render target could not be created.");
    gl_.glViewport(0, 0, size.width(), size.height());
    gl_.glDisable(GL_SCISSOR_TEST);
    gl_.glDisable(GL_CULL_FACE);
    target.HasDepth() ? gl_.glEnable(GL_DEPTH_TEST) : gl_.glDisable(GL_DEPTH_TEST);
    gl_.glDepthMask(GL_TRUE);
    gl_.glEnable(GL_BLEND);
    gl_.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl_.glClearColor(0, 0, 0, 0);
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (target.GetPainter()) target.GetPainter()(*this);
    gl_.glBindTexture(GL_TEXTURE_2D, resident.name);
    if (target.HasMipChain() && targetLevelMaker_ == LevelMaker::Driver) {
        gl_.glGenerateMipmap(GL_TEXTURE_2D);
    } else if (target.HasMipChain()) {
        // Read back and made here, as for a decoded picture, which costs less than software GL's first mipmap. The
        // chain is made from GL's rows, bottom first, which samples the same pixels as from the top.
        QImage pixels(size, QImage::Format_RGBA8888_Premultiplied);
        // The painter may have drawn through framebuffers of its own.
        resident.framebuffer->bind();
        gl_.glPixelStorei(GL_PACK_ALIGNMENT, 4);
        gl_.glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.bits());
        const std::vector<QImage> levels = MipLevels(pixels);
        const auto format = static_cast<GLint>(resident.framebuffer->format().internalTextureFormat());
        for (int level = 1; level <= std::ssize(levels); ++level) StoreLevel(level, levels[level - 1], format);
    }
    FinishTexture(target, size);
}

void Gpu::StoreLevel(int level, const QImage& image, GLint format) {
    gl_.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(image.bytesPerLine() / 4));
    gl_.glTexImage2D(GL_TEXTURE_2D, level, format, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.constBits());
}

void Gpu::FinishTexture(Texture& texture, QSize size) {
    const bool mipmaps = texture.HasMipChain();
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::int64_t bytes = std::int64_t{4} * size.width() * size.height();
    texture.SetNativeBytes(mipmaps ? bytes * 4 / 3 : bytes);
}

} // namespace burraco::ui
