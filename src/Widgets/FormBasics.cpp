/*
 * Builds styled labels on top of TableWidgets::Text and paints vertical colour blends. A gradient
 * keeps its stops and turns them into a mesh at each draw, so changing it takes only a new list
 * and a repaint.
 */
#include "Widgets/FormBasics.h"

#include "Ui/Canvas.h"

namespace burraco::FormWidgets {

ui::LabelPtr Words(const ui::ElementPtr& parent, const QString& text, double size, bool bold, ui::Anchor align,
                   ui::Color color) {
    auto label = TableWidgets::Text(parent, text, size, bold);
    label->Restyle().TextAlign(align).TextColor(color);
    return label;
}

ui::LabelPtr SectionTitle(const ui::ElementPtr& parent, const QString& text, double u) {
    auto title = Words(parent, text.toUpper(), 12 * u, true, ui::Anchor::MiddleLeft, Brass);
    title->Restyle().LetterSpacing(2.4 * u).MarginTop(22 * u).MarginBottom(9 * u).MarginLeft(4 * u);
    return title;
}

VerticalGradient::VerticalGradient(GradientStops stops, ui::Style style)
    : Element(style.PassThrough()), stops_(std::move(stops)) {
    OnDraw([this](ui::Canvas& canvas) { Draw(canvas); });
}

void VerticalGradient::SetStops(GradientStops stops) {
    stops_ = std::move(stops);
    Repaint();
}

void VerticalGradient::Draw(ui::Canvas& canvas) const {
    const QRectF& rect = canvas.Rect();
    // A band needs a stop at either end, so fewer than two paint nothing.
    if (rect.isEmpty() || stops_.size() < 2) return;
    std::vector<ui::MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const auto& [position, color] : stops_) {
        // The index of this stop's left vertex. Its right one follows at left + 1, and the
        // previous stop's pair sits at left - 2 and left - 1.
        const int left = static_cast<int>(vertices.size());
        const double y = rect.top() + rect.height() * position;
        vertices.push_back({{rect.left(), y}, color});
        vertices.push_back({{rect.right(), y}, color});
        if (left == 0) continue;
        // Two triangles fill the band between the previous stop and this one. For the second stop
        // left is 2, which gives 0, 1, 3 and 3, 2, 0, both wound the same way.
        for (const int index : {left - 2, left - 1, left + 1, left + 1, left, left - 2}) indices.push_back(index);
    }
    canvas.Mesh(std::move(vertices), std::move(indices));
}

std::shared_ptr<VerticalGradient> Scrim(const ui::ElementPtr& parent, GradientStops stops) {
    return parent->Add<VerticalGradient>(std::move(stops), ui::Style().Fill());
}

} // namespace burraco::FormWidgets
