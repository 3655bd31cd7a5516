/*
 * Draws a button's glass from soft-edged meshes and thin strokes. `SetState` stores the pressed
 * and focused flags and asks for a repaint; `Draw` then fits a capsule into the box, picks a
 * finish for the state, and lays shadow, body, sheen, rims and focus ring over one another in that
 * order. All the shapes derive from one capsule type, whose radius follows from its rectangle.
 */
#include "Widgets/GameControlSkin.h"

#include "Ui/Canvas.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace burraco {
namespace {

using ui::Canvas;
using ui::Color;
using ui::Path;

// Each corner has 17 points, both ends of its arc included, which makes 68 around the capsule.
constexpr int CornerSegments = 16;
constexpr int PerimeterCount = 4 * (CornerSegments + 1);

/// A box whose shorter sides are half circles.
struct Capsule {
    QRectF rect;

    double Radius() const { return std::min(rect.width(), rect.height()) / 2; }
    // A negative margin shrinks. Growing by `margin` adds the same amount to the radius, so the
    // spine stays where it was and the arcs stay concentric.
    Capsule Grown(double margin) const { return {rect.adjusted(-margin, -margin, margin, margin)}; }
    /// The rectangle through the centres of the corners' arcs.
    QRectF Spine() const { return Grown(-Radius()).rect; }
    Path Outline() const { return Path::RoundedRect(rect, Radius()); }

    /// Clockwise from the left end of the top-left corner.
    QPointF PerimeterPoint(int index) const {
        const QRectF spine = Spine();
        const int corner = index / (CornerSegments + 1);
        const QPointF centre =
            std::array{spine.topLeft(), spine.topRight(), spine.bottomRight(), spine.bottomLeft()}[corner];
        // Index 0 gives 180 degrees, the left end; 16 gives 270, the top; 17 starts the next
        // corner at 270 again. `fromPolar` turns counter-clockwise on screen, hence the minus
        // sign.
        const double degrees = 180 + 90 * corner + 90.0 / CornerSegments * (index % (CornerSegments + 1));
        return centre + QLineF::fromPolar(Radius(), -degrees).p2();
    }
};

struct Gradient {
    Color top, bottom;
};

/// Fills a capsule, lightest at the upper right, and fades it out over `feather` beyond its edge.
void FillSoftly(Canvas& canvas, const Capsule& shape, Gradient gradient, double feather) {
    const QRectF& rect = shape.rect;
    const auto shade = [&](QPointF point) {
        // 0 at the upper right corner and 1 at the lower left. Fringe points lie outside the
        // rectangle and can pass either limit, which is why the value is clamped. The rectangle
        // must not be empty, since its sides are divisors.
        const double t =
            0.8 * (point.y() - rect.top()) / rect.height() + 0.2 * (rect.right() - point.x()) / rect.width();
        return ui::Lerp(gradient.top, gradient.bottom, std::clamp(t, 0.0, 1.0));
    };
    std::vector<ui::MeshVertex> vertices{{rect.center(), shade(rect.center())}};
    std::vector<std::uint16_t> indices;
    for (int i = 0; i < PerimeterCount; ++i) {
        const QPointF edge = shape.PerimeterPoint(i);
        // The same index on the grown capsule lies straight outwards from the edge point, because
        // both share an arc centre.
        const QPointF fringe = shape.Grown(feather).PerimeterPoint(i);
        vertices.push_back({edge, shade(edge)});
        vertices.push_back({fringe, shade(fringe).WithAlpha(0)});
        // Vertex 0 is the centre, so point `i` has its edge at 1 + 2i and its fringe right after
        // it. The modulo joins the last point, at 135, back to the first, at 1.
        const int here = 1 + 2 * i, next = 1 + 2 * ((i + 1) % PerimeterCount);
        // One wedge from the centre to the edge, then two triangles for the strip between edge and
        // fringe. The fan relies on the capsule being convex.
        for (const int index : {0, here, next, here, here + 1, next + 1, here, next + 1, next})
            indices.push_back(index);
    }
    canvas.Mesh(std::move(vertices), std::move(indices));
}

// `shadowDrop` is in units; `sheen`, `innerRim` and `upperGlint` are opacities.
struct Finish {
    double shadowDrop;
    Gradient shadow, body;
    double sheen, innerRim, upperGlint;
    Color rim;
};

Finish FinishOf(bool down, bool accent) {
    const Color rim =
        accent ? Color(0.86, 0.74, 0.47, down ? 0.72 : 0.54) : Color(0.88, 0.91, 0.79, down ? 0.46 : 0.29);
    // Pressed glass has a shorter, fainter shadow, and its body is darker at the top than at the
    // bottom, the reverse of the raised one. The accent then shows in the rim but not in the body
    // colour.
    if (down) {
        return {.shadowDrop = 0.45,
                .shadow = {{0.02, 0.065, 0.045, 0.015}, {0.015, 0.045, 0.03, 0.045}},
                .body = {{0.065, 0.145, 0.1, 0.44}, {0.09, 0.19, 0.125, 0.34}},
                .sheen = 0.035,
                .innerRim = 0.04,
                .upperGlint = 0.18,
                .rim = rim};
    }
    return {
        .shadowDrop = 1.2,
        .shadow = {{0.02, 0.065, 0.045, 0.025}, {0.015, 0.045, 0.03, 0.1}},
        .body = {accent ? Color(0.22, 0.275, 0.17, 0.34) : Color(0.15, 0.255, 0.2, 0.32), {0.025, 0.105, 0.073, 0.28}},
        .sheen = 0.1,
        .innerRim = 0.095,
        .upperGlint = 0.39,
        .rim = rim};
}

void DrawGlass(Canvas& canvas, const Capsule& body, const Finish& finish, double u) {
    constexpr Color Sheen{1, 0.96, 0.82};
    const QRectF& r = body.rect;
    // The layers are translucent, so their order shows: shadow, then body, then a sheen over the
    // upper part that fades to nothing downwards.
    FillSoftly(canvas, {r.translated(0.25 * u, finish.shadowDrop * u)}, finish.shadow, 1.6 * u);
    FillSoftly(canvas, body, finish.body, 0.65 * u);
    FillSoftly(canvas, {{r.x() + 0.14 * r.width(), r.y() + 0.1 * r.height(), 0.72 * r.width(), 0.33 * r.height()}},
               {Sheen.WithAlpha(finish.sheen), Sheen.WithAlpha(0)}, 0.8 * u);
}

void DrawRims(Canvas& canvas, const Capsule& body, const Finish& finish, bool accent, double u) {
    const Capsule inner = body.Grown(-1.55 * u);
    const QRectF spine = inner.Spine();
    const double radius = inner.Radius();
    canvas.Stroke(body.Outline(), finish.rim, (accent ? 0.95 : 0.8) * u);
    canvas.Stroke(inner.Outline(), {0.93, 0.94, 0.81, finish.innerRim}, 0.55 * u);
    // Angles run clockwise from the right, with 270 at the top. This glint stops at 338 and the
    // lower one starts at 22, so the rightmost part of the curve stays unlit.
    canvas.Stroke(Path().MoveTo({spine.left(), inner.rect.top()}).Arc(spine.topRight(), radius, 270, 338),
                  {1, 0.975, 0.86, finish.upperGlint}, 0.7 * u);
    canvas.Stroke(Path().Arc(spine.bottomRight(), radius, 22, 90).LineTo({spine.left(), inner.rect.bottom()}),
                  {0.87, 0.76, 0.48, accent ? 0.24 : 0.13}, 0.55 * u);
}

} // namespace

