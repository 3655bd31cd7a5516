/*
 * Draws a texture into the content box, stretched, fitted or cropped. Setting a different texture
 * or tint asks for a repaint but not for a layout, since the size does not depend on them.
 */
#include "Ui/Picture.h"

#include "Ui/Render/DrawList.h"

#include <utility>

namespace burraco::ui {

Picture::Picture(TexturePtr texture, ScaleMode mode, const Style& style)
    : Element(style), texture_(std::move(texture)), mode_(mode) {}

void Picture::SetTexture(TexturePtr texture) {
    if (std::exchange(texture_, texture) != texture) Repaint();
}

void Picture::SetTint(Color tint) {
    if (std::exchange(tint_, tint) != tint) Repaint();
}

void Picture::PaintContent(DrawList& list, const QRectF& content) {
    if (!texture_ || content.isEmpty()) return;
    QRectF whole = content;
    if (mode_ != ScaleMode::Stretch) {
        const auto aspect = mode_ == ScaleMode::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding;
        // A 200 by 100 texture in a 100 by 100 box becomes 100 by 50 with Fit and 200 by 100 with
        // Crop, where the intersection below cuts 50 off each side.
        whole.setSize(QSizeF(texture_->Size()).scaled(content.size(), aspect));
        whole.moveCenter(content.center());
    }
    list.Draw(texture_, whole, whole & content, tint_);
}

} // namespace burraco::ui
