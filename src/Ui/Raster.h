#pragma once

#include "Platform/Texture.h"
#include "Ui/Color.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace burraco::ui {

/// Text or paths painted once into a texture, at the size at which they are shown.
struct Raster {
    /// Null when there was nothing to paint.
    TexturePtr texture;
    /// What the texture covers, in the coordinates of the painting.
    QRectF rect;

    /// Paints `bounds` at `scale` pixels a unit, with the origin on a pixel corner, then blurs by `blur` units.
    static Raster Paint(const QRectF& bounds, double scale, const std::function<void(QPainter&)>& paint,
                        double blur = 0);
};

QColor ToQColor(Color color);

} // namespace burraco::ui
