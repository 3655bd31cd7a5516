/*
 * Paints an element and its subtree into a draw list: background and border, then its own content,
 * the callback's drawing and the children, so later children cover earlier ones. Children are
 * painted inside their parent's scope, since each adds just the transform to its parent. The
 * callback's drawing is recorded once and replayed until Repaint drops it or the content rectangle
 * changes.
 */
#include "Ui/Canvas.h"
#include "Ui/Element.h"
#include "Ui/Panel.h"
#include "Ui/Render/DrawList.h"

#include <algorithm>
#include <optional>

namespace burraco::ui {
namespace {

void PaintBorder(DrawList& list, const QRectF& box, const Style& style) {
    const auto& [left, top, right, bottom] = style.border;
    const Edges<Color>& color = style.borderColor;
    // One colour all round takes a single call; otherwise each edge is drawn by itself with its
    // own colour.
    if (color == Edges<Color>{color.top, color.top, color.top, color.top}) {
        return list.Border(box, style.radii, style.border, color.top);
    }
    list.Border(box, style.radii, {.left = left}, color.left);
    list.Border(box, style.radii, {.top = top}, color.top);
    list.Border(box, style.radii, {.right = right}, color.right);
    list.Border(box, style.radii, {.bottom = bottom}, color.bottom);
}

} // namespace

/// What an element's draw callback last recorded.
struct Element::Drawing {
    std::function<void(Canvas&)> draw;
    std::optional<Canvas> recorded;
};

void Element::OnDraw(std::function<void(Canvas&)> draw) {
    drawing_ = std::make_shared<Drawing>(Drawing{std::move(draw), std::nullopt});
    Repaint();
}

void Element::Repaint() {
    if (drawing_) drawing_->recorded.reset();
    if (panel_) panel_->Invalidate();
}

void Element::Paint(DrawList& list) {
    // An opacity set in the style replaces the fading of a disabled element, so a disabled element
    // with opacity 1 stays opaque.
    const double opacity = style_.opacity.value_or(enabled_ ? 1 : Style::DisabledOpacity);
    if (!style_.displayed || !style_.visible || opacity <= 0) return;

    const DrawList::Scope scope(list);
    list.Transform(ToParent());
    list.Fade(opacity);
    list.Box(Box(), style_.radii, style_.background);
    PaintBorder(list, Box(), style_);
    // The clip comes after the background and border, so it cuts just the content and children.
    // When it returns false, both are skipped.
    if (style_.clip && !list.Clip(Box(), style_.radii, style_.border)) return;
    PaintInside(list);
}

void Element::PaintInside(DrawList& list) {
    const QRectF content = Inside(Inside(Box(), style_.border), style_.padding);
    PaintContent(list, content);
    if (drawing_) {
        auto& recorded = drawing_->recorded;
        if (!recorded || recorded->Rect() != content) drawing_->draw(recorded.emplace(content));
        recorded->Replay(list);
    }
    for (const auto& child : children_) child->Paint(list);
}

} // namespace burraco::ui
