/*
 * Shows spans of text and reports their size to the layout. Measuring, TextRect and painting each
 * ask TextBlock for a block at the width they are given. Changes to the spans, the font or the fit
 * lead to Remeasure.
 */
#include "Ui/Label.h"

namespace burraco::ui {

Label::Label(const QString& text, const Style& style) : Element(style) {
    SetMeasure([this](double width) {
        // Runs during layout with the width on offer, which may be infinite.
        return spans_.empty() ? QSizeF(0, 0) : TextBlock::For(spans_, GetStyle(), width)->Size();
    });
    SetText(text);
}

QString Label::Text() const {
    QString text;
    for (const Span& span : spans_) text += span.text;
    return text;
}

void Label::SetText(const QString& text) {
    // Empty text becomes no spans, not one empty span, so the checks on spans_ recognise it.
    SetSpans(text.isEmpty() ? std::vector<Span>() : std::vector{Span{text}});
}

void Label::SetSpans(std::vector<Span> spans) {
    if (spans == spans_) return;
    spans_ = std::move(spans);
    Remeasure();
}

QRectF Label::TextRect() const {
    const QRectF content = ContentRect();
    const auto block = TextBlock::For(spans_, GetStyle(), content.width());
    return {block->Place(content, GetStyle().textAnchor), block->Size()};
}

void Label::StyleChanged() {
    const Style& style = GetStyle();
    // A new colour, shadow or anchor does not start another measurement.
    if (style.font == measuredFont_ && style.textFit == measuredFit_) return;
    measuredFont_ = style.font;
    measuredFit_ = style.textFit;
    Remeasure();
}

void Label::PaintContent(DrawList& list, const QRectF& content) {
    if (spans_.empty()) return;
    const Style& style = GetStyle();
    const auto block = TextBlock::For(spans_, style, content.width());
    block->Paint(list, block->Place(content, style.textAnchor), style.textColor, style.textShadow);
}

} // namespace burraco::ui
