/*
 * Paints the two brass brand pictures, the emblem and the wordmark, in coordinates centred on the
 * image. Both share one gradient and get their relief from drawing a shape twice, the first time
 * slightly offset in another colour, so the order of the drawing calls matters.
 */
#include "Scenery/Brand.h"

#include "Decks/RoseWindow.h"
#include "Drawing/Lettering.h"

namespace burraco::artwork {
namespace {

constexpr Colour DeepBrass = 0x7A5620;

Wash Brass(QPointF lit, QPointF shaded) {
    return {lit, shaded, {0xFBEBB8, 0xE9C777, 0xD2A550, 0xB2843A}};
}

} // namespace

QImage DrawEmblem() {
    return Pen::Paint(384, 384, [](const Pen& centre) {
        const Pen pen = centre.Scaled(1.62);
        const Wash brass = Brass({70, -100}, {-70, 100});
        // The disc fills the notches between the lobes, which would otherwise reach in to about
        // 96, and leaves a shallow scalloped edge from 104 to 117.
        pen.Fill(Foil(16, 117) + Circle(104), brass);
        pen.Line(Circle(97), DeepBrass, 2.4);
        DrawRoseOpenings(pen.At(-1, 1.6), 0xFFF3CC);
        DrawRoseOpenings(pen, 0x0D2B21);
    });
}

QImage DrawWordmark(const QString& name) {
    return Pen::Paint(900, 180, [&](const Pen& centre) {
        const Shape plain = Lettering(name, Typeface::Display, 132, 0.11);
        // Long names shrink and short ones keep their size: a width of 1100 gives 0.8. The width
        // is taken before the letters are thickened, which adds 2.25 on each side, well within the
        // 20 units left over.
        const double fit = std::min(1.0, 880 / plain.Path().boundingRect().width());
        const Shape letters = (plain + plain.Widened(4.5)).At(0, 66).Scaled(fit);
        centre.At(-2, 4).Fill(letters, DeepBrass.Darker(0.5));
        centre.Fill(letters, Brass({0, -66}, {0, 66}));
    });
}

} // namespace burraco::artwork
