/*
 * Collects one frame as vertices, indices and commands, under a stack of states that hold the
 * transform, scissor and clip. `Begin` must come first, since the rest reads the top state; a
 * `Scope` pushes a copy of it, and `Restore` pops that and closes the layers opened meanwhile.
 * Quads are culled in `AddQuad`, meshes are not, and both reach `AddTriangles`, which merges
 * neighbours that need the same drawing state. Scales and texture revisions noted on the way let
 * `Stale` tell whether to build the frame again.
 */
#include "Ui/Render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace burraco::ui {
namespace {

constexpr std::uint16_t QuadIndices[] = {0, 1, 2, 2, 3, 0};
/// Raster scales under a zoom are rounded up to this many steps a doubling.
constexpr double StepsPerOctave = 6;
/// Turned text is painted finer than it is shown, to make up for the filtering.
constexpr double TurnedOversampling = 1.4;

std::array<QPointF, 4> Corners(const QRectF& rect) {
    return {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
}

// `QRect` counts its last pixel as inside, hence the step back by one: 2.4 to 5.6 rounds to 2 and
// 6 and covers pixels 2 to 5. Boxes that share an edge round it alike, leaving neither gap nor
// overlap.
QRect Rounded(const QRectF& rect) {
    return {rect.topLeft().toPoint(), rect.bottomRight().toPoint() - QPoint(1, 1)};
}

bool Usable(const QRectF& rect) {
    constexpr double Far = 1e7;
    return rect.width() > 0 && rect.height() > 0 && std::abs(rect.x()) + std::abs(rect.y()) < Far &&
           rect.width() + rect.height() < Far;
}

} // namespace

DrawList::ShapeAttributes DrawList::Shape::At(QPointF device) const {
    const QPointF local = fromDevice.map(device);
    ShapeAttributes result = attributes;
    result.x = static_cast<float>(local.x());
    result.y = static_cast<float>(local.y());
    return result;
}

void DrawList::Begin(QSize surface, const QRect& viewport, double scale) {
    surface_ = surface;
    scale_ = scale;
    states_.assign(1, {QTransform(scale, 0, 0, scale, viewport.x(), viewport.y()), {scale, scale}, viewport});
    // The base scale joins the scales noted in the last frame, so unzoomed text is exact from the
    // first frame on.
    lastZooms_ = std::exchange(zooms_, {});
    lastZooms_.push_back(scale);
    approximated_ = false;
    layers_.clear();
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    textures_.clear();
}

// The new transform applies before those already set. `scale` holds the lengths of the mapped
// axes, which survive turning: doubled and turned by 90 degrees, m11 is 0 and m12 is 2, which
// still gives 2.
void DrawList::Transform(const QTransform& transform) {
    State& state = states_.back();
    const QTransform& t = state.transform = transform * state.transform;
    if (transform.isScaling()) state.scale = {std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())};
}

void DrawList::Fade(double opacity) {
    if (opacity < 1) BeginLayer(opacity);
}

bool DrawList::Clip(const QRectF& box, const Radii& radii, const Insets& border) {
    const QRectF inner = Inside(box, border);
    const QRectF bounds = states_.back().transform.mapRect(inner);
    if (!Usable(inner) || !Usable(bounds)) return false;
    const bool square = Upright() && radii == Radii{};
    // For a rounded or turned clip this rectangle only tells whether anything shows, with a pixel
    // to spare. The stored scissor then stays as it is, and the shape does the cutting.
    const QRect scissor =
        states_.back().scissor & (square ? Rounded(bounds) : bounds.toAlignedRect().adjusted(-1, -1, 1, 1));
    if (scissor.isEmpty()) return false;
    if (square) {
        states_.back().scissor = scissor;
        return true;
    }
    // A vertex carries one clip, so a clip inside another needs a layer between them.
    if (states_.back().clip) BeginLayer(1);
    Radii innerRadii = radii;
    for (double& radius : innerRadii) radius -= std::max({border.left, border.top, border.right, border.bottom});
    states_.back().clip = MakeShape(inner, innerRadii);
    return true;
}

