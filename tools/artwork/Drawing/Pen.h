#pragma once

#include "Drawing/Colour.h"
#include "Drawing/Shape.h"

#include <QImage>
#include <QTransform>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace burraco::artwork {

/// A gradient through evenly spaced colours: along the line from `from` to `to`, or outwards from `from`.
struct Wash {
    enum class Spread { Linear, Radial };

    QPointF from, to;
    std::vector<Colour> colours;
    Spread spread = Spread::Linear;
};

/// A place to draw from: an origin, a direction, a scale and a clip on a picture. Moving a pen gives another pen and
/// leaves the first as it was, so a motif is a function of a pen and symmetry is a loop over pens.
class Pen {
public:
    /// Makes a transparent picture and lets `draw` paint it with a pen that starts at its centre.
    static QImage Paint(int width, int height, const std::function<void(const Pen&)>& draw);

    [[nodiscard]] Pen At(double x, double y) const;
    [[nodiscard]] Pen Turned(double degrees) const;
    [[nodiscard]] Pen Scaled(double x, double y) const;
    [[nodiscard]] Pen Scaled(double factor) const { return Scaled(factor, factor); }
    [[nodiscard]] Pen Flipped() const { return Scaled(-1, 1); }
    [[nodiscard]] Pen Inside(const Shape& shape) const;
    /// A pen whose `Draw` uses this contour. The width is in pixels, so that small details keep the same line.
    [[nodiscard]] Pen Outlining(Colour colour, double width) const;

    /// This pen and its mirror image.
    [[nodiscard]] std::array<Pen, 2> Sides() const { return {*this, Flipped()}; }
    /// This pen and itself upside down.
    [[nodiscard]] std::array<Pen, 2> Ends() const { return {*this, Turned(180)}; }
    /// Both sides of both ends.
    [[nodiscard]] std::array<Pen, 4> Quarters() const { return {*this, Flipped(), Turned(180), Scaled(1, -1)}; }
    /// Pens evenly spread on a circle from the top, each with its up pointing outwards.
    [[nodiscard]] std::vector<Pen> Around(int count, double radius = 0) const;
    /// Like `Around`, but only from -spread to +spread degrees.
    [[nodiscard]] std::vector<Pen> Fan(int count, double spread, double radius = 0) const;
    /// Pens evenly spread from one end of a line to the other, each with its x axis along the line.
    [[nodiscard]] std::vector<Pen> Along(const Shape& line, int count) const;
    /// Pens `step` apart on the x axis, one of them here, as far as `reach` on either side.
    [[nodiscard]] std::vector<Pen> Row(double step, double reach) const;
    /// Rows like brickwork, every other one shifted by half a step, from top to bottom.
    [[nodiscard]] std::vector<Pen> Lattice(double stepX, double stepY, double reachX, double reachY) const;

    /// Fills the shape and draws its contour.
    void Draw(const Shape& shape, Colour colour) const;
    void Fill(const Shape& shape, Colour colour) const;
    void Fill(const Shape& shape, const Wash& wash) const;
    /// Fills all that the clip allows.
    void Flood(Colour colour) const;
    void Line(const Shape& shape, Colour colour, double width) const;
    /// Draws the contour alone.
    void Line(const Shape& shape) const;
    /// A coloured line with a contour on both sides: a cord, a shaft, a hem.
    void Cord(const Shape& shape, Colour colour, double width) const;
    /// Fills the shape, lets `decorate` paint within it, and draws its contour last.
    void Draw(const Shape& shape, Colour colour, const std::function<void(const Pen&)>& decorate) const;

private:
    class Surface;
    struct Clip;

    explicit Pen(Surface& surface) : surface_(&surface) {}
    [[nodiscard]] double Magnification() const;
    void Stroke(const Shape& shape, Colour colour, double pixels) const;

    Surface* surface_;
    QTransform transform_;
    std::shared_ptr<const Clip> clip_;
    Colour outline_ = Ink;
    double outlineWidth_ = 3.6;
};

} // namespace burraco::artwork
