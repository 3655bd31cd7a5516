/*
 * Draws the table's icons as vector strokes on a small design grid. `DrawIcon` installs a draw
 * callback that scales the canvas and hands a pen to `DrawGlyph`, which composes each glyph from
 * shared parts such as a card box, a plus and an arrow. `Icon` is separate: its gear and bulb are
 * drawn unscaled, in the coordinates of a box of 54.
 */
#include "Widgets/TableGlyph.h"

#include "Widgets/IconPen.h"
#include "Widgets/TableWidgets.h"

#include <QLineF>

namespace burraco::TableWidgets {
namespace {

using ui::Path;

/// A card's outline, its corners bent towards the box's own corners rather than drawn as arcs.
void Box(const IconPen& pen, const QRectF& rect) {
    constexpr double Corner = 1.7;
    const auto [left, top, right, bottom] = std::array{rect.left(), rect.top(), rect.right(), rect.bottom()};
    Path box;
    // Each curve uses the true corner of the rectangle as its control point and ends 1.7 along the
    // next side.
    box.MoveTo({left + Corner, top}).LineTo({right - Corner, top}).QuadTo(rect.topRight(), {right, top + Corner});
    box.LineTo({right, bottom - Corner}).QuadTo(rect.bottomRight(), {right - Corner, bottom});
    box.LineTo({left + Corner, bottom}).QuadTo(rect.bottomLeft(), {left, bottom - Corner});
    box.LineTo({left, top + Corner}).QuadTo(rect.topLeft(), {left + Corner, top}).Close();
    // The tint is gold whatever the pen's colour, and goes first so that the outline lies on top
    // of it.
    pen.canvas.Fill(box, Gold.WithAlpha(0.13));
    pen.Stroke(box);
}

/// Eight teeth, each `pointsPerTooth` corners long: half of them on the outer circle and half on the inner.
Path Cog(QPointF centre, int pointsPerTooth, double outer, double inner, double startDegrees) {
    const int count = 8 * pointsPerTooth;
    std::vector<QPointF> corners;
    for (int i = 0; i < count; ++i) {
        // With 4 points per tooth there are 32 corners, 11.25 degrees apart: remainders 0 and 1
        // are on the outer circle, 2 and 3 on the inner. An odd count would give the inner circle
        // one more than the outer.
        const double radius = i % pointsPerTooth < pointsPerTooth / 2 ? outer : inner;
        corners.push_back(centre + QLineF::fromPolar(radius, -(startDegrees + 360.0 * i / count)).p2());
    }
    return Path::Through(corners).Close();
}

void Card(const IconPen& pen) {
    Box(pen, {5, 3, 13, 17});
}

// The extra line follows the left and bottom edges of a card lying underneath, 3 below the front
// card's bottom at 20.
void CardOnPile(const IconPen& pen) {
    Card(pen);
    pen.Line({{3, 6}, {1, 6}, {1, 23}, {13, 23}});
}

// The strokes cross near the middle of `Card`, which spans 5 to 18 across and 3 to 20 down.
void Plus(const IconPen& pen) {
    pen.Line({{9, 11}, {14, 11}});
    pen.Line({{11.5, 8.5}, {11.5, 13.5}});
}

// Stands at 21, to the right of the card's edge at 18, though the left barb reaches in to 17.
void ArrowDown(const IconPen& pen) {
    pen.Line({{21, 13}, {21, 25}});
    pen.Line({{17, 21}, {21, 25}, {25, 21}});
}

void DrawGlyph(const IconPen& pen, TableGlyph glyph) {
    // A second pen on the same canvas for accents that stay gold when the caller chooses another
    // stroke colour.
    const auto gold = [&](double width) { return IconPen{pen.canvas, Gold, width}; };
    // Every case returns, so only a value without a case reaches the code after the switch.
    switch (glyph) {
        case TableGlyph::Draw: CardOnPile(pen); return Plus(pen);
        case TableGlyph::Collect: CardOnPile(pen); return ArrowDown(pen);
        case TableGlyph::Play:
            Card(pen);
            gold(1.6).Line({{12, 10}, {12, 25}});
            gold(1.6).Line({{8, 21}, {12, 25}, {16, 21}});
            return gold(1.6).Line({{20, 22}, {25, 22}, {25, 25}});
        case TableGlyph::Discard: Card(pen); return ArrowDown(pen);
        case TableGlyph::Games:
            Box(pen, {2, 7, 7, 15});
            Box(pen, {9, 3, 8, 19});
            return Box(pen, {18, 8, 6, 15});
        case TableGlyph::Center:
            pen.Line({{2, 9}, {2, 3}, {8, 3}});
            pen.Line({{18, 3}, {24, 3}, {24, 9}});
            pen.Line({{2, 17}, {2, 23}, {8, 23}});
            pen.Line({{18, 23}, {24, 23}, {24, 17}});
            return pen.Circle({13, 13}, 4);
        case TableGlyph::Coach:
            Box(pen, {3, 4, 20, 15});
            pen.Line({{3, 19}, {3, 24}, {9, 19}});
            return pen.Line({{10, 11}, {13, 7}, {16, 11}, {13, 15}, {10, 11}});
        case TableGlyph::Settings: pen.Stroke(Cog({13, 13}, 4, 11, 8, 0)); return pen.Circle({13, 13}, 4);
        case TableGlyph::Inspect:
            Box(pen, {3, 3, 13, 18});
            // The dark disc covers the card's lines inside the lens, so it must come after the box
            // and before the ring.
            pen.canvas.Fill(Path::Circle({17, 15}, 5.5), {0.07, 0.16, 0.12, 0.88});
            pen.Circle({17, 15}, 5.5);
            // The handle starts about 5.66 from the lens centre, just outside its radius of 5.5.
            return gold(2.2).Line({{21, 19}, {25, 24}});
        case TableGlyph::Undo:
            gold(1.8).Line({{3, 3}, {3, 9}, {9, 9}});
            // The curve begins at the corner of the arrowhead, (3, 9), which joins the two.
            return gold(1.8).Stroke(
                Path().MoveTo({3, 9}).CubicTo({9, -1}, {25, 4}, {23, 15}).CubicTo({22, 23}, {12, 26}, {7, 20}));
        case TableGlyph::Microphone:
            Box(pen, {9, 2, 8, 14});
            pen.Stroke(Path().MoveTo({5, 11}).CubicTo({5, 24}, {21, 24}, {21, 11}));
            pen.Line({{13, 21}, {13, 25}});
            return pen.Line({{8, 25}, {18, 25}});
        case TableGlyph::Speaker:
            // Repeats its first point because `Line` leaves the path open.
            pen.Line({{3, 10}, {8, 10}, {14, 5}, {14, 23}, {8, 18}, {3, 18}, {3, 10}});
            return pen.Stroke(Path().MoveTo({18, 9}).QuadTo({24, 14}, {18, 19}));
        case TableGlyph::Stop: return Box(pen, {6, 6, 14, 14});
        case TableGlyph::Send:
            pen.Line({{3, 3}, {25, 13}, {3, 23}, {8, 13}, {3, 3}});
            return pen.Line({{8, 13}, {25, 13}});
        case TableGlyph::CoachPlay:
            Box(pen, {3, 6, 13, 18});
            gold(1.6).Line(
                {{19, 1}, {20.5, 5}, {25, 6.5}, {20.5, 8}, {19, 12}, {17.5, 8}, {13, 6.5}, {17.5, 5}, {19, 1}});
            return gold(1.6).Line({{19, 17}, {25, 21}, {19, 25}});
    }
    // A glyph that this build does not know still shows that there is a button.
    Card(pen);
    Plus(pen);
}

void DrawGear(ui::Canvas& canvas) {
    const IconPen pen{canvas, Gold, 3.5};
    // The outer radius of 22 plus half the stroke is 23.75, which stays inside the 27 between
    // centre and box edge.
    pen.Stroke(Cog({27, 27}, 6, 22, 17, -90));
    pen.Circle({27, 27}, 7);
}

void DrawBulb(ui::Canvas& canvas) {
    const IconPen pen{canvas, Gold, 3.5};
    // Runs 250 degrees over the top; 395 is 35 past a full turn. The ends fall near (16, 28) and
    // (38, 28), where the neck's line takes over.
    pen.Stroke(Path().Arc({27, 21}, 13, 145, 395));
    pen.Line({{16, 29}, {20, 39}, {34, 39}, {38, 29}});
    pen.Line({{21, 44}, {33, 44}});
    pen.Line({{24, 49}, {30, 49}});
}

} // namespace

void DrawIcon(const ui::ElementPtr& icon, TableGlyph glyph, double unit, std::optional<ui::Color> stroke) {
    // Captures by value because the callback runs after this function has returned.
    icon->OnDraw([=](ui::Canvas& canvas) {
        // The scale has to be set first: it applies to the pen's width of 1.6 as well as to the
        // grid coordinates.
        canvas.SetScale(unit);
        DrawGlyph({canvas, stroke.value_or(Ivory), 1.6}, glyph);
    });
}

ui::ElementPtr Icon(const ui::ElementPtr& parent, bool gear) {
    // The size must stay 54, since `DrawGear` and `DrawBulb` have fixed coordinates centred on 27.
    auto icon = parent->Add(ui::Style().Size(54).NoShrink().AlignSelf(ui::Align::Center).PassThrough());
    icon->OnDraw(gear ? DrawGear : DrawBulb);
    return icon;
}

} // namespace burraco::TableWidgets
