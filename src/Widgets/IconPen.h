#pragma once

#include "Ui/Canvas.h"

namespace burraco {

/// Draws a line icon on its design grid, in a colour and width that hold until they are changed.
struct IconPen {
    ui::Canvas& canvas;
    ui::Color color;
    double width;

    void Stroke(const ui::Path& path) const { canvas.Stroke(path, color, width); }
    void Line(std::initializer_list<QPointF> points) const { Stroke(ui::Path::Through(points)); }
    void Circle(QPointF centre, double radius) const { Stroke(ui::Path::Circle(centre, radius)); }
    void Shape(std::initializer_list<QPointF> points) const { canvas.Fill(ui::Path::Through(points).Close(), color); }
};

} // namespace burraco
