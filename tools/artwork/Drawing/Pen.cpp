/*
 * Carries out a pen's drawing with a QPainter on a QImage. A pen is a small value holding a
 * transform, a clip and an outline, and moving it changes only the copy. Shapes are mapped to
 * picture coordinates here, so the shared painter never gets a transform of its own. All painting
 * passes through Surface::ClippedTo, which sets the pen's clip first.
 */
#include "Drawing/Pen.h"

#include <QPainter>

#include <cmath>

namespace burraco::artwork {
namespace {

QColor ToQt(Colour colour) {
    return QColor::fromRgbF(static_cast<float>(colour.red), static_cast<float>(colour.green),
                            static_cast<float>(colour.blue), static_cast<float>(colour.alpha));
}

// Needs at least two colours, since the stops are divided by their number less one: three colours
// fall at 0, 0.5 and 1. A radial wash ends at the distance between the two points.
QBrush ToBrush(const Wash& wash) {
    QGradient gradient = QLinearGradient(wash.from, wash.to);
    if (wash.spread == Wash::Spread::Radial) gradient = QRadialGradient(wash.from, QLineF(wash.from, wash.to).length());
    const auto last = static_cast<double>(wash.colours.size() - 1);
    for (double index = 0; const Colour colour : wash.colours) gradient.setColorAt(index++ / last, ToQt(colour));
    return gradient;
}

} // namespace

// One link in a chain of nested clips, already in picture coordinates. Copies of a pen share the
// links.
struct Pen::Clip {
    QPainterPath path;
    std::shared_ptr<const Clip> outer;
};

/// The painter behind all pens of a picture. It keeps the last clip, because setting one rasterises it.
class Pen::Surface {
public:
    explicit Surface(QImage& image) : painter_(&image) { painter_.setRenderHint(QPainter::Antialiasing); }

    QPainter& ClippedTo(const std::shared_ptr<const Clip>& clip) {
        // Comparing pointers is enough, because clip_ keeps the last clip alive and its address
        // cannot be reused for another.
        if (clip == clip_) return painter_;
        clip_ = clip;
        painter_.setClipping(false);
        // The innermost path replaces the old clip and the outer ones narrow it. Without a clip
        // the loop does not run and clipping stays off.
        for (const Clip* next = clip.get(); next; next = next->outer.get()) {
            painter_.setClipPath(next->path, next == clip.get() ? Qt::ReplaceClip : Qt::IntersectClip);
        }
        return painter_;
    }

private:
    QPainter painter_;
    std::shared_ptr<const Clip> clip_;
};

QImage Pen::Paint(int width, int height, const std::function<void(const Pen&)>& draw) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared first.
    image.fill(Qt::transparent);
    {
        // The scope ends the painter before the image is returned. Pens point to this surface, so
        // `draw` must not keep one.
        Surface surface(image);
        draw(Pen(surface).At(width / 2.0, height / 2.0));
    }
    return image;
}

Pen Pen::At(double x, double y) const {
    Pen pen = *this;
    // Moves along the pen's own axes and in its own units: after Scaled(2), At(10, 0) moves 20
    // pixels.
    pen.transform_.translate(x, y);
    return pen;
}

Pen Pen::Turned(double degrees) const {
    Pen pen = *this;
    pen.transform_.rotate(degrees);
    return pen;
}

Pen Pen::Scaled(double x, double y) const {
    Pen pen = *this;
    pen.transform_.scale(x, y);
    return pen;
}

Pen Pen::Inside(const Shape& shape) const {
    Pen pen = *this;
    // The path is mapped now, so later moves of the pen leave the clip where it is.
    pen.clip_ = std::make_shared<const Clip>(Clip{transform_.map(shape.Path()), clip_});
    return pen;
}

Pen Pen::Outlining(Colour colour, double width) const {
    Pen pen = *this;
    pen.outline_ = colour;
    pen.outlineWidth_ = width;
    return pen;
}

std::vector<Pen> Pen::Around(int count, double radius) const {
    std::vector<Pen> pens;
    for (int i = 0; i < count; ++i) pens.push_back(Turned(360.0 * i / count).At(0, -radius));
    return pens;
}

