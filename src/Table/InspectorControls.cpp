/*
 * Creates labels and buttons in a shared look and places them in the panel or in a given parent.
 * Sizes and margins are in design units and are multiplied by `u` here, while `y` and `width` are
 * already in the panel's own coordinates and must not be scaled by the caller a second time.
 */
#include "Table/InspectorControls.h"

#include "Table/Geometry.h"
#include "Table/TableHud.h"
#include "Widgets/FormWidgets.h"

namespace burraco {

using namespace ui;
using FormWidgets::Brass;
using FormWidgets::BrassHi;
using FormWidgets::Dense;
using FormWidgets::Hairline;

// With `u` 2 and a page 400 wide, a margin of 20 and a height of 16 give x 40, width 320 and
// height 32.
QRectF InspectorControls::Line(double margin, double y, double height) const {
    return {margin * u, y, width - 2 * margin * u, height * u};
}

LabelPtr InspectorControls::Text(const QRectF& rect, const QString& text, double size, bool bold) const {
    auto label = TableWidgets::Text(panel, text, size * u, bold);
    label->Restyle().At(rect).ShrinkText();
    return label;
}

// The button's own text stays empty because the glyph and the word are added as children in its
// row. A radius of half the height makes the ends round.
ButtonPtr InspectorControls::Pill(const ElementPtr& parent, const QString& label, std::string_view glyph, double height,
                                  Action action) const {
    auto button = parent->Add<Button>(std::move(action), "",
                                      Style()
                                          .Height(height * u)
                                          .Radius(height * u / 2)
                                          .NoShrink()
                                          .Row()
                                          .Centered()
                                          .PaddingX(16 * u)
                                          .Border(Brass.WithAlpha(0.7), Hairline(1.4 * u)));
    button->SetTooltip(label);
    FormWidgets::Glyph(button, glyph, 18 * u, BrassHi)->Restyle().MarginRight(7 * u);
    TableHud::Word(button, label, 15 * u, true, FormWidgets::IvoryPale, Anchor::MiddleCenter);
    TableHud::PressTint(button, Dense.WithAlpha(0.86), 0.3);
    return button;
}

// `open` only picks the colours at creation, so a change of the open segment needs new buttons or
// a restyle by the caller.
void InspectorControls::Segment(const ElementPtr& group, const QString& label, bool open, Action action) const {
    group
        ->Add<Button>(std::move(action), label,
                      Style()
                          .PaddingX(18 * u)
                          .Radius(18 * u)
                          .FontSize(15 * u)
                          .Bold()
                          .Background(open ? BrassHi : Transparent)
                          .TextColor(open ? FormWidgets::Ink : TableWidgets::Ivory))
        ->SetTooltip(label);
}

// On the right the margin is measured to the button's far edge: with `u` 2, width 800 and margin
// 20, x is 800 - 140 = 660 and the button ends at 760, 40 from the side.
QRectF InspectorControls::Round(double margin, double y, bool right) const {
    constexpr double Size = 50;
    return {right ? width - (margin + Size) * u : margin * u, y, Size * u, Size * u};
}

ButtonPtr InspectorControls::Disc(double margin, double y, bool right, std::string_view glyph, const QString& tooltip,
                                  Action action) const {
    auto button = panel->Add<Button>(
        std::move(action), "",
        Style().At(Round(margin, y, right)).Radius(25 * u).Centered().Border(Brass.WithAlpha(0.6), Hairline(1.4 * u)));
    button->SetTooltip(tooltip);
    FormWidgets::Glyph(button, glyph, 25 * u, BrassHi);
    TableHud::PressTint(button, Dense.WithAlpha(0.78), 0.3);
    return button;
}

// Uses the same square as Disc, enlarged by 3 units, so arrows and discs given equal margins share
// a centre.
ButtonPtr InspectorControls::Arrow(double margin, double y, bool right, const QString& tooltip, Action action) const {
    return TableHud::PageArrow(panel, Grown(Round(margin, y, right), 3 * u), u, right, std::move(action), tooltip);
}

// Sets both the input state and the opacity, so that a button's look cannot drift from whether it
// responds.
void InspectorControls::On(const ElementPtr& button, bool enabled) {
    button->SetEnabled(enabled);
    button->Restyle().Opacity(enabled ? 1 : 0.35);
}

} // namespace burraco