void DrawList::Restore() {
    // Needs a state below the top one. That state becomes current before the layers close,
    // innermost first, because a layer's quad is drawn under the scissor that held outside.
    const std::size_t keep = states_[states_.size() - 2].openLayers;
    states_.pop_back();
    while (layers_.size() > keep) EndLayer();
}

void DrawList::BeginLayer(double opacity) {
    // Takes the clip out of the state, so that what follows is drawn without it and the finished
    // layer is clipped once, as a whole.
    State& state = states_.back();
    layers_.push_back({commands_.size(), vertices_.size(), opacity, std::exchange(state.clip, std::nullopt)});
    state.openLayers = layers_.size();
    commands_.push_back({Command::Kind::BeginLayer});
}

void DrawList::EndLayer() {
    const Layer layer = layers_.back();
    layers_.pop_back();
    const auto drawn = std::span(vertices_).subspan(layer.firstVertex);
    // Nothing overlaps within a single quad, so it can be faded in place.
    if (drawn.empty() || (drawn.size() == 4 && !layer.clip)) {
        for (Vertex& vertex : drawn) vertex.color = vertex.color.Faded(layer.opacity);
        commands_.erase(commands_.begin() + static_cast<std::ptrdiff_t>(layer.command));
        return;
    }
    const auto [left, right] = std::ranges::minmax(drawn, {}, &Vertex::x);
    const auto [top, bottom] = std::ranges::minmax(drawn, {}, &Vertex::y);
    const QRect bounds =
        QRectF(QPointF(left.x, top.y), QPointF(right.x, bottom.y)).toAlignedRect() & states_.back().scissor;
    commands_[layer.command].scissor = bounds;

    const std::size_t first = vertices_.size();
    // The layer's texture spans the whole surface, with v counted from the bottom: on 800 by 600,
    // the corner (200, 150) gets u 0.25 and v 0.75.
    for (const QPointF corner : Corners(bounds)) {
        AddVertex(corner, {corner.x() / surface_.width(), 1 - corner.y() / surface_.height()},
                  White.Faded(layer.opacity));
        // `AddVertex` has just written the current state's clip, which may not be this layer's:
        // after two rounded clips in one scope, the state now current has neither of them.
        vertices_.back().clip = layer.clip ? layer.clip->At(corner) : ShapeAttributes{};
    }
    AddTriangles(QuadIndices, first, {Command::Kind::EndLayer, layer.clip.has_value(), nullptr, bounds});
}

bool DrawList::Upright() const {
    const QTransform& t = states_.back().transform;
    return qFuzzyIsNull(t.m12()) && qFuzzyIsNull(t.m21());
}

bool DrawList::Steady() const {
    const QTransform& t = states_.back().transform;
    return Upright() && t.m11() == t.m22() && std::ranges::count(lastZooms_, t.m11()) > 0;
}

double DrawList::RasterScale() {
    const QTransform& t = states_.back().transform;
    if (Upright() && t.m11() == t.m22() && t.m11() > 0) {
        // Noted so that the next frame finds it in `lastZooms_`. A zoom that has stopped is thus
        // exact one frame later, and `approximated_` asks for that frame through `Stale`.
        if (std::ranges::count(zooms_, t.m11()) == 0) zooms_.push_back(t.m11());
        if (Steady()) return t.m11();
        approximated_ = true;
    }
    const QPointF scale = states_.back().scale;
    // The floor of 1e-3 keeps the logarithm finite when both scales are zero. With `scale_` 1 and
    // 1.5 wanted, log2 is 0.585, times 6 is 3.51, rounded up is 4, and 2^(4/6) is about 1.59.
    const double wanted = std::max({scale.x(), scale.y(), 1e-3}) * (Upright() ? 1 : TurnedOversampling);
    return scale_ * std::exp2(std::ceil(std::log2(wanted / scale_) * StepsPerOctave) / StepsPerOctave);
}

