/*
 * Turns text into one outline by placing glyphs side by side at a size of 1000 pixels, then
 * centring and scaling the result.
 */
#include "Drawing/Lettering.h"

#include <QRawFont>

#include <stdexcept>

namespace burraco::artwork {
namespace {

const char* FontFile(Typeface typeface) {
    switch (typeface) {
        case Typeface::Serif: return BURRACO_SERIF_FONT;
        case Typeface::Sans: return BURRACO_SANS_FONT;
        case Typeface::Display: break;
    }
    return BURRACO_DISPLAY_FONT;
}

} // namespace

Shape Lettering(const QString& text, Typeface typeface, double height, double tracking) {
    const QRawFont font(QString::fromUtf8(FontFile(typeface)), 1000, QFont::PreferNoHinting);
    if (!font.isValid()) throw std::runtime_error(std::string("Cannot read the font ") + FontFile(typeface));
    // Font outlines have y pointing down, so the top of the H is negative. Its height is the
    // measure for both tracking and the final scale.
    const double capital = -font.pathForGlyph(font.glyphIndexesForString("H").front()).boundingRect().top();

    const auto glyphs = font.glyphIndexesForString(text);
    const auto advances = font.advancesForGlyphIndexes(glyphs);
    QPainterPath line;
    // Winding fill keeps glyphs solid where they overlap.
    line.setFillRule(Qt::WindingFill);
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        line.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x() + tracking * capital;
    }
    // Centring uses the bounds of the outline, so the tracking added after the last letter does
    // not shift the text.
    return Shape(line).At(-line.boundingRect().center().x(), 0).Scaled(height / capital);
}

} // namespace burraco::artwork
