/*
 * Records shapes and meshes as an ordered list of layers and plays them into a draw list.
 * Consecutive shapes share a layer and are painted into one raster; a mesh ends the run, which
 * preserves the drawing order. Replay asks for a new raster only when the scale changes, so
 * recording has to be finished before the first Replay. Canvases share rasters through a cache
 * keyed by content.
 */
#include "Ui/Canvas.h"

#include "Contracts/Errors.h"
#include "Ui/RecentCache.h"
#include "Ui/Render/DrawList.h"

#include <QPainter>

#include <algorithm>
#include <string>

namespace burraco::ui {
namespace {

// Copies raw bytes, so the values must be plain data without padding or pointers, or equal content
// could give different keys.
template <class... Values>
void AppendBytes(std::string& key, const Values&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

} // namespace

Path Path::Through(std::span<const QPointF> points) {
    Path path;
    // The first point is recognised by its address, so a later point with equal coordinates still
    // gets a line. An empty span gives an empty path.
    for (const QPointF& point : points) &point == points.data() ? path.MoveTo(point) : path.LineTo(point);
    return path;
}

Path Path::Circle(QPointF centre, double radius) {
    Path path;
    path.path_.addEllipse(centre, radius, radius);
    return path;
}

Path Path::RoundedRect(const QRectF& rect, double radius) {
    Path path;
    // A 100 by 20 box asked for a radius of 30 gets 10, and a negative radius becomes 0.
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    path.path_.addRoundedRect(rect, radius, radius);
    return path;
}

Path& Path::MoveTo(QPointF point) {
    path_.moveTo(point);
    return *this;
}

Path& Path::LineTo(QPointF point) {
    path_.lineTo(point);
    return *this;
}

Path& Path::QuadTo(QPointF control, QPointF end) {
    path_.quadTo(control, end);
    return *this;
}

Path& Path::CubicTo(QPointF first, QPointF second, QPointF end) {
    path_.cubicTo(first, second, end);
    return *this;
}

Path& Path::Arc(QPointF centre, double radius, double from, double to) {
    const QRectF square(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Qt's angles run anticlockwise.
    if (path_.elementCount() == 0) path_.arcMoveTo(square, -from);
    // The sweep is negated too: from 0 to 90 gives -90, which is clockwise on screen.
    path_.arcTo(square, -from, from - to);
    return *this;
}

Path& Path::Close() {
    path_.closeSubpath();
    return *this;
}

void Canvas::Fill(const Path& path, Color color) {
    AddShape(path, color, 0, Cap::Round);
}

void Canvas::Stroke(const Path& path, Color color, double width, Cap cap) {
    // A stored width of 0 means a fill, so a stroke without width must not get through.
    if (width > 0) AddShape(path, color, width, cap);
}

void Canvas::AddShape(const Path& path, Color color, double width, Cap cap) {
    if (layers_.empty() || !std::holds_alternative<Shapes>(layers_.back())) layers_.emplace_back(Shapes{});
    // Scaled while recording, so a later SetScale leaves this shape as it is.
    QPainterPath scaled = QTransform::fromScale(scale_, scale_).map(path.Native());
    // Qt paths start with the odd-even rule, under which overlapping parts would cancel out.
    scaled.setFillRule(Qt::WindingFill);
    std::get<Shapes>(layers_.back()).shapes.push_back({std::move(scaled), color, width * scale_, cap});
}

void Canvas::Mesh(std::vector<MeshVertex> vertices, std::vector<std::uint16_t> indices) {
    // Checked before anything is recorded. With 4 vertices, six indices from 0 to 3 pass, but an
    // index of 4 is refused.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](auto i) { return i >= vertices.size(); })) {
        throw ArgumentError("The indices do not name whole triangles of the mesh.", "indices");
    }
    layers_.emplace_back(Triangles{std::move(vertices), std::move(indices)});
}

void Canvas::Replay(DrawList& list) {
    for (auto& layer : layers_) {
        if (const auto* const mesh = std::get_if<Triangles>(&layer)) {
            list.Mesh(mesh->vertices, mesh->indices);
            continue;
        }
        auto& run = std::get<Shapes>(layer);
        const double scale = list.RasterScale();
        // rasterScale starts at 0, so the first replay at a real scale paints the run.
        if (std::exchange(run.rasterScale, scale) != scale) run.raster = Rasterise(run.shapes, scale);
        list.Draw(run.raster, {}, White);
    }
}

Raster Canvas::Rasterise(const std::vector<Shape>& shapes, double scale) {
    // Keyed by content, because screens are rebuilt whole and draw the same icons again.
    static RecentCache<std::string, Raster> cache(128);
    std::string key;
    QRectF bounds;
    AppendBytes(key, scale);
    for (const auto& [path, color, width, cap] : shapes) {
        // The element count marks where one shape's points end and the next shape begins.
        AppendBytes(key, color, width, cap, path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            const auto point = path.elementAt(i);
            AppendBytes(key, point.x, point.y, point.type);
        }
        // Control points enclose their curves. A stroke reaches half its width to each side; the
        // full width leaves extra room for caps and joins.
        bounds |= path.controlPointRect().adjusted(-width, -width, width, width);
    }
    const auto paint = [&](QPainter& painter) {
        for (const auto& [path, color, width, cap] : shapes) {
            const QBrush brush(ToQColor(color));
            if (width == 0) {
                painter.fillPath(path, brush);
            } else if (cap == Cap::Round) {
                painter.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            } else {
                painter.strokePath(path, QPen(brush, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            }
        }
    };
    return cache.Get(key, [&] { return Raster::Paint(bounds, scale, paint); });
}

} // namespace burraco::ui
