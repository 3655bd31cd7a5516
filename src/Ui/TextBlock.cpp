/*
 * Lays out runs of text, shares the finished blocks through a cache and paints them as textures.
 * `For` looks a text up at its natural width first, and makes a second key only if that is too
 * wide; the constructor turns a key into placed lines. Inside the layout everything is measured at
 * the reference size, and `unit_` converts to layout pixels, so each value that crosses over is
 * multiplied or divided by it. Painting and the caret and selection queries all read that one
 * layout.
 */
#include "Ui/TextBlock.h"

#include "Contracts/Errors.h"
#include "Platform/Resources.h"
#include "Ui/RecentCache.h"
#include "Ui/Render/DrawList.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace burraco::ui {

struct TextBlock::Key {
    std::vector<Span> spans;
    Font font;
    /// How far along its spare width a line stands: 0, 0.5 or 1.
    double alignment;
    Fit fit;
    double width;
    bool operator==(const Key&) const = default;
};

} // namespace burraco::ui

template <>
struct std::hash<burraco::ui::TextBlock::Key> {
    // Leaves out fit, alignment, colours and some of the font. Keys that differ only there collide
    // and are told apart by `==`, while equal keys still hash alike.
    std::size_t operator()(const burraco::ui::TextBlock::Key& key) const {
        std::size_t seed = qHashMulti(0, key.font.size, key.font.bold, key.width);
        for (const auto& span : key.spans) seed = qHash(span.text, seed);
        return seed;
    }
};

namespace burraco::ui {
namespace {

/// Qt's font sizes are whole pixels, so text is shaped at this size, unhinted, and scaled.
constexpr int ReferenceSize = 48;
/// A text that was measured to a width must not wrap when rounding makes its box a hair narrower.
constexpr double WidthSlack = 0.05;
constexpr double SmallestShrink = 0.5;
constexpr std::size_t KeptRenderings = 4;

using Cache = RecentCache<TextBlock::Key, std::shared_ptr<const TextBlock>>;

QString LoadFamily(std::string_view name, std::string_view extension) {
    const auto path = Resources::Find(name, extension);
    // The id -1 yields no families, so a missing file and an unusable one both end in the
    // exception.
    const auto families = QFontDatabase::applicationFontFamilies(path ? QFontDatabase::addApplicationFont(*path) : -1);
    if (families.isEmpty()) throw InvalidOperationError("Required font missing: " + std::string(name));
    return families.front();
}

struct Typefaces {
    // The bold faces only need to be registered; Qt finds them by family name when a font is set
    // to bold.
    Typefaces() {
        LoadFamily("Fonts/Inter-Bold", ".otf");
        LoadFamily("Fonts/DejaVuSans-Bold", ".ttf");
        LoadFamily("Fonts/EBGaramond12-Bold", ".otf");
    }

    QString text = LoadFamily("Fonts/Inter-Regular", ".otf");
    QString symbols = LoadFamily("Fonts/DejaVuSans", ".ttf");
    QString display = LoadFamily("Fonts/EBGaramond12-Regular", ".otf");
};

const Typefaces& Families() {
    static const Typefaces families;
    return families;
}

Cache& SharedBlocks() {
    static constexpr std::size_t Capacity = 384;
    static Cache cache = [] {
        // Layouts hold font engines, which must go before the application does.
        qAddPostRoutine([] { SharedBlocks() = Cache(Capacity); });
        return Cache(Capacity);
    }();
    return cache;
}

QFont ReferenceFont(const Font& font, double unit) {
    QFont result({font.family == FontFamily::Display ? Families().display : Families().text, Families().symbols});
    result.setPixelSize(ReferenceSize);
    result.setBold(font.bold);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    // The spacing is scaled down with the glyphs later. At size 12 the unit is 0.25, so a spacing
    // of 1 is set as 4 here.
    if (font.letterSpacing != 0) result.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing / unit);
    return result;
}

// Ranges count characters of the joined text. They still fit after line feeds are replaced,
// because one character stands in for one.
QList<QTextLayout::FormatRange> Formats(const std::vector<Span>& spans, const QString& text) {
    QList<QTextLayout::FormatRange> ranges;
    int start = 0;
    for (const Span& span : spans) {
        QTextCharFormat format;
        if (span.bold) format.setFontWeight(QFont::Bold);
        if (span.color) format.setForeground(ToQColor(*span.color));
        const int length = static_cast<int>(span.text.size());
        if (span.bold || span.color) ranges.push_back({start, length, format});
        start += length;
    }
    // The text face has only some of the suits; all four must come from one face to match.
    for (int i = 0; i < text.size(); ++i) {
        if (!QStringView(u"♠♣♥♦").contains(text[i])) continue;
        QTextCharFormat format;
        format.setFontFamilies({Families().symbols});
        ranges.push_back({i, 1, format});
    }
    return ranges;
}

// The order of `Anchor` matters here and below: `MiddleRight` is 5, so its column is 5 % 3 = 2, a
// share of 1, and its row is 5 / 3 = 1, a share of 0.5.
double HorizontalShare(Anchor anchor) {
    return static_cast<int>(anchor) % 3 / 2.0;
}

double VerticalShare(Anchor anchor) {
    const int row = static_cast<int>(anchor) / 3;
    return row / 2.0;
}

} // namespace

