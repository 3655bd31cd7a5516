#pragma once

#include "Ui/Render/DrawList.h"

#include <QImage>
#include <QSurfaceFormat>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;

namespace burraco::ui {

class Gpu;

/// Draws lists with OpenGL ES 3.0. It owns its context, and makes a new one if that is lost.
class Renderer {
public:
    /// The format for a surface that is drawn on.
    static QSurfaceFormat Format();

    Renderer();
    ~Renderer();

    /// Throws `InvalidOperationError` when there is no GL to be had. Drawing calls it by itself.
    void MakeCurrent(QSurface& surface);
    /// Draws on a window and swaps its buffers.
    void Present(const DrawList& list, QSurface& window);
    /// Draws off screen; the pixels stay there until `ReadPixels` asks for them.
    void DrawOffscreen(const DrawList& list);
    QImage ReadPixels();

    /// Gives up the context and everything in it, as a loss of the device would.
    void ReleaseContext();

private:
    void Draw(const DrawList& list, unsigned framebuffer);
    QOpenGLFramebufferObject& LayerAt(std::size_t depth, QSize size);

    std::unique_ptr<QOffscreenSurface> offscreen_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<QOpenGLFramebufferObject> picture_;
    std::vector<std::unique_ptr<QOpenGLFramebufferObject>> layers_;
};

} // namespace burraco::ui