DrawList::Shape DrawList::MakeShape(const QRectF& box, const Radii& radii) const {
    const State& state = states_.back();
    const auto [sx, sy] = std::pair(state.scale.x(), state.scale.y());
    Shape shape{state.transform.inverted() * QTransform(sx, 0, 0, sy, -box.center().x() * sx, -box.center().y() * sy)};
    auto& attributes = shape.attributes;
    attributes.halfWidth = static_cast<float>(box.width() * sx / 2);
    attributes.halfHeight = static_cast<float>(box.height() * sy / 2);
    for (std::size_t i = 0; i < radii.size(); ++i) {
        // A 100 by 20 box at scale 2 has half sizes 100 and 20, so radius 30, scaled to 60, ends
        // as 20 and rounds the short sides fully. Negative radii, as `Clip` may pass, become 0.
        const auto radius = static_cast<float>(std::max(0.0, radii[i]) * std::min(sx, sy));
        attributes.radii[i] = std::min({radius, attributes.halfWidth, attributes.halfHeight});
    }
    return shape;
}

void DrawList::Box(const QRectF& box, const Radii& radii, Color color) {
    if (color.a <= 0 || !Usable(box)) return;
    const QTransform& transform = states_.back().transform;
    const QRectF device = transform.mapRect(box);
    // Large upright boxes, which are most of the pixels, snap to the grid and skip the distance field.
    constexpr double Large = 24;
    if (Upright() && radii == Radii{} && Usable(device) && std::min(device.width(), device.height()) >= Large) {
        // Mapped back because `AddQuad` maps it forward again. Rounding could make a thin box
        // vanish: from 3.6 to 4.4, both edges land on 4.
        AddQuad({.rect = transform.inverted().mapRect(QRectF(Rounded(device))), .color = color});
    } else {
        AddQuad({.rect = box, .color = color, .shape = MakeShape(box, radii)});
    }
}

void DrawList::Border(const QRectF& box, const Radii& radii, const Insets& widths, Color color) {
    // Zero widths must stop here, as a vertex without border widths stands for a solid shape.
    if (color.a <= 0 || widths == Insets{} || !Usable(box)) return;
    const QPointF scale = states_.back().scale;
    const auto pixels = [](double width, double factor) { return static_cast<float>(width * factor); };
    AddQuad({.rect = box,
             .color = color,
             .shape = MakeShape(box, radii),
             .border = {pixels(widths.left, scale.x()), pixels(widths.top, scale.y()), pixels(widths.right, scale.x()),
                        pixels(widths.bottom, scale.y())}});
}

void DrawList::Draw(const TexturePtr& texture, const QRectF& whole, const QRectF& visible, Color tint) {
    if (tint.a <= 0 || !Usable(visible)) return;
    QRectF uv((visible.x() - whole.x()) / whole.width(), (visible.y() - whole.y()) / whole.height(),
              visible.width() / whole.width(), visible.height() / whole.height());
    // GL draws its rows from the bottom up.
    if (texture->IsRenderTarget()) uv = QRectF(uv.x(), 1 - uv.y(), uv.width(), -uv.height());
    const auto edge = Upright() ? std::nullopt : std::optional(MakeShape(visible, {}));
    if (!AddQuad({visible, uv, tint, texture.get(), edge})) return;
    const QPointF scale = states_.back().scale;
    Use(texture, std::max(whole.width() * scale.x() / texture->Size().width(),
                          whole.height() * scale.y() / texture->Size().height()));
}

void DrawList::Draw(const Raster& raster, QPointF place, Color tint) {
    if (!raster.texture || tint.a <= 0) return;
    if (Steady()) {
        // Moves the origin to a whole device pixel, so that the raster's texels meet the pixels
        // one to one: at 10.3 and scale 2, the place shifts by -0.15.
        const QPointF device = states_.back().transform.map(place);
        place += (QPointF(std::round(device.x()), std::round(device.y())) - device) / states_.back().scale.x();
    }
    if (AddQuad({.rect = raster.rect.translated(place), .color = tint, .texture = raster.texture.get()})) {
        Use(raster.texture, 1);
    }
}

