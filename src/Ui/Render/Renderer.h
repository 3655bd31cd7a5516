#pragma once

#include "Ui/Render/DrawList.h"
#include "Ui/Render/Gpu.h"

#include <QImage>
#include <QSurfaceFormat>
#include <QTimer>

#include <functional>
#include <future>
#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QSurface;

namespace burraco::ui {

/// Draws lists with OpenGL ES 3.0. It owns its context, and makes a new one if that is lost.
class Renderer {
public:
    /// The format for a surface that is drawn on.
    static QSurfaceFormat Format();

    Renderer();
    ~Renderer();

    /// How much of a picture that is kept from one frame to the next is drawn again.
    enum class Redraw { Everything, Changes };

    /// Throws `InvalidOperationError` when there is no GL to be had. Drawing calls it by itself.
    void MakeCurrent(QSurface& surface);
    /// Draws on a window and shows it. It keeps the frame, so that the next draws only what differs; where the window
    /// system can show part of a window, only that goes to the screen, unless the window must be shown whole.
    void Present(const DrawList& list, QSurface& window);
    /// The window system no longer holds what was shown, or is about to change what it holds: after an expose, a map,
    /// or a change of size or pixel ratio. The next present shows the whole window, and so does the one after it,
    /// which the window system may have needed to take the change.
    void ShowWhole();
    /// Whether the next present shows the whole window, even if nothing in it changed.
    bool ShowsWhole() const { return wholePresents_ > 0; }
    /// Starts decoding the pictures of a list that is drawn next, while the context may not exist yet. Until then
    /// nothing may change their pixels.
    void DecodeAhead(const DrawList& list);
    /// Draws off screen; the pixels stay there until `ReadPixels` asks for them.
    void DrawOffscreen(const DrawList& list, Redraw redraw = Redraw::Everything);
    QImage ReadPixels();
    /// The device pixels, with y down, that the last drawing touched: the whole surface, the parts of it that changed,
    /// or nothing.
    const std::vector<QRect>& Redrawn() const { return redrawn_; }

    /// Gives up the context and everything in it, as a loss of the device would.
    void ReleaseContext();

private:
    struct Drawn;
    /// A picture that outlives its frame, with what was drawn in it.
    struct Kept {
        std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
        std::unique_ptr<Drawn> drawn;

        Kept();
        ~Kept();
        void Reset();
    };

    void Draw(const DrawList& list, Kept& kept, Redraw redraw);
    QOpenGLFramebufferObject& LayerAt(std::size_t depth, QSize size);

    std::unique_ptr<QOffscreenSurface> offscreen_;
    std::unique_ptr<QOpenGLContext> context_;
    std::unique_ptr<Gpu> gpu_;
    Kept frame_, picture_;
    std::vector<std::unique_ptr<QOpenGLFramebufferObject>> layers_;
    std::vector<QRect> redrawn_;
    std::future<std::vector<Gpu::Decoded>> ahead_;
    /// Shows a box of the window's back buffer, where the window system can.
    std::function<void(const QRect&)> presentPart_;
    /// How many presents are still to show the whole window.
    int wholePresents_ = 0;
    /// The size of the surface last shown on a window.
    QSize shown_;
    /// Runs out when the window has come to rest.
    QTimer rest_;
};

} // namespace burraco::ui
