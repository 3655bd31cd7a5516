/*
 * Answers where an element lies and which element lies under a point. CollectLayout takes new
 * rectangles from the layout nodes down the tree, and ToParent joins them with glide, translation,
 * rotation and scale into the one matrix that painting, picking and the world conversions share.
 * ToParent and Pick read rect_ as it stands, so Layout, ToPanel and the panel's own Pick complete
 * a pending layout first.
 */
#include "Ui/Element.h"
#include "Ui/Panel.h"

#include <utility>

namespace burraco::ui {

QRectF Element::Layout() const {
    if (panel_) panel_->CompleteLayout();
    return rect_;
}

QRectF Element::ContentRect() const {
    return Inside(Inside({QPointF(), Layout().size()}, style_.border), style_.padding);
}

QRectF Element::WorldBounds() const {
    const QTransform toPanel = ToPanel();
    return toPanel.mapRect(Box());
}

QPointF Element::ToWorld(QPointF local) const {
    return ToPanel().map(local);
}

QPointF Element::ToLocal(QPointF world) const {
    return ToPanel().inverted().map(world);
}

void Element::Remeasure() {
    node_.Remeasure();
    if (panel_) panel_->InvalidateLayout();
}

void Element::SyncStyle() {
    // Cleared first, so an element queued twice for restyling is applied once.
    if (!std::exchange(styleDirty_, false)) return;
    node_.Apply(style_);
    StyleChanged();
}

void Element::CollectLayout(std::vector<ElementPtr>& moved) {
    const auto rect = node_.TakeNewRect();
    // A node that the last calculation did not visit ends the walk here, with its whole subtree.
    if (!rect) return;
    const QRectF before = std::exchange(rect_, *rect);
    if (rect_ != before && !listeners_.empty()) moved.push_back(shared_from_this());
    if (laidOut_ && style_.positionTransition > 0 && rect_.topLeft() != before.topLeft()) {
        // Adding the running glide starts the new one from where the element is seen, not from its
        // old layout place. The first layout has no earlier place and does not glide.
        GlideFrom(before.topLeft() + glide_);
    }
    laidOut_ = true;
    for (const auto& child : children_) child->CollectLayout(moved);
}

void Element::GlideFrom(QPointF position) {
    gliding_.Stop();
    gliding_ = Animate(style_.positionTransition, [this, offset = position - rect_.topLeft()](double t) {
        // Moving from x 0 to 100 gives an offset of -100; at t 0.5 a quarter of it is left, so the
        // element shows at 75.
        glide_ = offset * (1 - t) * (1 - t);
        panel_->Invalidate();
    });
}

QTransform Element::ToParent() const {
    const QPointF place = rect_.topLeft() + glide_ + style_.translation;
    if (style_.rotation == 0 && style_.scale == QPointF(1, 1)) return QTransform::fromTranslate(place.x(), place.y());
    const QPointF origin(style_.originX.Resolve(rect_.width()), style_.originY.Resolve(rect_.height()));
    // Qt applies the last call first: shift by the origin, scale, rotate, then place. With width
    // 100, origin 50 and scale 2, the edges 0 and 100 land at -50 and 150 from the place.
    return QTransform::fromTranslate(place.x() + origin.x(), place.y() + origin.y())
        .rotate(style_.rotation)
        .scale(style_.scale.x(), style_.scale.y())
        .translate(-origin.x(), -origin.y());
}

QTransform Element::ToPanel() const {
    if (panel_) panel_->CompleteLayout();
    QTransform transform;
    // Qt maps row vectors, so the element's own matrix stands first and the root's last.
    for (const Element* element = this; element; element = element->parent_) transform *= element->ToParent();
    return transform;
}

Element* Element::Pick(QPointF inParent) {
    if (!style_.displayed || !style_.visible) return nullptr;
    bool invertible = false;
    const QPointF point = ToParent().inverted(&invertible).map(inParent);
    const bool inside = point.x() >= 0 && point.y() >= 0 && point.x() < rect_.width() && point.y() < rect_.height();
    if (!invertible || (style_.clip && !inside)) return nullptr;
    // Backwards, because later children are painted on top. Without clipping, children are tried
    // even when the point is outside this box.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (Element* const picked = (*child)->Pick(point)) return picked;
    }
    return inside && !style_.passThrough ? this : nullptr;
}

} // namespace burraco::ui