std::shared_ptr<const TextBlock> TextBlock::For(const std::vector<Span>& spans, const Style& style, double width) {
    Key key{spans, style.font, HorizontalShare(style.textAnchor), Fit::Overflow, Unlimited};
    // Holds the key by reference, so the second call sees the changes made to it below.
    const auto lookUp = [&key] { return SharedBlocks().Get(key, [&] { return std::make_shared<TextBlock>(key); }); };
    auto natural = lookUp();
    if (style.textFit == Fit::Overflow || natural->size_.width() <= width + WidthSlack) return natural;

    if (style.textFit == Fit::Shrink) {
        // A text 200 wide in a box of 150 goes from size 20 to 15. In a box of 50 it stops at half
        // size, 10, and still overflows.
        const double factor = std::max(SmallestShrink, width / natural->size_.width());
        key.font.size *= factor;
        key.font.letterSpacing *= factor;
    } else {
        key.fit = style.textFit;
        key.width = std::max(0.0, width) + WidthSlack;
    }
    return lookUp();
}

// The lower bound keeps the unit above zero, since widths and letter spacing are divided by it.
TextBlock::TextBlock(const Key& key) : unit_(std::max(key.font.size, 0.01) / ReferenceSize) {
    const QFont font = ReferenceFont(key.font, unit_);
    const QFontMetricsF metrics(font);
    QString text;
    for (const Span& span : key.spans) {
        text += span.text;
        coloured_ |= span.color.has_value();
    }
    // `QTextLayout` breaks lines at this separator, not at a line feed.
    text.replace('\n', QChar::LineSeparator);
    if (key.fit == Fit::Ellipsis) text = metrics.elidedText(text, Qt::ElideRight, key.width / unit_);

    layout_ = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(key.fit == Fit::Wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout_->setTextOption(option);
    layout_->setFormats(Formats(key.spans, text));
    // Keeps the shaped text after `endLayout`, so that drawing and caret queries need not shape it
    // again.
    layout_->setCacheEnabled(true);

    constexpr double Wide = 1e6;
    double widest = 0;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(key.fit == Fit::Wrap ? key.width / unit_ : Wide);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout_->endLayout();

    // Baselines are set by the text face alone, so a symbol from another does not shift its line.
    for (int i = 0; i < layout_->lineCount(); ++i) {
        QTextLine line = layout_->lineAt(i);
        line.setPosition({(widest - line.naturalTextWidth()) * key.alignment,
                          i * metrics.height() + metrics.ascent() - line.ascent()});
    }
    size_ = QSizeF(widest, layout_->lineCount() * metrics.height()) * unit_;
}

TextBlock::~TextBlock() = default;

// A text larger than its box gets a negative share of the spare room: 140 centred in 100 starts 20
// before the box.
QPointF TextBlock::Place(const QRectF& box, Anchor anchor) const {
    return {box.x() + (box.width() - size_.width()) * HorizontalShare(anchor),
            box.y() + (box.height() - size_.height()) * VerticalShare(anchor)};
}

void TextBlock::Paint(DrawList& list, QPointF place, Color color, const Shadow& shadow) const {
    const double scale = list.RasterScale();
    if (shadow.color.a > 0) list.Draw(Rasterised(scale, White, shadow.blur), place + shadow.offset, shadow.color);
    // Plain text is painted white and tinted, so one texture serves every colour.
    list.Draw(Rasterised(scale, coloured_ ? color : White, 0), place, coloured_ ? White : color);
}

// Reuses a texture only if scale, blur and ink match exactly. When the list is full, the one made
// first is dropped, however recently it was used.
Raster TextBlock::Rasterised(double scale, Color ink, double blur) const {
    for (const Rendering& rendering : renderings_) {
        if (rendering.scale == scale && rendering.blur == blur && rendering.ink == ink) return rendering.raster;
    }
    if (size_.width() <= 0) return {};
    const auto paint = [&](QPainter& painter) {
        // The first baseline on a pixel boundary keeps horizontal strokes crisp.
        const QTextLine first = layout_->lineAt(0);
        // A baseline at 18.4 device pixels is moved up by 0.4, which is divided by the scale
        // because the painter works in layout pixels.
        const double baseline = (first.y() + first.ascent()) * unit_ * scale;
        painter.translate(0, (std::round(baseline) - baseline) / scale);
        painter.scale(unit_, unit_);
        painter.setPen(ToQColor(ink));
        layout_->draw(&painter, {});
    };
    // Glyphs and their slants may reach outside the line box and would be cut off there. At size
    // 20 this adds 3 on every side.
    const double overhang = 0.15 * ReferenceSize * unit_;
    const QRectF bounds = QRectF({}, size_).adjusted(-overhang, -overhang, overhang, overhang);
    if (renderings_.size() == KeptRenderings) renderings_.erase(renderings_.begin());
    return renderings_.emplace_back(Rendering{scale, blur, ink, Raster::Paint(bounds, scale, paint, blur)}).raster;
}

// The caret has no width and is relative to the block, with the line's alignment included. A
// position on no line gives the top left corner.
QRectF TextBlock::CaretRect(int position) const {
    const QTextLine line = layout_->lineForTextPosition(position);
    const double lineHeight = size_.height() / layout_->lineCount();
    if (!line.isValid()) return {0, 0, 0, lineHeight};
    return {line.cursorToX(position) * unit_, line.lineNumber() * lineHeight, 0, lineHeight};
}

int TextBlock::PositionAt(QPointF point) const {
    const int lines = layout_->lineCount();
    const double row = std::clamp(point.y() / size_.height() * lines, 0.0, lines - 1.0);
    return layout_->lineAt(static_cast<int>(row)).xToCursor(point.x() / unit_);
}

std::vector<QRectF> TextBlock::RangeRects(int from, int to) const {
    std::vector<QRectF> rects;
    const double lineHeight = size_.height() / layout_->lineCount();
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const int start = std::max(from, line.textStart());
        const int end = std::min(to, line.textStart() + line.textLength());
        if (start >= end) continue;
        const double left = line.cursorToX(start) * unit_;
        rects.emplace_back(left, i * lineHeight, line.cursorToX(end) * unit_ - left, lineHeight);
    }
    return rects;
}

} // namespace burraco::ui
