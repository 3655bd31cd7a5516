/*
 * Builds, transforms and combines vector outlines held as Qt painter paths. The figure functions
 * draw a path directly, trace sampled points, or parse a short path text in unit size and scale
 * it. At, Scaled and Turned give a new Shape and leave the old one as it was. Unions, differences,
 * intersections and pen strokes go through Combine, which works enlarged and shrinks the result.
 * Transforms act about the origin, so their order matters: turning after moving swings a shape
 * around the origin.
 */
#include "Drawing/Shape.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>

namespace burraco::artwork {
namespace {

class PathReader {
public:
    explicit PathReader(std::string_view data) : data_(data), rest_(data) {}

    QPainterPath Read() {
        char command = 0;
        while (SkipBlanks()) {
            // Digits, signs and the dot sort below 'A', so a number here repeats the previous
            // command with new coordinates. Text that starts with a number leaves the command at
            // 0, which Follow refuses.
            if (rest_.front() >= 'A') {
                command = rest_.front();
                rest_.remove_prefix(1);
            }
            Follow(command);
            // Further pairs after a move are lines, as in SVG. After Z the command is cleared, so
            // a number that follows it is refused.
            if (command == 'M') command = 'L';
            if (command == 'Z') command = 0;
        }
        return path_;
    }

private:
    void Follow(char command) {
        switch (command) {
            case 'M': return path_.moveTo(Point());
            case 'L': return path_.lineTo(Point());
            case 'H': return path_.lineTo(Number(), path_.currentPosition().y());
            case 'V': return path_.lineTo(path_.currentPosition().x(), Number());
            case 'Z': return path_.closeSubpath();
            case 'Q': {
                // Read into a variable first: C++ does not fix the order in which function
                // arguments are evaluated, and the control point precedes the end point in the
                // text.
                const QPointF control = Point();
                return path_.quadTo(control, Point());
            }
            case 'C': {
                const QPointF first = Point();
                const QPointF second = Point();
                return path_.cubicTo(first, second, Point());
            }
            default: Refuse();
        }
    }

    bool SkipBlanks() {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        return !rest_.empty();
    }

    double Number() {
        SkipBlanks();
        double value = 0;
        // The number ends at the first character that cannot continue it, so "1-2" reads as 1 and
        // then -2. A comma or a leading plus is refused.
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Refuse();
        rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
        return value;
    }

    // Braces guarantee evaluation from left to right, so x is read before y; parentheses would
    // not.
    QPointF Point() { return QPointF{Number(), Number()}; }

    [[noreturn]] void Refuse() const { throw std::invalid_argument("Bad path data: " + std::string(data_)); }

    std::string_view data_;
    std::string_view rest_;
    QPainterPath path_;
};

// 0 degrees gives (0, -radius) and 90 degrees gives (radius, 0).
QPointF Polar(double radius, double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {radius * std::sin(angle), -radius * std::cos(angle)};
}

/// The polyline through point(0) ... point(steps).
template <typename PointAt>
QPainterPath Trace(int steps, PointAt point) {
    QPainterPath path(point(0));
    for (int step = 1; step <= steps; ++step) path.lineTo(point(step));
    return path;
}

/// Boolean operations flatten curves to about one unit, which would show as facets; so they work enlarged.
template <typename Operation>
Shape Combine(const Shape& a, const Shape& b, Operation operation) {
    // An error of one unit at this size is an eighth of a unit once the result is scaled back.
    constexpr double Enlargement = 8;
    return Shape(operation(a.Scaled(Enlargement).Path(), b.Scaled(Enlargement).Path())).Scaled(1 / Enlargement);
}

} // namespace

Shape::Shape(QPainterPath path) : path_(std::move(path)) {}

Shape::Shape(const char* pathData) : path_(PathReader(pathData).Read()) {}

Shape Shape::At(double x, double y) const {
    return path_.translated(x, y);
}

Shape Shape::Scaled(double x, double y) const {
    return QTransform::fromScale(x, y).map(path_);
}

Shape Shape::Turned(double degrees) const {
    return QTransform().rotate(degrees).map(path_);
}

Shape Shape::Widened(double width) const {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // The stroke is made before Combine enlarges it, so its curves must already be fine here.
    stroker.setCurveThreshold(0.02);
    // simplified() merges the overlapping parts of the stroke into one outline. It needs no second
    // operand, so an empty shape fills that place.
    return Combine(stroker.createStroke(path_), {}, [](const QPainterPath& a, auto&) { return a.simplified(); });
}

Shape operator+(const Shape& a, const Shape& b) {
    return Combine(a, b, std::bit_or());
}

Shape operator-(const Shape& a, const Shape& b) {
    return Combine(a, b, std::minus());
}

Shape operator&(const Shape& a, const Shape& b) {
    return Combine(a, b, std::bit_and());
}

Shape Mirrored(const Shape& rightHalf) {
    QPainterPath whole = rightHalf.Path();
    // The mirrored half is reversed so that it starts where the right half ends, and the outline
    // runs on around the shape. Where an end lies off x = 0, a straight edge joins it to its
    // mirror point.
    whole.connectPath(rightHalf.Scaled(-1, 1).Path().toReversed());
    whole.closeSubpath();
    return whole;
}

Shape Circle(double radius) {
    return Circle(0, 0, radius);
}

Shape Circle(double x, double y, double radius) {
    return Oval(x, y, radius, radius);
}

Shape Oval(double x, double y, double radiusX, double radiusY) {
    QPainterPath path;
    path.addEllipse({x, y}, radiusX, radiusY);
    return path;
}

Shape Box(double left, double top, double right, double bottom, double cornerRadius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), cornerRadius, cornerRadius);
    return path;
}

