#include "Ui/Render/Renderer.h"

#include "Contracts/Errors.h"
#include "Ui/Render/Gpu.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <malloc.h>

namespace burraco::ui {
namespace {

constexpr Color SideBars(0.012, 0.027, 0.02);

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

/// Software GL frees and maps large buffers in every frame unless the allocator holds on to them.
void KeepFreedMemory() {
    constexpr int Threshold = 32 << 20;
    // Each decoding thread would otherwise hold on to an arena of its own.
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_TRIM_THRESHOLD, Threshold);
    mallopt(M_MMAP_THRESHOLD, Threshold);
}

} // namespace

QSurfaceFormat Renderer::Format() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    format.setOption(QSurfaceFormat::ResetNotification);
    return format;
}

Renderer::Renderer() : offscreen_(std::make_unique<QOffscreenSurface>()) {
    offscreen_->setFormat(Format());
    KeepFreedMemory();
}

Renderer::~Renderer() {
    ReleaseContext();
}

void Renderer::ReleaseContext() {
    if (context_) context_->makeCurrent(offscreen_.get());
    layers_.clear();
    picture_.reset();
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
}

void Renderer::Present(const DrawList& list, QSurface& window) {
    MakeCurrent(window);
    Draw(list, context_->defaultFramebufferObject());
    context_->swapBuffers(&window);
}

void Renderer::DrawOffscreen(const DrawList& list) {
    MakeCurrent(*offscreen_);
    if (!picture_ || picture_->size() != list.Surface()) {
        picture_ = std::make_unique<QOpenGLFramebufferObject>(list.Surface());
    }
    Draw(list, picture_->handle());
}

QImage Renderer::ReadPixels() {
    MakeCurrent(*offscreen_);
    return picture_ ? picture_->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

QOpenGLFramebufferObject& Renderer::LayerAt(std::size_t depth, QSize size) {
    if (layers_.size() <= depth) layers_.resize(depth + 1);
    auto& layer = layers_[depth];
    if (!layer || layer->size() != size) layer = std::make_unique<QOpenGLFramebufferObject>(size);
    return *layer;
}

void Renderer::Draw(const DrawList& list, unsigned framebuffer) {
    using Kind = DrawList::Command::Kind;
    auto& gl = gpu_->Gl();
    const QSize size = list.Surface();
    gpu_->Prepare(list.Textures());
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
    gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.glViewport(0, 0, size.width(), size.height());
    for (const GLenum off : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) gl.glDisable(off);
    clear(SideBars);
    gl.glEnable(GL_SCISSOR_TEST);
    gl.glEnable(GL_BLEND);
    gl.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::size_t depth = 0;
    for (const auto& command : list.Commands()) {
        const QRect& area = command.scissor;
        gl.glScissor(area.x(), size.height() - area.y() - area.height(), area.width(), area.height());
        if (command.kind == Kind::BeginLayer) {
            gl.glBindFramebuffer(GL_FRAMEBUFFER, LayerAt(depth++, size).handle());
            clear(Transparent);
            continue;
        }
        if (command.kind == Kind::EndLayer) {
            gl.glBindTexture(GL_TEXTURE_2D, layers_[--depth]->texture());
            gl.glBindFramebuffer(GL_FRAMEBUFFER, depth > 0 ? layers_[depth - 1]->handle() : framebuffer);
        } else {
            gpu_->BindPrepared(command.texture);
        }
        gl.glUseProgram(programs[command.shaped]->programId());
        gpu_->DrawRange(command.firstIndex, command.indexCount);
    }
}

} // namespace burraco::ui