// Needs a count of at least 2, because both ends of the spread are included.
std::vector<Pen> Pen::Fan(int count, double spread, double radius) const {
    std::vector<Pen> pens;
    for (int i = 0; i < count; ++i) pens.push_back(Turned(spread * (2.0 * i / (count - 1) - 1)).At(0, -radius));
    return pens;
}

std::vector<Pen> Pen::Along(const Shape& line, int count) const {
    const QPainterPath& path = line.Path();
    const double length = path.length();
    std::vector<Pen> pens;
    for (int i = 0; i < count; ++i) {
        const double share = path.percentAtLength(length * i / (count - 1));
        const QPointF point = path.pointAtPercent(share);
        // Qt measures path angles anticlockwise while pens turn clockwise, hence the minus. The
        // count must be at least 2 here too.
        pens.push_back(At(point.x(), point.y()).Turned(-path.angleAtPercent(share)));
    }
    return pens;
}

std::vector<Pen> Pen::Row(double step, double reach) const {
    // Rounds down, so no pen goes beyond the reach: a step of 122 and a reach of 250 give two on
    // either side.
    const int last = static_cast<int>(reach / step);
    std::vector<Pen> pens;
    for (int i = -last; i <= last; ++i) pens.push_back(At(i * step, 0));
    return pens;
}

std::vector<Pen> Pen::Lattice(double stepX, double stepY, double reachX, double reachY) const {
    const int last = static_cast<int>(reachY / stepY) + 1;
    std::vector<Pen> pens;
    for (int row = -last; row <= last; ++row) {
        // The extra row and step cover the edges that the half-step shift would leave bare. For
        // negative odd rows the remainder is -1, so they are shifted as well.
        const auto cells = At(row % 2 == 0 ? 0 : stepX / 2, row * stepY).Row(stepX, reachX + stepX);
        pens.insert(pens.end(), cells.begin(), cells.end());
    }
    return pens;
}

void Pen::Draw(const Shape& shape, Colour colour) const {
    Fill(shape, colour);
    Line(shape);
}

void Pen::Draw(const Shape& shape, Colour colour, const std::function<void(const Pen&)>& decorate) const {
    Fill(shape, colour);
    decorate(Inside(shape));
    // Drawn with this pen and not the clipped one, so the contour keeps its full width and covers
    // the edge of the decoration.
    Line(shape);
}

void Pen::Fill(const Shape& shape, Colour colour) const {
    surface_->ClippedTo(clip_).fillPath(transform_.map(shape.Path()), ToQt(colour));
}

void Pen::Fill(const Shape& shape, const Wash& wash) const {
    QBrush brush = ToBrush(wash);
    // The path is already mapped, so the gradient needs the same transform to stay in place on it.
    brush.setTransform(transform_);
    surface_->ClippedTo(clip_).fillPath(transform_.map(shape.Path()), brush);
}

void Pen::Flood(Colour colour) const {
    QPainter& painter = surface_->ClippedTo(clip_);
    painter.fillRect(painter.viewport(), ToQt(colour));
}

void Pen::Line(const Shape& shape, Colour colour, double width) const {
    Stroke(shape, colour, width * Magnification());
}

void Pen::Line(const Shape& shape) const {
    Stroke(shape, outline_, outlineWidth_);
}

// A wide stroke under a narrow one: 12 wide with an outline of 3.6 gives 15.6 and 8.4 pixels,
// leaving 3.6 of contour on each side.
void Pen::Cord(const Shape& shape, Colour colour, double width) const {
    const double pixels = width * Magnification();
    Stroke(shape, outline_, pixels + outlineWidth_);
    Stroke(shape, colour, pixels - outlineWidth_);
}

double Pen::Magnification() const {
    // The mean scale of both axes, so Scaled(0.92, 1) gives about 0.96. Mirroring makes the
    // determinant negative, hence the absolute value.
    return std::sqrt(std::abs(transform_.determinant()));
}

void Pen::Stroke(const Shape& shape, Colour colour, double pixels) const {
    // Qt draws a pen of width 0 as a line one pixel wide, so nothing may reach it here.
    if (pixels <= 0) return;
    const QPen pen(ToQt(colour), pixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    surface_->ClippedTo(clip_).strokePath(transform_.map(shape.Path()), pen);
}

} // namespace burraco::artwork
