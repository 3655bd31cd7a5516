#include "Ui/Render/Renderer.h"

#include "Contracts/Errors.h"
#include "Platform/FreedMemory.h"
#include "Ui/Render/Gpu.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace burraco::ui {
namespace {

constexpr Color SideBars(0.012, 0.027, 0.02);
/// Changes in more separate places than this are drawn again as the one box around them.
constexpr std::size_t MostAreas = 4;
/// A window that the window system asks to show again is shown whole this many times: at once, and in the frame after,
/// which a change of size needs, as the drawable takes its new size only at a swap.
constexpr int WholePresentsAsked = 2;
/// Beyond this share of the surface, drawing everything costs hardly more than drawing what changed.
constexpr double MostChangedShare = 0.5;

using Kind = DrawList::Command::Kind;

const std::string PlainShader = R"(
#ifdef VERTEX
#define varying out
#else
#define varying in
#endif
varying vec2 uv;
varying vec4 color;
#ifdef SHAPED
varying vec4 places;
flat varying vec4 halfSizes, shapeRadii, clipRadii, border;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec4 aShapeRadii;
layout(location = 4) in vec4 aClip;
layout(location = 5) in vec4 aClipRadii;
layout(location = 6) in vec4 aBorder;
uniform vec2 surface;

void main() {
    gl_Position = vec4(aPlace.xy / surface * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = aPlace.zw;
    color = aColor;
#ifdef SHAPED
    places = vec4(aShape.xy, aClip.xy);
    halfSizes = vec4(aShape.zw, aClip.zw);
    shapeRadii = aShapeRadii;
    clipRadii = aClipRadii;
    border = aBorder;
#endif
}
#else
uniform sampler2D picture;
out vec4 result;

// How much of the pixel at p, measured from the centre, a rounded box covers.
float Coverage(vec2 p, vec2 halfSize, vec4 radii) {
    vec2 side = p.x < 0.0 ? radii.xw : radii.yz;
    float radius = p.y < 0.0 ? side.x : side.y;
    vec2 q = abs(p) - halfSize + radius;
    float distance = min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - radius;
    return clamp(0.5 - distance, 0.0, min(1.0, 2.0 * min(halfSize.x, halfSize.y)));
}

void main() {
    // The bias trades a trace of shimmer for card indices that stay sharp between mipmap levels.
    result = texture(picture, uv, -0.6) * vec4(color.rgb * color.a, color.a);
#ifdef SHAPED
    float coverage = Coverage(places.xy, halfSizes.xy, shapeRadii);
    if (border != vec4(0.0)) {
        vec4 innerRadii = max(shapeRadii - max(border.xzzx, border.yyww), 0.0);
        vec2 innerHalf = max(halfSizes.xy - 0.5 * (border.xy + border.zw), 0.0);
        coverage -= Coverage(places.xy - 0.5 * (border.xy - border.zw), innerHalf, innerRadii);
    }
    result *= max(coverage, 0.0) * Coverage(places.zw, halfSizes.zw, clipRadii);
#endif
}
#endif
)";
const std::string ShapedShader = "#define SHAPED\n" + PlainShader;

static_assert(sizeof(DrawList::Vertex) == 7 * 4 * sizeof(float), "the shader reads a vertex as seven vec4");

/// Where the window system can show a part of a window's back buffer without swapping, a function that does it for a
/// box in GL's coordinates; null elsewhere. Only a swap makes the window system look again at the window's size.
std::function<void(const QRect&)> PartialPresenter(QOpenGLContext& context) {
#if QT_CONFIG(xcb_glx_plugin)
    if (context.nativeInterface<QNativeInterface::QGLXContext>()) {
        using CurrentDisplay = void* (*)();
        using CurrentDrawable = unsigned long (*)();
        using Extensions = const char* (*)(void*, int);
        using Copy = void (*)(void*, unsigned long, int, int, int, int);
        const auto display = reinterpret_cast<CurrentDisplay>(context.getProcAddress("glXGetCurrentDisplay"));
        const auto drawable = reinterpret_cast<CurrentDrawable>(context.getProcAddress("glXGetCurrentDrawable"));
        const auto extensions = reinterpret_cast<Extensions>(context.getProcAddress("glXQueryExtensionsString"));
        const auto copy = reinterpret_cast<Copy>(context.getProcAddress("glXCopySubBufferMESA"));
        if (!display || !drawable || !extensions || !copy || !display()) return {};
        const char* names = extensions(display(), 0);
        if (!names || !std::strstr(names, "GLX_MESA_copy_sub_buffer")) return {};
        return [=](const QRect& box) { copy(display(), drawable(), box.x(), box.y(), box.width(), box.height()); };
    }
#endif
    return {};
}

/// How long the window draws nothing before the memory that the allocator holds on to for drawing goes back.
constexpr int RestMilliseconds = 2000;

/// Where a command can touch pixels: around its triangles and inside its scissor. A layer's start clears its scissor.
QRect Bounds(const DrawList& list, const DrawList::Command& command) {
    if (command.kind == Kind::BeginLayer) return command.scissor;
    if (command.indexCount == 0) return {};
    constexpr float Far = 1e6;
    float left = Far, top = Far, right = -Far, bottom = -Far;
    for (const auto index : std::span(list.Indices()).subspan(command.firstIndex, command.indexCount)) {
        const auto& vertex = list.Vertices()[index];
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    const auto pixel = [&](float at) { return static_cast<int>(std::clamp(at, -Far, Far)); };
    // A pixel more on every side, against rounding.
    const QRect around(QPoint(pixel(std::floor(left)) - 1, pixel(std::floor(top)) - 1),
                       QPoint(pixel(std::ceil(right)) + 1, pixel(std::ceil(bottom)) + 1));
    return around & command.scissor;
}

/// Few areas that cover all of these, or none when drawing everything would be as cheap.
std::optional<std::vector<QRect>> Areas(std::span<const QRect> changes, QSize surface) {
    const QRect whole(QPoint(), surface);
    std::vector<QRect> areas;
    for (const QRect& change : changes) {
        QRect area = change & whole;
        if (area.isEmpty()) continue;
        for (auto met = areas.begin(); met != areas.end();) {
            if (!met->intersects(area)) {
                ++met;
                continue;
            }
            area |= *met;
            areas.erase(met);
            met = areas.begin();
        }
        areas.push_back(area);
    }
    if (areas.size() > MostAreas) {
        QRect around;
        for (const QRect& area : areas) around |= area;
        areas.assign(1, around);
    }
    double pixels = 0;
    for (const QRect& area : areas) pixels += static_cast<double>(area.width()) * area.height();
    if (pixels > MostChangedShare * surface.width() * surface.height()) return std::nullopt;
    return areas;
}

} // namespace

/// A copy of the last list drawn on a kept picture, and which pixels its textures had.
struct Renderer::Drawn {
    struct Picture {
        std::weak_ptr<Texture> texture;
        std::uint64_t stamp;
    };

