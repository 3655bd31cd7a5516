#pragma once

#include <cstdint>
#include <vector>

namespace burraco {

/// Metres, with x to the right, y up and z away from the viewer; the card's front faces -z. v grows upwards.
struct PaperVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

/// Triangles are clockwise when seen from outside the sheet.
struct PaperMeshData {
    std::vector<PaperVertex> vertices;
    std::vector<std::uint32_t> front, back, edge;
};

namespace PaperGeometry {

inline constexpr double Width = 0.063, Height = 0.09154688, Thickness = 0.00032;

/// A sheet with rounded corners: a grid for each side, with its rows closer towards the ends, and a strip round the
/// edge. Throws `OutOfRangeError` unless `columns` and `rows` lie in 2..128 and 0 <= `radius` < `Width` / 2.
PaperMeshData Build(int columns, int rows, double radius);

} // namespace PaperGeometry
} // namespace burraco
