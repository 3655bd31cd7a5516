/*
 * Stores a target's painter without running it, then requests a frame.
 */
#include "Ui/Render/RenderTarget.h"

#include "Platform/FrameLoop.h"

namespace burraco::ui {

RenderTarget::RenderTarget(QSize size, Depth depth, Mipmaps mipmaps)
    : Texture(size, mipmaps, Source()), depth_(depth) {}

void RenderTarget::Paint(Painter painter) {
    painter_ = std::move(painter);
    Touch();
    // Otherwise an idle window could keep showing the old pixels.
    FrameLoop::Current().RequestFrame();
}

} // namespace burraco::ui