void DrawList::Mesh(std::span<const MeshVertex> vertices, std::span<const std::uint16_t> indices) {
    const State& state = states_.back();
    const std::size_t first = vertices_.size();
    for (const auto& [position, color] : vertices) AddVertex(state.transform.map(position), {}, color);
    AddTriangles(indices, first, {Command::Kind::Draw, state.clip.has_value(), nullptr, state.scissor});
}

bool DrawList::AddQuad(Quad quad) {
    const State& state = states_.back();
    if (quad.shape) {
        // A pixel more on every side, for the soft edge.
        const double dx = 1 / state.scale.x(), dy = 1 / state.scale.y();
        // The texture coordinates grow in proportion, so the picture is not stretched: 100 units
        // at scale 2 grow by 0.5 a side, and a u range of 1 by 0.005. A flipped v has a negative
        // height and so grows outwards too.
        const double du = dx * quad.uv.width() / quad.rect.width(), dv = dy * quad.uv.height() / quad.rect.height();
        quad.rect.adjust(-dx, -dy, dx, dy);
        quad.uv.adjust(-du, -dv, du, dv);
    }
    const QRectF bounds = state.transform.mapRect(quad.rect);
    if (!Usable(bounds) || !bounds.intersects(state.scissor)) return false;

    const std::size_t first = vertices_.size();
    const auto corners = Corners(quad.rect), uvs = Corners(quad.uv);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF device = state.transform.map(corners[i]);
        AddVertex(device, uvs[i], quad.color);
        if (quad.shape) vertices_.back().shape = quad.shape->At(device);
        vertices_.back().border = quad.border;
    }
    AddTriangles(QuadIndices, first, {Command::Kind::Draw, quad.shape || state.clip, quad.texture, state.scissor});
    return true;
}

void DrawList::AddVertex(QPointF device, QPointF uv, Color color) {
    const auto& clip = states_.back().clip;
    // The default shape reaches 1e5 each way from an offset of zero, so a mesh or plain quad
    // evaluated only for its clip lies wholly inside.
    vertices_.push_back({static_cast<float>(device.x()),
                         static_cast<float>(device.y()),
                         static_cast<float>(uv.x()),
                         static_cast<float>(uv.y()),
                         color,
                         {},
                         clip ? clip->At(device) : ShapeAttributes{}});
}

void DrawList::AddTriangles(std::span<const std::uint16_t> indices, std::size_t firstVertex, Command command) {
    command.firstIndex = static_cast<std::uint32_t>(indices_.size());
    for (const auto index : indices) indices_.push_back(static_cast<std::uint32_t>(firstVertex + index));
    const auto continues = [&](const Command& last) {
        return last.kind == Command::Kind::Draw && command.kind == last.kind && command.shaped == last.shaped &&
               command.texture == last.texture && command.scissor == last.scissor;
    };
    // Two plain boxes in a row under one scissor become one command of 12 indices. The merged
    // range has no holes, as indices are only appended within a frame, and a layer command in
    // between prevents merging.
    if (commands_.empty() || !continues(commands_.back())) commands_.push_back(command);
    commands_.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::Use(const TexturePtr& texture, double magnification) {
    const auto use = std::ranges::find(textures_, texture, &TextureUse::texture);
    // The entry keeps the revision first seen, so that a later change shows in `Stale`, and it
    // holds the texture alive for the raw pointer in `Command`.
    if (use == textures_.end()) return textures_.push_back({texture, magnification, texture->Revision()});
    use->magnification = std::max(use->magnification, magnification);
}

bool DrawList::Stale() const {
    return approximated_ ||
           std::ranges::any_of(textures_, [](const auto& use) { return use.revision != use.texture->Revision(); });
}

} // namespace burraco::ui
