/*
 * Converts between the row's units and screen pixels.
 */
#include "App/Legacy/RowCamera.h"

#include <QtMath>

namespace burraco {

QSizeF RowCamera::Visible(double z) const {
    // By default the half height is tan 30° times 10, which makes about 11.55 units visible at
    // depth 0.
    const double height = 2 * orthographicSize.value_or(std::tan(qDegreesToRadians(fieldOfView / 2)) * (distance + z));
    return screen * (height / screen.height());
}

QRectF RowCamera::Project(QVector3D position, QSizeF size) const {
    const double pixels = screen.height() / Visible(position.z()).height();
    QRectF rect({}, size * pixels);
    // Screen y runs downwards, so y is negated.
    rect.moveCenter(QRectF({}, screen).center() + QPointF(position.x(), -position.y()) * pixels);
    return rect;
}

} // namespace burraco
