#pragma once

#include <QRectF>
#include <QVector3D>

#include <optional>

namespace burraco {

/// Looks squarely at the prototype's row of cards, which lies about the origin with x to the right, y up and z away.
struct RowCamera {
    QSizeF screen;
    double distance = 10;
    /// Vertical, in degrees.
    double fieldOfView = 60;
    /// Half the height in view; when set, there is no perspective.
    std::optional<double> orthographicSize;

    /// The size of the view, in the row's units, at depth `z`.
    QSizeF Visible(double z = 0) const;
    /// Where an upright rectangle centred on `position` appears on the screen.
    QRectF Project(QVector3D position, QSizeF size) const;
};

} // namespace burraco
