#pragma once

#include "Platform/Texture.h"

namespace burraco::ui {

class Gpu;

/// A texture that is drawn by shaders of its owner's choosing. It keeps the recipe, not only the pixels, so it can be
/// made without a GL context and survives the loss of one.
class RenderTarget : public Texture {
public:
    enum class Depth { No, Yes };
    /// Runs with the target bound, cleared to transparent and set as the viewport; blending is premultiplied "over",
    /// depth testing is on if there is depth, culling is off, and y points up. It must write premultiplied colours.
    using Painter = std::function<void(Gpu&)>;

    /// With mipmaps it is drawn at a half or a quarter of `size` for as long as it is shown no larger.
    RenderTarget(QSize size, Depth depth, Mipmaps mipmaps = Mipmaps::No);

    /// `painter` runs before the target is next shown, and again whenever its pixels were lost: capture by value.
    void Paint(Painter painter);

    bool IsRenderTarget() const override { return true; }
    bool HasDepth() const { return depth_ == Depth::Yes; }
    const Painter& GetPainter() const { return painter_; }

private:
    Depth depth_;
    Painter painter_;
};

} // namespace burraco::ui
