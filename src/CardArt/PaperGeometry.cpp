/*
 * Builds the triangle mesh of a card-sized sheet with rounded corners and a real thickness.
 * `Build` checks its arguments, then fills one vertex list in a fixed order: front grid, back
 * grid, edge strip. The index lists find vertices by their place in that order, so it cannot
 * change in one function alone. Each surface has its own index list and can be drawn by itself.
 */
#include "CardArt/PaperGeometry.h"

#include "Contracts/Errors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace burraco::PaperGeometry {
namespace {

constexpr float Front = -1, Back = 1;
constexpr auto HalfThickness = static_cast<float>(Thickness / 2);

struct Grid {
    std::uint32_t columns, rows;

    std::uint32_t Size() const { return (columns + 1) * (rows + 1); }
    std::uint32_t Index(std::uint32_t row, std::uint32_t column) const { return row * (columns + 1) + column; }
};

// The full half width until `y` enters a corner, then less along the quarter circle. With a radius
// of 0.003 it is 0.0315 in the middle and 0.0285 at the very end. The inner `max` keeps rounding
// from handing the root a negative number.
double HalfWidthAt(double y, double radius) {
    const double intoCorner = std::max(0.0, std::abs(y) - (Height / 2 - radius));
    return Width / 2 - radius + std::sqrt(std::max(0.0, radius * radius - intoCorner * intoCorner));
}

void AddSide(PaperMeshData& mesh, Grid grid, double radius, float side) {
    for (std::uint32_t row = 0; row <= grid.rows; ++row) {
        // The cosine bunches the rows where the corners curve: with 36 rows the first step is
        // about 0.17 mm, the middle ones about 4 mm.
        const double y = -Height / 2 * std::cos(row * std::numbers::pi / grid.rows);
        for (std::uint32_t column = 0; column <= grid.columns; ++column) {
            const double x = (2.0 * column / grid.columns - 1) * HalfWidthAt(y, radius);
            // The sign of `side` mirrors u on the back, so that its picture reads the right way
            // round from behind.
            mesh.vertices.push_back({static_cast<float>(x), static_cast<float>(y), side * HalfThickness, 0, 0, side,
                                     static_cast<float>(0.5 - side * x / Width), static_cast<float>(y / Height + 0.5)});
        }
    }
}

void AddSideTriangles(PaperMeshData& mesh, Grid grid) {
    for (std::uint32_t row = 0; row < grid.rows; ++row) {
        for (std::uint32_t column = 0; column < grid.columns; ++column) {
            const std::uint32_t a = grid.Index(row, column), b = grid.Index(row + 1, column);
            mesh.front.insert(mesh.front.end(), {a, b, a + 1, a + 1, b, b + 1});
            // The back's vertices follow the whole front grid, hence the offset; the swapped order
            // turns the winding for a viewer behind the sheet.
            for (const std::uint32_t index : {a, a + 1, b, a + 1, b + 1, b}) mesh.back.push_back(grid.Size() + index);
        }
    }
}

/// The front's border, anticlockwise from the bottom left.
std::vector<std::uint32_t> Outline(Grid grid) {
    std::vector<std::uint32_t> outline;
    // Each run leaves its last corner to the next one, so no point comes twice and the outline has
    // 2 * (columns + rows) points.
    for (std::uint32_t column = 0; column < grid.columns; ++column) outline.push_back(grid.Index(0, column));
    for (std::uint32_t row = 0; row < grid.rows; ++row) outline.push_back(grid.Index(row, grid.columns));
    for (std::uint32_t column = grid.columns; column > 0; --column) outline.push_back(grid.Index(grid.rows, column));
    for (std::uint32_t row = grid.rows; row > 0; --row) outline.push_back(grid.Index(row, 0));
    return outline;
}

void AddEdge(PaperMeshData& mesh, const std::vector<std::uint32_t>& outline) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const PaperVertex previous = mesh.vertices[outline[(i + count - 1) % count]];
        const PaperVertex here = mesh.vertices[outline[i]];
        const PaperVertex next = mesh.vertices[outline[(i + 1) % count]];
        // The chord between the two neighbours, turned a quarter clockwise, points outwards: along
        // the bottom, (1, 0) gives (0, -1). This relies on the outline being anticlockwise.
        const float dx = next.x - previous.x, dy = next.y - previous.y;
        const float length = std::hypot(dx, dy);
        const float u = static_cast<float>(i) / static_cast<float>(count);
        mesh.vertices.push_back({here.x, here.y, -HalfThickness, dy / length, -dx / length, 0, u, 0});
        mesh.vertices.push_back({here.x, here.y, HalfThickness, dy / length, -dx / length, 0, u, 1});
        const std::uint32_t e = first + 2 * i, f = first + 2 * ((i + 1) % count);
        mesh.edge.insert(mesh.edge.end(), {e, f, f + 1, e, f + 1, e + 1});
    }
}

} // namespace

PaperMeshData Build(int columns, int rows, double radius) {
    const auto isCount = [](int count) { return count >= 2 && count <= 128; };
    // Written as a negation so that a NaN radius is refused too. A radius of half the width would
    // shrink the end rows to a point, and the edge normals would divide by zero.
    if (!isCount(columns) || !isCount(rows) || !(radius >= 0 && radius < Width / 2)) {
        throw OutOfRangeError("The paper mesh's grid or corner radius is out of range.", "columns");
    }
    const Grid grid{static_cast<std::uint32_t>(columns), static_cast<std::uint32_t>(rows)};
    PaperMeshData mesh;
    // Exact: a 24 by 36 grid needs 2 * 925 + 240 = 2090 vertices.
    mesh.vertices.reserve(2 * grid.Size() + 4 * (grid.columns + grid.rows));
    AddSide(mesh, grid, radius, Front);
    AddSide(mesh, grid, radius, Back);
    AddSideTriangles(mesh, grid);
    AddEdge(mesh, Outline(grid));
    return mesh;
}

} // namespace burraco::PaperGeometry
