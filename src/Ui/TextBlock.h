#pragma once

#include "Ui/Raster.h"
#include "Ui/Style.h"

#include <QString>

#include <limits>
#include <memory>
#include <vector>

class QTextLayout;

namespace burraco::ui {

class DrawList;

/// A stretch of a label's text. Text is never parsed for markup: emphasis exists only where code asks for it.
struct Span {
    QString text;
    bool bold = false;
    std::optional<Color> color;
    bool operator==(const Span&) const = default;
};

/// Shaped text, broken into lines and as wide as its widest one. Immutable, and shared between equal texts.
class TextBlock {
public:
    static constexpr double Unlimited = std::numeric_limits<double>::infinity();

    /// `spans` in the font, alignment and fit of `style`, for a box `width` wide.
    static std::shared_ptr<const TextBlock> For(const std::vector<Span>& spans, const Style& style, double width);

    struct Key;
    explicit TextBlock(const Key& key);
    ~TextBlock();

    QSizeF Size() const { return size_; }
    /// Where the block stands when anchored in `box`.
    QPointF Place(const QRectF& box, Anchor anchor) const;
    void Paint(DrawList& list, QPointF place, Color color, const Shadow& shadow = {}) const;

    // For editing. Positions count UTF-16 units; geometry is relative to the block.
    QRectF CaretRect(int position) const;
    int PositionAt(QPointF point) const;
    std::vector<QRectF> RangeRects(int from, int to) const;

private:
    struct Rendering {
        double scale, blur;
        Color ink;
        Raster raster;
    };

    Raster Rasterised(double scale, Color ink, double blur) const;

    std::unique_ptr<QTextLayout> layout_;
    /// Layout pixels to a unit of the reference size at which all text is shaped.
    double unit_;
    QSizeF size_;
    bool coloured_ = false;
    mutable std::vector<Rendering> renderings_;
};

} // namespace burraco::ui