    std::vector<DrawList::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawList::Command> commands;
    std::vector<QRect> bounds;
    std::unordered_map<const Texture*, Picture> pictures;

    void Keep(const DrawList& list, std::vector<QRect> listBounds, const Gpu& gpu) {
        vertices = list.Vertices();
        indices = list.Indices();
        commands = list.Commands();
        bounds = std::move(listBounds);
        pictures.clear();
        for (const auto& use : list.Textures())
            pictures[use.texture.get()] = {use.texture, gpu.Stamp(use.texture.get())};
    }

    /// The areas in which `list`, on a surface of the same size, looks different from what was drawn, or none when in
    /// doubt. Both lists must have the same commands, in the same order, for a command to be compared with its
    /// namesake.
    std::optional<std::vector<QRect>> Changes(const DrawList& list, std::span<const QRect> listBounds,
                                              const Gpu& gpu) const {
        const auto& now = list.Commands();
        if (now.size() != commands.size()) return std::nullopt;
        // A texture at the address of one that has gone is another texture.
        std::unordered_map<const Texture*, bool> unchanged;
        for (const auto& use : list.Textures()) {
            const auto kept = pictures.find(use.texture.get());
            unchanged[use.texture.get()] = kept != pictures.end() && kept->second.texture.lock() == use.texture &&
                                           kept->second.stamp == gpu.Stamp(use.texture.get());
        }
        const auto sameTexture = [&](const Texture* texture) {
            const auto known = unchanged.find(texture);
            return !texture || (known != unchanged.end() && known->second);
        };
        const auto sameTriangles = [&](const DrawList::Command& before, const DrawList::Command& after) {
            for (std::uint32_t i = 0; i < after.indexCount; ++i) {
                const auto& a = vertices[indices[before.firstIndex + i]];
                const auto& b = list.Vertices()[list.Indices()[after.firstIndex + i]];
                if (std::memcmp(&a, &b, sizeof(a)) != 0) return false;
            }
            return true;
        };
        std::vector<QRect> changes;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const auto &before = commands[i], &after = now[i];
            if (before.kind != after.kind) return std::nullopt;
            const bool sameShape = before.shaped == after.shaped && before.texture == after.texture &&
                                   before.scissor == after.scissor && before.indexCount == after.indexCount &&
                                   sameTriangles(before, after);
            if (sameShape && sameTexture(after.texture)) continue;
            // A picture that stays in place while some of its pixels change, as a video's, changes only there.
            if (const auto part = sameShape ? PartChanged(list, after, listBounds[i], gpu) : std::nullopt) {
                if (!part->isEmpty()) changes.push_back(*part);
                continue;
            }
            changes.push_back(bounds[i]);
            changes.push_back(listBounds[i]);
        }
        return Areas(changes, list.Surface());
    }