GameControlSkin::GameControlSkin(const Look& look) : Element(ui::Style().Fill().PassThrough()), look_(look) {
    // Testing for a finite number first also catches NaN, which would pass the comparison with 0.
    if (!std::isfinite(look.unit) || look.unit <= 0) look_.unit = 1;
    SetName("game-control-skin");
    OnDraw([this](Canvas& canvas) { Draw(canvas); });
}

void GameControlSkin::SetState(bool pressed, bool focused) {
    // Handlers may repeat a state freely, as an unchanged one costs no repaint.
    if (pressed == pressed_ && focused == focused_) return;
    pressed_ = pressed;
    focused_ = focused;
    Repaint();
}

void GameControlSkin::Draw(Canvas& canvas) const {
    QRectF box = canvas.Rect();
    const double side = std::min(box.width(), box.height());
    // Written as a negation so that a NaN side also returns.
    if (!(side >= 4)) return;
    if (look_.circular) box = {box.center() - QPointF(side, side) / 2, QSizeF(side, side)};

    // The cap keeps the body from vanishing in a small box: with a side of 60 and a unit of 10,
    // `u` becomes 5 and the body is still 60 - 30 = 30 high.
    const double u = std::min(look_.unit, side / 12);
    // The margin of 3 units holds what is drawn outside the body: the raised shadow reaches 1.2 +
    // 1.6 = 2.8 units below it.
    const Capsule body = Capsule{box}.Grown(-3 * u);
    // `Enabled` is asked at drawing time, so a disabled button looks raised and unfocused whatever
    // flags are stored.
    const Finish finish = FinishOf(pressed_ && Enabled(), look_.accent);
    DrawGlass(canvas, body, finish, u);
    DrawRims(canvas, body, finish, look_.accent, u);
    if (focused_ && Enabled()) canvas.Stroke(body.Grown(1.35 * u).Outline(), {0.98, 0.84, 0.52, 0.85}, 1.15 * u);
}

} // namespace burraco
