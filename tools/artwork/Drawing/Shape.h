#pragma once

#include <QPainterPath>

namespace burraco::artwork {

/// An outline, open or closed. Y grows downwards, and angles are degrees clockwise from straight up.
class Shape {
public:
    Shape() = default;
    Shape(QPainterPath path);
    /// Reads the absolute commands M, L, H, V, Q, C and Z of SVG path data; throws on anything else.
    Shape(const char* pathData);

    [[nodiscard]] const QPainterPath& Path() const { return path_; }
    [[nodiscard]] Shape At(double x, double y) const;
    [[nodiscard]] Shape Scaled(double x, double y) const;
    [[nodiscard]] Shape Scaled(double factor) const { return Scaled(factor, factor); }
    [[nodiscard]] Shape Turned(double degrees) const;
    /// The area that a round pen of this width covers along the outline.
    [[nodiscard]] Shape Widened(double width) const;

    friend Shape operator+(const Shape& a, const Shape& b);
    friend Shape operator-(const Shape& a, const Shape& b);
    friend Shape operator&(const Shape& a, const Shape& b);

private:
    QPainterPath path_;
};

/// The closed shape made of a right half and its mirror image in x = 0.
Shape Mirrored(const Shape& rightHalf);

Shape Circle(double radius);
Shape Circle(double x, double y, double radius);
Shape Oval(double x, double y, double radiusX, double radiusY);
Shape Box(double left, double top, double right, double bottom, double cornerRadius = 0);
Shape Lozenge(double halfWidth, double halfHeight);
Shape Arc(double radius, double fromDegrees, double toDegrees);
Shape Star(int points, double outerRadius, double innerRadius);
/// A ring of round lobes that just reach `radius`: a trefoil, a quatrefoil, a rosette.
Shape Foil(int lobes, double radius);
/// A leaf, pointed at both ends, growing upwards from the origin.
Shape Leaf(double length, double width);
/// A petal with a round tip, growing upwards from the origin.
Shape Petal(double length, double width);
/// An open curl from the origin outwards, ending straight above it.
Shape Spiral(double radius, double turns);
/// An open horizontal wave from -halfLength to halfLength, the same upside down.
Shape Wave(double halfLength, double period, double amplitude);

} // namespace burraco::artwork
