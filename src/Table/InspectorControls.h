#pragma once

#include "Ui/Ui.h"

namespace burraco {

/// Builds the texts and buttons of an inspector page into its panel.
struct InspectorControls {
    ui::ElementPtr panel;
    double u;
    double width;

    /// A line across the page, `margin` units from its sides and `height` units high.
    QRectF Line(double margin, double y, double height) const;
    ui::LabelPtr Text(const QRectF& rect, const QString& text, double size, bool bold = false) const;

    /// In the flow of `parent`, `height` units high.
    ui::ButtonPtr Pill(const ui::ElementPtr& parent, const QString& label, std::string_view glyph, double height,
                       ui::Action action) const;
    void Segment(const ui::ElementPtr& group, const QString& label, bool open, ui::Action action) const;
    /// Round buttons 50 units wide, `margin` units from the left side or, when `right`, from the right one.
    ui::ButtonPtr Disc(double margin, double y, bool right, std::string_view glyph, const QString& tooltip,
                       ui::Action action) const;
    ui::ButtonPtr Arrow(double margin, double y, bool right, const QString& tooltip, ui::Action action) const;

    static void On(const ui::ElementPtr& button, bool enabled);

private:
    QRectF Round(double margin, double y, bool right) const;
};

} // namespace burraco
