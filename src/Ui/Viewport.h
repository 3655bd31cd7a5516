#pragma once

#include "Ui/Panel.h"

#include <QRect>

#include <algorithm>

namespace burraco::ui {

/// Where the portrait layout lies on a surface: over all of it, or between side bars if that is wider than 9:16.
struct Viewport {
    explicit Viewport(QSize surfacePixels) : surface(surfacePixels.expandedTo({1, 1})) {
        const int width = std::clamp((surface.height() * 9 + 15) / 16, 1, surface.width());
        pixels = QRect((surface.width() - width) / 2, 0, width, surface.height());
        scale = width / Panel::LayoutWidth;
    }

    QSizeF LayoutSize() const { return {Panel::LayoutWidth, pixels.height() / scale}; }
    QPointF ToLayout(QPointF devicePixel) const { return (devicePixel - pixels.topLeft()) / scale; }
    QPointF ToDevice(QPointF layoutPixel) const { return layoutPixel * scale + pixels.topLeft(); }

    QSize surface;
    QRect pixels;
    /// Device pixels to a layout pixel.
    double scale;
};

} // namespace burraco::ui