    /// Where the changed pixels of a command's texture show, when the texture knows which they are.
    std::optional<QRect> PartChanged(const DrawList& list, const DrawList::Command& command, const QRect& reach,
                                     const Gpu& gpu) const {
        const auto kept = pictures.find(command.texture);
        if (!command.texture || kept == pictures.end() || kept->second.texture.lock().get() != command.texture) {
            return std::nullopt;
        }
        const auto changed = gpu.ChangedSince(command.texture, kept->second.stamp);
        if (!changed || changed->isEmpty()) return changed ? std::optional(QRect()) : std::nullopt;
        QRectF around;
        const auto corner = [&](std::uint32_t i) -> const DrawList::Vertex& {
            return list.Vertices()[list.Indices()[command.firstIndex + i]];
        };
        for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            const auto &p = corner(i), &q = corner(i + 1), &r = corner(i + 2);
            // Across one triangle, device positions are an affine function of texture coordinates.
            const double du1 = q.u - p.u, dv1 = q.v - p.v, du2 = r.u - p.u, dv2 = r.v - p.v;
            const double determinant = du1 * dv2 - du2 * dv1;
            if (std::abs(determinant) < 1e-12) return std::nullopt;
            const auto place = [&](QPointF uv) {
                const double a = ((uv.x() - p.u) * dv2 - (uv.y() - p.v) * du2) / determinant;
                const double b = ((uv.y() - p.v) * du1 - (uv.x() - p.u) * dv1) / determinant;
                return QPointF(p.x + a * (q.x - p.x) + b * (r.x - p.x), p.y + a * (q.y - p.y) + b * (r.y - p.y));
            };
            const std::array<QPointF, 4> corners = {place(changed->topLeft()), place(changed->topRight()),
                                                    place(changed->bottomLeft()), place(changed->bottomRight())};
            const auto [left, right] =
                std::ranges::minmax({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
            const auto [top, bottom] =
                std::ranges::minmax({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
            const auto [triangleLeft, triangleRight] = std::minmax({p.x, q.x, r.x});
            const auto [triangleTop, triangleBottom] = std::minmax({p.y, q.y, r.y});
            around |= QRectF(QPointF(left, top), QPointF(right, bottom)) &
                      QRectF(QPointF(triangleLeft, triangleTop), QPointF(triangleRight, triangleBottom));
        }
        // A pixel more on every side, against rounding.
        const QRect pixels(
            QPoint(static_cast<int>(std::floor(around.left())) - 1, static_cast<int>(std::floor(around.top())) - 1),
            QPoint(static_cast<int>(std::ceil(around.right())) + 1, static_cast<int>(std::ceil(around.bottom())) + 1));
        return around.isEmpty() ? QRect() : pixels & reach;
    }
};

Renderer::Kept::Kept() = default;
Renderer::Kept::~Kept() = default;

void Renderer::Kept::Reset() {
    framebuffer.reset();
    drawn.reset();
}

QSurfaceFormat Renderer::Format() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setOption(QSurfaceFormat::ResetNotification);
    return format;
}

Renderer::Renderer() : offscreen_(std::make_unique<QOffscreenSurface>()) {
    offscreen_->setFormat(Format());
    FreedMemory::Keep();
    rest_.setSingleShot(true);
    rest_.setInterval(RestMilliseconds);
    rest_.callOnTimeout([] { FreedMemory::GiveBack(); });
}

Renderer::~Renderer() {
    ReleaseContext();
}

void Renderer::ReleaseContext() {
    if (context_) context_->makeCurrent(offscreen_.get());
    layers_.clear();
    frame_.Reset();
    presentPart_ = nullptr;
    picture_.Reset();
    gpu_.reset();
    context_.reset();
}

void Renderer::MakeCurrent(QSurface& surface) {
    if (context_ && context_->isValid() && context_->makeCurrent(&surface)) return;
    ReleaseContext();
    offscreen_->create();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(Format());
    if (!context_->create() || !context_->makeCurrent(&surface)) {
        context_.reset();
        throw InvalidOperationError("OpenGL ES 3.0 is not available.");
    }
    gpu_ = std::make_unique<Gpu>();
    presentPart_ = PartialPresenter(*context_);
    // What a lost context left on the screen is not known.
    ShowWhole();
}

void Renderer::ShowWhole() {
    wholePresents_ = WholePresentsAsked;
}

void Renderer::Present(const DrawList& list, QSurface& window) {
    rest_.start();
    MakeCurrent(window);
    Draw(list, frame_, Redraw::Changes);
    auto& gl = gpu_->Gl();
    const QSize size = list.Surface();
    gl.glDisable(GL_SCISSOR_TEST);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer->handle());
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context_->defaultFramebufferObject());
    const auto blit = [&](const QRect& box) {
        gl.glBlitFramebuffer(box.x(), box.y(), box.right() + 1, box.bottom() + 1, box.x(), box.y(), box.right() + 1,
                             box.bottom() + 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (size != shown_) ShowWhole();
    if (!presentPart_ || wholePresents_ > 0) {
        blit(QRect(QPoint(), size));
        context_->swapBuffers(&window);
        shown_ = size;
        wholePresents_ = std::max(wholePresents_ - 1, 0);
        return;
    }
    // Only where the frame changed: the screen shows the rest from before.
    for (const QRect& area : redrawn_) {
        const QRect box(area.x(), size.height() - area.y() - area.height(), area.width(), area.height());
        blit(box);
        presentPart_(box);
    }
}

void Renderer::DecodeAhead(const DrawList& list) {
    ahead_ = std::async(std::launch::async, [uses = list.Textures()] { return Gpu::DecodeAhead(uses); });
}

void Renderer::DrawOffscreen(const DrawList& list, Redraw redraw) {
    MakeCurrent(*offscreen_);
    Draw(list, picture_, redraw);
}

QImage Renderer::ReadPixels() {
    MakeCurrent(*offscreen_);
    return picture_.framebuffer ? picture_.framebuffer->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

QOpenGLFramebufferObject& Renderer::LayerAt(std::size_t depth, QSize size) {
    if (layers_.size() <= depth) layers_.resize(depth + 1);
    auto& layer = layers_[depth];
    if (!layer || layer->size() != size) layer = std::make_unique<QOpenGLFramebufferObject>(size);
    return *layer;
}

void Renderer::Draw(const DrawList& list, Kept& kept, Redraw redraw) {
    auto& gl = gpu_->Gl();
    const QSize size = list.Surface();
    // Until this frame is drawn whole, the picture holds no list that is known.
    auto drawn = std::move(kept.drawn);
    if (!kept.framebuffer || kept.framebuffer->size() != size) {
        kept.framebuffer = std::make_unique<QOpenGLFramebufferObject>(size);
        drawn.reset();
    }
    gpu_->Prepare(list.Textures(), ahead_.valid() ? ahead_.get() : std::vector<Gpu::Decoded>());
    const QRect whole(QPoint(), size);
    redrawn_.assign(1, whole);
    // Only a picture that may be drawn again in part needs to know how far each command reaches.
    const bool partly = redraw == Redraw::Changes;
    std::vector<QRect> reach;
    reach.reserve(list.Commands().size());
    for (const auto& command : list.Commands()) reach.push_back(partly ? Bounds(list, command) : command.scissor);
    if (partly) {
        if (drawn) {
            if (auto changes = drawn->Changes(list, reach, *gpu_)) redrawn_ = std::move(*changes);
        } else {
            drawn = std::make_unique<Drawn>();
        }
        drawn->Keep(list, reach, *gpu_);
    } else {
        drawn.reset();
    }
    if (redrawn_.empty()) {
        kept.drawn = std::move(drawn);
        return;
    }

    gpu_->Upload(std::as_bytes(std::span(list.Vertices())), {4, 4, 4, 4, 4, 4, 4}, list.Indices());
    std::array<QOpenGLShaderProgram*, 2> programs{};
    for (const bool shaped : {false, true}) {
        programs[shaped] = &gpu_->UseProgram(shaped ? ShapedShader : PlainShader);
        programs[shaped]->setUniformValue("surface", QSizeF(size));
    }
    const auto clear = [&](Color color) {
        gl.glClearColor(color.r, color.g, color.b, color.a);
        gl.glClear(GL_COLOR_BUFFER_BIT);
    };
    const GLuint framebuffer = kept.framebuffer->handle();
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glViewport(0, 0, size.width(), size.height());
    for (const GLenum off : {GL_DEPTH_TEST, GL_CULL_FACE}) gl.glDisable(off);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (const QRect& area : redrawn_) {
        std::size_t depth = 0;
        // A layer is drawn a pixel further out than what it is drawn on, which may sample its neighbours.
        const auto cut = [&](const QRect& rect) {
            const int margin = static_cast<int>(depth);
            const QRect part = rect & area.adjusted(-margin, -margin, margin, margin);
            if (!part.isEmpty())
                gl.glScissor(part.x(), size.height() - part.y() - part.height(), part.width(), part.height());
            return !part.isEmpty();
        };
        if (area == whole) {
            // Without a scissor, as software GL clears a whole surface fastest so.
            gl.glDisable(GL_SCISSOR_TEST);
            clear(SideBars);
            gl.glEnable(GL_SCISSOR_TEST);
        } else if (cut(whole)) {
            clear(SideBars);
        }
        for (std::size_t i = 0; i < list.Commands().size(); ++i) {
            const auto& command = list.Commands()[i];
            if (command.kind == Kind::BeginLayer) {
                if (++depth; !cut(command.scissor)) {
                    // A layer shows only inside its scissor, so one that is wholly outside the area can be passed by.
                    for (int open = 1; open > 0 && i + 1 < list.Commands().size();) {
                        const Kind kind = list.Commands()[++i].kind;
                        open += kind == Kind::BeginLayer ? 1 : (kind == Kind::EndLayer ? -1 : 0);
                    }
                    --depth;
                    continue;
                }
                gl.glBindFramebuffer(GL_FRAMEBUFFER, LayerAt(depth - 1, size).handle());
                clear(Transparent);
                continue;
            }
            if (command.kind == Kind::EndLayer) {
                --depth;
                gl.glBindFramebuffer(GL_FRAMEBUFFER, depth > 0 ? layers_[depth - 1]->handle() : framebuffer);
            }
            if (!cut(reach[i])) continue;
            if (command.kind == Kind::EndLayer) {
                gl.glBindTexture(GL_TEXTURE_2D, layers_[depth]->texture());
            } else {
                gpu_->BindPrepared(command.texture);
            }
            gl.glUseProgram(programs[command.shaped]->programId());
            gpu_->DrawRange(command.firstIndex, command.indexCount);
        }
    }
    kept.drawn = std::move(drawn);
}

} // namespace burraco::ui
