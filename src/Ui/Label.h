#pragma once

#include "Ui/Element.h"
#include "Ui/TextBlock.h"

namespace burraco::ui {

/// Shows text, and takes its size from it.
class Label : public Element {
public:
    explicit Label(const QString& text = {}, const Style& style = {});

    QString Text() const;
    void SetText(const QString& text);
    void SetSpans(std::vector<Span> spans);

    /// The rectangle that the text covers, in the label's own coordinates.
    QRectF TextRect() const;

protected:
    void StyleChanged() override;
    void PaintContent(DrawList& list, const QRectF& content) override;

private:
    std::vector<Span> spans_;
    Font measuredFont_;
    Fit measuredFit_ = Fit::Overflow;
};

using LabelPtr = std::shared_ptr<Label>;

} // namespace burraco::ui
