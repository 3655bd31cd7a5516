#pragma once

#include "Platform/Texture.h"
#include "Ui/Element.h"

namespace burraco::ui {

/// `Fit` shows all of the picture inside the box; `Crop` covers the box with its middle.
enum class ScaleMode : std::uint8_t { Stretch, Fit, Crop };

/// Shows a texture, or nothing while it has none. Its size comes from its style alone.
class Picture : public Element {
public:
    explicit Picture(TexturePtr texture, ScaleMode mode = ScaleMode::Stretch, const Style& style = {});

    const TexturePtr& GetTexture() const { return texture_; }
    void SetTexture(TexturePtr texture);
    Color Tint() const { return tint_; }
    /// Multiplies the picture's colours and alpha.
    void SetTint(Color tint);

protected:
    void PaintContent(DrawList& list, const QRectF& content) override;

private:
    TexturePtr texture_;
    ScaleMode mode_;
    Color tint_ = White;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace burraco::ui
