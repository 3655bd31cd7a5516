/*
 * Draws the form icons as vector strokes on a 24 by 24 grid, scaled to the size asked for. Each
 * table entry pairs a name with a line width and a drawing function; Glyph looks the entry up and
 * AddIcon attaches it to a new element that runs the function whenever it is drawn. The chevrons
 * take the same path but are chosen by direction. An unknown name still yields an element, which
 * stays blank.
 */
#include "Widgets/FormGlyphs.h"

#include "Widgets/IconPen.h"

#include <QLineF>

#include <algorithm>

namespace burraco::FormWidgets {
namespace {

using ui::Path;

constexpr double Grid = 24;
constexpr QPointF Centre{12, 12};

// Plain data that can be built at compile time: the drawing functions are lambdas without
// captures, which convert to function pointers. What they need at run time comes in through the
// pen.
struct Design {
    std::string_view name;
    double lineWidth;
    void (*draw)(const IconPen&);
};

// The lookup goes through the entries one by one, so it does not depend on their order, but
// GlyphNames returns them in it. Names have to be unique, as the first match wins.
constexpr Design Designs[] = {
    {"book", 1.8,
     [](const IconPen& pen) {
         pen.Line({{12, 6}, {12, 20}});
         pen.Line({{12, 6}, {4, 4.5}, {4, 18.5}, {12, 20}});
         pen.Line({{12, 6}, {20, 4.5}, {20, 18.5}, {12, 20}});
     }},
    {"bulb", 1.8,
     [](const IconPen& pen) {
         pen.Circle({12, 10}, 6);
         pen.Line({{9.5, 18}, {14.5, 18}});
         pen.Line({{10.5, 21}, {13.5, 21}});
         pen.Line({{10, 15.5}, {10, 18}});
         pen.Line({{14, 15.5}, {14, 18}});
     }},
    {"cards", 1.8,
     [](const IconPen& pen) {
         // Outlines drawn with Line close by repeating their first point; the points given to
         // Shape are not repeated.
         pen.Line({{3, 7}, {12, 5}, {15, 18}, {6, 20}, {3, 7}});
         // Only the part of the rear card that shows beside the front one, so no line crosses the
         // front card.
         pen.Line({{12, 5}, {13, 4}, {21, 6}, {18, 19}, {15.5, 19.6}});
     }},
    {"center", 1.8,
     [](const IconPen& pen) {
         pen.Line({{3, 8}, {3, 3}, {8, 3}});
         pen.Line({{16, 3}, {21, 3}, {21, 8}});
         pen.Line({{3, 16}, {3, 21}, {8, 21}});
         pen.Line({{16, 21}, {21, 21}, {21, 16}});
         pen.Circle({12, 12}, 3.4);
     }},
    {"coach", 2,
     [](const IconPen& pen) {
         pen.Line({{4, 5}, {20, 5}, {20, 16}, {9, 16}, {4, 20}, {4, 5}});
         pen.Shape({{12, 7.5}, {14.2, 10.5}, {12, 13.5}, {9.8, 10.5}});
     }},
    {"crown", 1.8,
     [](const IconPen& pen) {
         pen.Line({{3.5, 18}, {5, 7.5}, {9.5, 12}, {12, 5}, {14.5, 12}, {19, 7.5}, {20.5, 18}, {3.5, 18}});
         pen.Line({{4, 21}, {20, 21}});
     }},
    {"deck", 1.8,
     [](const IconPen& pen) {
         pen.Line({{6, 3}, {18, 3}, {18, 21}, {6, 21}, {6, 3}});
     }},
    {"discard", 1.8,
     [](const IconPen& pen) {
         pen.Line({{4, 3}, {14, 3}, {14, 17}, {4, 17}, {4, 3}});
         pen.Line({{19, 8}, {19, 20}});
         pen.Line({{16, 17}, {19, 20}, {22, 17}});
     }},
    {"down", 2,
     [](const IconPen& pen) {
         pen.Line({{7, 10}, {12, 15}, {17, 10}});
     }},
    {"draw", 1.8,
     [](const IconPen& pen) {
         pen.Line({{7, 3}, {19, 3}, {19, 18}, {7, 18}, {7, 3}});
         // An open corner, offset down and to the left, that suggests a second card behind the
         // first.
         pen.Line({{4, 6}, {4, 21}, {16, 21}});
         pen.Line({{13, 7.5}, {13, 13.5}});
         pen.Line({{10, 10.5}, {16, 10.5}});
     }},
    {"gear", 1.8,
     [](const IconPen& pen) {
         pen.Circle({12, 12}, 3.2);
         for (int tooth = 0; tooth < 8; ++tooth) {
             // A unit vector at a multiple of 45 degrees. Tooth 0 points right and becomes the
             // line from (18.2, 12) to (21.4, 12).
             const QPointF outwards = QLineF::fromPolar(1, 45 * tooth).p2();
             pen.Line({Centre + 6.2 * outwards, Centre + 9.4 * outwards});
         }
         // The same radius at which the teeth begin, so they stand on the rim without a gap.
         pen.Circle({12, 12}, 6.2);
     }},
    {"globe", 1.8,
     [](const IconPen& pen) {
         pen.Circle({12, 12}, 9);
         pen.Line({{3, 12}, {21, 12}});
         // Two mirrored curves from pole to pole form the meridian. The control points at x = 16
         // pull the right one out to x = 15 at its middle, and the left one reaches 9.
         pen.Stroke(Path().MoveTo({12, 3}).CubicTo({16, 7}, {16, 17}, {12, 21}).CubicTo({8, 17}, {8, 7}, {12, 3}));
     }},
    {"google", 3.4,
     [](const IconPen& pen) {
         constexpr ui::Color Blue{0.259, 0.522, 0.957};
         const auto arc = [&](double from, double to, ui::Color color) {
             // Strokes on the canvas directly because each arc has its own colour. The colour
             // passed to Glyph therefore has no effect on this icon.
             pen.canvas.Stroke(Path().Arc(Centre, 8.2, from, to), color, pen.width);
         };
         arc(-40, 40, Blue);
         arc(40, 140, {0.204, 0.659, 0.325});
         arc(140, 220, {0.984, 0.737, 0.02});
         arc(220, 320, {0.918, 0.263, 0.208});
         // The flat cap ends the bar exactly at x = 20.2, which is the centre line of the ring: 12
         // + 8.2.
         pen.canvas.Stroke(Path::Through({{12.5, 12}, {20.2, 12}}), Blue, pen.width, ui::Cap::Butt);
     }},
    {"key", 1.8,
     [](const IconPen& pen) {
         pen.Circle({8, 12}, 4);
         pen.Line({{12, 12}, {21, 12}, {21, 14}});
         pen.Line({{18, 12}, {18, 15}});
     }},
    {"logout", 1.8,
     [](const IconPen& pen) {
         pen.Line({{10, 4}, {5, 4}, {5, 20}, {10, 20}});
         pen.Line({{14, 8}, {18, 12}, {14, 16}});
         pen.Line({{8, 12}, {18, 12}});
     }},
    {"mail", 1.8,
     [](const IconPen& pen) {
         pen.Line({{3, 5}, {21, 5}, {21, 19}, {3, 19}, {3, 5}});
         pen.Line({{3.5, 6.5}, {12, 13}, {20.5, 6.5}});
     }},
    {"meld", 1.8,
     [](const IconPen& pen) {
         pen.Line({{2, 8}, {8, 8}, {8, 20}, {2, 20}, {2, 8}});
         pen.Line({{9, 4}, {15, 4}, {15, 20}, {9, 20}, {9, 4}});
         pen.Line({{16, 8}, {22, 8}, {22, 20}, {16, 20}, {16, 8}});
     }},
    {"minus", 2.4,
     [](const IconPen& pen) {
         pen.Line({{5, 12}, {19, 12}});
     }},
    {"motion", 1.8,
     [](const IconPen& pen) {
         // The same wave at two heights. The control points on either side of x = 13 lie on one
         // straight line through the joint, so the halves meet without a kink.
         for (const double y : {9.0, 16.0}) {
             pen.Stroke(Path()
                            .MoveTo({3, y})
                            .CubicTo({7, y - 4}, {9, y + 4}, {13, y})
                            .CubicTo({17, y - 4}, {19, y + 4}, {21, y}));
         }
     }},
    {"person", 1.8,
     [](const IconPen& pen) {
         pen.Circle({10, 8}, 4);
         // The shoulders rise to y = 14.75 at their middle, which leaves a gap below the head,
         // whose circle ends at y = 12.
         pen.Stroke(Path().MoveTo({3, 20}).CubicTo({3, 13}, {17, 13}, {17, 20}));
         pen.Line({{19, 8}, {19, 14}});
         pen.Line({{16, 11}, {22, 11}});
     }},
    {"play", 1.8,
     [](const IconPen& pen) {
         pen.Shape({{7, 4.5}, {19.5, 12}, {7, 19.5}});
     }},
    {"plus", 2.4,
     [](const IconPen& pen) {
         pen.Line({{12, 5}, {12, 19}});
         pen.Line({{5, 12}, {19, 12}});
     }},
    {"profile", 1.8,
     [](const IconPen& pen) {
         pen.Circle({12, 8}, 4);
         pen.Stroke(Path().MoveTo({4, 21}).CubicTo({4, 14}, {20, 14}, {20, 21}));
     }},
    {"spark", 1.8,
     [](const IconPen& pen) {
         // The four tips lie 9.5 from the centre and the four notches only 2.2 away along each
         // axis, which gives the star its thin points.
         pen.Shape({{12, 2.5}, {14.2, 9.8}, {21.5, 12}, {14.2, 14.2}, {12, 21.5}, {9.8, 14.2}, {2.5, 12}, {9.8, 9.8}});
     }},
    {"tick", 3,
     [](const IconPen& pen) {
         pen.Line({{5, 12}, {10, 17}, {19, 7}});
     }},
    {"trash", 1.8,
     [](const IconPen& pen) {
         pen.Line({{4, 7}, {20, 7}});
         pen.Line({{9, 7}, {9, 4}, {15, 4}, {15, 7}});
         pen.Line({{6, 7}, {7, 20}, {17, 20}, {18, 7}});
     }},
    {"trophy", 1.8,
     [](const IconPen& pen) {
         pen.Line({{7, 4}, {17, 4}, {16.2, 10.5}, {12, 14}, {7.8, 10.5}, {7, 4}});
         pen.Line({{12, 14}, {12, 18}});
         pen.Line({{8, 20.5}, {16, 20.5}});
         pen.Line({{7.2, 6}, {4, 6}, {4.6, 9.5}, {7.8, 10.5}});
         // The left handle mirrored about x = 12, so 7.2 becomes 16.8 and 4 becomes 20. Both
         // handles end on a corner of the cup.
         pen.Line({{16.8, 6}, {20, 6}, {19.4, 9.5}, {16.2, 10.5}});
     }},
};

// Kept out of the table and without a name, so Glyph cannot find the chevrons and GlyphNames does
// not list them. The two mirror each other about x = 12.
constexpr Design LeftChevron{"", 2.2, [](const IconPen& pen) { pen.Line({{15, 5}, {8, 12}, {15, 19}}); }};
constexpr Design RightChevron{"", 2.2, [](const IconPen& pen) { pen.Line({{9, 5}, {16, 12}, {9, 19}}); }};

// The draw handler keeps the design pointer, so it must outlive the icon; the designs here are
// constants that last as long as the program. A null design gives an empty element that still
// takes up its place in the layout.
ui::ElementPtr AddIcon(const ui::ElementPtr& parent, const Design* design, double size, ui::Color color) {
    auto icon = parent->Add(ui::Style().Size(size).NoShrink().PassThrough());
    if (!design) return icon;
    icon->OnDraw([=](ui::Canvas& canvas) {
        // Maps the grid to the element: a size of 48 gives a scale of 2, so the grid's centre at
        // 12, 12 lands at 24, 24.
        canvas.SetScale(size / Grid);
        design->draw({canvas, color, design->lineWidth});
    });
    return icon;
}

} // namespace

ui::ElementPtr Glyph(const ui::ElementPtr& parent, std::string_view kind, double size, ui::Color color) {
    const Design* design = std::ranges::find(Designs, kind, &Design::name);
    // A failed search returns the end of the table, which must not be dereferenced, so it is
    // turned into null here.
    return AddIcon(parent, design == std::end(Designs) ? nullptr : design, size, color);
}

// The views point at string literals and stay valid after the vector is gone.
std::vector<std::string_view> GlyphNames() {
    std::vector<std::string_view> names;
    for (const Design& design : Designs) names.push_back(design.name);
    return names;
}

ui::ElementPtr CoachGlyph(const ui::ElementPtr& parent, double size, ui::Color color) {
    return Glyph(parent, "coach", size, color);
}

ui::ElementPtr Chevron(const ui::ElementPtr& parent, double size, ui::Color color, bool left) {
    return AddIcon(parent, left ? &LeftChevron : &RightChevron, size, color);
}

} // namespace burraco::FormWidgets
