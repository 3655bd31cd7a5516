#pragma once

#include <QRectF>
#include <QTransform>

#include <cmath>

namespace burraco {

/// Every card turns and scales about this point of its box, as fractions of its size.
inline constexpr QPointF CardPivot(0.5, 0.95);

inline QPointF PivotOf(QSizeF card) {
    return {CardPivot.x() * card.width(), CardPivot.y() * card.height()};
}

inline bool IsFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

inline double Distance(QPointF a, QPointF b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

/// Clockwise on screen.
inline QPointF Rotated(QPointF vector, double degrees) {
    return QTransform().rotate(degrees).map(vector);
}

/// The left and top edges belong to a rectangle, the right and bottom ones to its neighbours.
inline bool Holds(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

inline QRectF Grown(const QRectF& rect, double margin) {
    return rect.adjusted(-margin, -margin, margin, margin);
}

inline QRectF Lerp(const QRectF& from, const QRectF& to, double t) {
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * t, from.size() + (to.size() - from.size()) * t};
}

} // namespace burraco
