#pragma once

#include "Ui/Color.h"
#include "Ui/Raster.h"

#include <QPainterPath>

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace burraco::ui {

class DrawList;

/// An outline for the vector painter. Angles are degrees from the x axis, clockwise on screen.
class Path {
public:
    Path() = default;
    explicit Path(QPainterPath path) : path_(std::move(path)) {}

    static Path Through(std::span<const QPointF> points);
    static Path Through(std::initializer_list<QPointF> points) { return Through({points.begin(), points.size()}); }
    static Path Circle(QPointF centre, double radius);
    static Path RoundedRect(const QRectF& rect, double radius);

    Path& MoveTo(QPointF point);
    Path& LineTo(QPointF point);
    Path& QuadTo(QPointF control, QPointF end);
    Path& CubicTo(QPointF first, QPointF second, QPointF end);
    /// Joined to the path so far by a straight line. It runs anticlockwise when `to` is less than `from`.
    Path& Arc(QPointF centre, double radius, double from, double to);
    Path& Close();

    const QPainterPath& Native() const { return path_; }

private:
    QPainterPath path_;
};

/// Round caps go with round joins, butt caps with mitres.
enum class Cap : std::uint8_t { Round, Butt };

struct MeshVertex {
    QPointF position;
    Color color;
};

/// Records what an element draws in its own coordinates, in order. It may draw outside its box.
class Canvas {
public:
    explicit Canvas(const QRectF& rect) : rect_(rect) {}

    /// The element's content rectangle.
    const QRectF& Rect() const { return rect_; }
    /// Multiplies the coordinates and line widths of the paths that follow, for icons designed on a grid.
    void SetScale(double scale) { scale_ = scale; }

    /// By the non-zero rule.
    void Fill(const Path& path, Color color);
    void Stroke(const Path& path, Color color, double width, Cap cap = Cap::Round);
    /// Triangles whose colours blend between their vertices. Their edges are not smoothed.
    void Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices);

    void Replay(DrawList& list);

private:
    struct Shape {
        QPainterPath path;
        Color color;
        /// 0 fills.
        double width;
        Cap cap;
    };
    /// Consecutive shapes share one texture.
    struct Shapes {
        std::vector<Shape> shapes;
        Raster raster;
        double rasterScale = 0;
    };
    struct Triangles {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    void AddShape(const Path& path, Color color, double width, Cap cap);
    static Raster Rasterise(const std::vector<Shape>& shapes, double scale);

    QRectF rect_;
    double scale_ = 1;
    std::vector<std::variant<Shapes, Triangles>> layers_;
};

} // namespace burraco::ui
