/*
 * Draws the game's name for page headers and covers, from pictures requested on each call and a
 * line of lettering. Corner and Block share the choice of wordmark, which follows the current
 * language, and the routine that places a picture at a given size. Neither keeps any state, so a
 * language change shows once a page calls them again.
 */
#include "Screens/Brand.h"

#include "Locale/TableLocale.h"
#include "Platform/Resources.h"
#include "Screens/PageParts.h"
#include "Ui/Canvas.h"

namespace burraco::Brand {

using namespace ui;
using namespace FormWidgets;

namespace {

TexturePtr Picture(const std::string& name) {
    return Resources::LoadTexture("TablePreview/Brand/" + name);
}

TexturePtr Wordmark() {
    return Picture(TableLocale::Current() == Language::PortugueseBrazilian ? "wordmark-buraco" : "wordmark-burraco");
}

ElementPtr Show(const ElementPtr& parent, TexturePtr texture, double width, double height) {
    // `ui::Picture` is spelled out because the function `Picture` above hides the class.
    return parent->Add<ui::Picture>(std::move(texture), ScaleMode::Fit, Style().Size(width, height).PassThrough());
}

/// A brass line that fades towards its left or right end.
void Rule(const ElementPtr& row, bool fadeRight, double u) {
    const Color solid = Brass.WithAlpha(0.9);
    const Color faded = Brass.WithAlpha(0);
    const auto rule = row->Add(Style().Size(44 * u, Hairline(u)).PassThrough());
    rule->OnDraw([left = fadeRight ? solid : faded, right = fadeRight ? faded : solid](Canvas& canvas) {
        const QRectF& box = canvas.Rect();
        // Two triangles over four corners; the canvas blends the corner colours, which makes the
        // fade.
        canvas.Mesh(
            {{box.topLeft(), left}, {box.topRight(), right}, {box.bottomRight(), right}, {box.bottomLeft(), left}},
            {0, 1, 2, 2, 3, 0});
    });
}

void RuledSubtitle(const ElementPtr& block, double u) {
    const auto row = PageParts::Row(block, Justify::Center);
    row->Restyle().MarginTop(2 * u);
    Rule(row, false, u);
    const auto words = Words(row, Subtitle, 12.5 * u, true, Anchor::MiddleCenter, BrassHi);
    words->Restyle().NoWrap().LetterSpacing(5.5 * u).MarginLeft(10 * u).MarginRight(4 * u);
    row->Add(Style().Size(6 * u).Radius(3 * u).Background(BrassHi).MarginLeft(8 * u).MarginRight(10 * u).PassThrough());
    Rule(row, true, u);
}

} // namespace

void Corner(const ElementPtr& header, double u) {
    const TexturePtr wordmark = Wordmark();
    // Without its wordmark the corner stays wholly empty, whereas Block still shows the subtitle.
    if (!wordmark) return;
    const auto column = header->Add(Style().AlignItems(Align::End).PassThrough());
    Show(column, wordmark, 110 * u, 22 * u);
    Words(column, Subtitle, 9 * u, true, Anchor::MiddleRight, Brass)->Restyle().NoWrap().LetterSpacing(3.5 * u);
}

ElementPtr Block(const ElementPtr& parent, double emblem, double wordWidth, double u) {
    auto block = parent->Add(Style().AlignItems(Align::Center).NoShrink().PassThrough());
    if (const TexturePtr picture = emblem > 0 ? Picture("emblem") : nullptr)
        Show(block, picture, emblem * u, emblem * u);
    if (const TexturePtr wordmark = Wordmark()) {
        // Height over width, so a picture of 1000 by 250 shown 340 wide is 85 high. The cast
        // avoids integer division, and the floor of 1 avoids dividing by a zero width.
        const double aspect = static_cast<double>(wordmark->Size().height()) / std::max(wordmark->Size().width(), 1);
        Show(block, wordmark, wordWidth * u, wordWidth * u * aspect)->Restyle().MarginTop(2 * u);
    }
    RuledSubtitle(block, u);
    return block;
}

} // namespace burraco::Brand