Shape Lozenge(double halfWidth, double halfHeight) {
    // The two pairs after "1 0" repeat L, so one letter draws three edges and Z draws the fourth.
    return Shape("M0 -1 L1 0 0 1 -1 0 Z").Scaled(halfWidth, halfHeight);
}

Shape Arc(double radius, double fromDegrees, double toDegrees) {
    QPainterPath path(Polar(radius, fromDegrees));
    // Qt measures angles anticlockwise from three o'clock, hence 90 - from and a negated sweep.
    // Arc(r, 0, 90) starts at Qt's 90 and sweeps -90, from the top to the right. The path already
    // begins at the arc's start, so arcTo adds no joining line.
    path.arcTo(-radius, -radius, 2 * radius, 2 * radius, 90 - fromDegrees, fromDegrees - toDegrees);
    return path;
}

Shape Star(int points, double outerRadius, double innerRadius) {
    // Corners alternate between the radii, beginning with an outer one straight up. Five points
    // give corners 0 to 9, 36 degrees apart.
    QPainterPath path = Trace(2 * points - 1, [=](int corner) {
        return Polar(corner % 2 == 0 ? outerRadius : innerRadius, corner * 180.0 / points);
    });
    path.closeSubpath();
    return path;
}

Shape Foil(int lobes, double radius) {
    const double step = 360.0 / lobes;
    const double sine = std::sin(std::numbers::pi / lobes);
    // Sized so that neighbouring lobes touch: their centres lie radius - lobe from the middle, and
    // half the distance between two centres, (radius - lobe) * sine, equals lobe. Four lobes in
    // radius 10 get about 4.14 each.
    const double lobe = radius * sine / (1 + sine);
    // The direction from a lobe's centre to the point where it touches its neighbour. With four
    // lobes it is 135 degrees, so each arc ends where the next one starts.
    const double sweep = 90 + step / 2;
    QPainterPath path;
    for (int i = 0; i < lobes; ++i) {
        const QPainterPath arc = Arc(lobe, -sweep, sweep).At(0, lobe - radius).Turned(i * step).Path();
        if (i == 0) path = arc;
        if (i > 0) path.connectPath(arc);
    }
    path.closeSubpath();
    return path;
}

Shape Leaf(double length, double width) {
    return Mirrored("M0 0 C0.7 -0.2 0.65 -0.65 0 -1").Scaled(width, length);
}

Shape Petal(double length, double width) {
    // The curves meet at x = 0.5 with upright tangents, so the petal is exactly `width` wide. The
    // level tangent at the top makes the tip round once mirrored.
    return Mirrored("M0 0 C0.2 -0.25 0.5 -0.5 0.5 -0.74 C0.5 -0.9 0.27 -1 0 -1").Scaled(width, length);
}

Shape Spiral(double radius, double turns) {
    // 48 segments for a turn, rounded down; `turns` must give at least one, because the share
    // divides by the count.
    const int steps = static_cast<int>(48 * turns);
    return Trace(steps, [=](int step) {
        const double share = static_cast<double>(step) / steps;
        // The radius grows from 12% to the full value while the angle climbs from -360 * turns to
        // 0, which puts the outer end straight up.
        return Polar(radius * (0.12 + 0.88 * share), 360 * turns * (share - 1));
    });
}

Shape Wave(double halfLength, double period, double amplitude) {
    // The wave is 2 * halfLength long, so this gives about 32 segments for a period.
    const int steps = static_cast<int>(64 * halfLength / period);
    return Trace(steps, [=](int step) {
        const double x = halfLength * (2.0 * step / steps - 1);
        return QPointF(x, amplitude * std::sin(2 * std::numbers::pi * x / period));
    });
}

} // namespace burraco::artwork
