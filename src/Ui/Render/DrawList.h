#pragma once

#include "Ui/Canvas.h"
#include "Ui/Raster.h"
#include "Ui/Style.h"

#include <QTransform>

#include <span>
#include <vector>

namespace burraco::ui {

/// One frame as triangles in device pixels, in drawing order. Building it needs no GL.
class DrawList {
public:
    /// A rounded box as the shader sees it: the vertex's offset from its centre, its half size, and its radii.
    struct ShapeAttributes {
        float x = 0, y = 0, halfWidth = 1e5, halfHeight = 1e5;
        std::array<float, 4> radii{};
    };

    struct Vertex {
        float x, y, u, v;
        Color color;
        ShapeAttributes shape, clip;
        /// Left, top, right, bottom. All zero for a solid shape.
        std::array<float, 4> border{};
    };

    struct Command {
        /// A layer is drawn off screen between its `Begin` and `End`; `End` then draws it as a texture.
        enum class Kind : std::uint8_t { Draw, BeginLayer, EndLayer };

        Kind kind = Kind::Draw;
        /// Whether the triangles need their shape and clip evaluated.
        bool shaped = false;
        Texture* texture = nullptr;
        QRect scissor;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    struct TextureUse {
        TexturePtr texture;
        /// Device pixels to a texel, where it is shown largest.
        double magnification;
        std::uint64_t revision;
    };

    /// Undoes the transforms, fades and clips that were set while it lived.
    class Scope {
    public:
        explicit Scope(DrawList& list) : list_(list) { list.states_.push_back(list.states_.back()); }
        ~Scope() { list_.Restore(); }
        Scope(const Scope&) = delete;

    private:
        DrawList& list_;
    };

    /// Starts a frame for a surface of `surface` pixels, in whose `viewport` a layout pixel is `scale` pixels.
    void Begin(QSize surface, const QRect& viewport, double scale);

    void Transform(const QTransform& transform);
    /// Draws the rest of the scope as one picture with this opacity.
    void Fade(double opacity);
    /// Cuts the rest of the scope to the inside of this box's border. False when nothing of it can be seen.
    bool Clip(const QRectF& box, const Radii& radii, const Insets& border);

    void Box(const QRectF& box, const Radii& radii, Color color);
    void Border(const QRectF& box, const Radii& radii, const Insets& widths, Color color);
    /// The `visible` part of a texture that is stretched over `whole`.
    void Draw(const TexturePtr& texture, const QRectF& whole, const QRectF& visible, Color tint);
    /// A raster painted at `RasterScale`, with its origin at `place`.
    void Draw(const Raster& raster, QPointF place, Color tint);
    void Mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices);

    /// Pixels a unit at which to paint text and paths here. It is exact for what stands upright and still. Under a zoom
    /// that is new in this frame it is rounded up in steps, so that an animation does not repaint them all the time.
    double RasterScale();

    QSize Surface() const { return surface_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Command>& Commands() const { return commands_; }
    const std::vector<TextureUse>& Textures() const { return textures_; }
    /// Whether drawing again would look different: a texture has changed since, or a zoom may have come to rest.
    bool Stale() const;

private:
    struct Shape {
        /// From device pixels to pixels along the box's own axes, measured from its centre.
        QTransform fromDevice;
        ShapeAttributes attributes;

        ShapeAttributes At(QPointF device) const;
    };

    struct State {
        QTransform transform;
        QPointF scale;
        QRect scissor;
        std::optional<Shape> clip;
        std::size_t openLayers = 0;
    };

    struct Layer {
        std::size_t command, firstVertex;
        double opacity;
        /// The clip that was in force outside, applied when the layer is drawn.
        std::optional<Shape> clip;
    };

    struct Quad {
        QRectF rect;
        QRectF uv{0, 0, 1, 1};
        Color color;
        Texture* texture = nullptr;
        std::optional<Shape> shape;
        std::array<float, 4> border{};
    };

    void Restore();
    void BeginLayer(double opacity);
    void EndLayer();
    bool Upright() const;
    bool Steady() const;
    Shape MakeShape(const QRectF& box, const Radii& radii) const;
    bool AddQuad(Quad quad);
    void AddVertex(QPointF device, QPointF uv, Color color);
    void AddTriangles(std::span<const std::uint16_t> indices, std::size_t firstVertex, Command command);
    void Use(const TexturePtr& texture, double magnification);

    QSize surface_;
    double scale_ = 1;
    /// The scales at which upright rasters are shown in this frame, and were in the last.
    std::vector<double> zooms_, lastZooms_;
    bool approximated_ = false;
    std::vector<State> states_;
    std::vector<Layer> layers_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Command> commands_;
    std::vector<TextureUse> textures_;
};

} // namespace burraco::ui
