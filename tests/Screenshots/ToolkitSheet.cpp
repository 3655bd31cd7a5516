/*
 * Draws the ui toolkit's own building blocks, without any game behind them. `Type` covers text and
 * its input field, and `Shapes` covers boxes, clipping, opacity, custom drawing and zoom. Both
 * build one tree under the screen's root and shoot it once at the end, so a change to any element
 * can shift those laid out after it.
 */
#include "Screenshots/Screenshots.h"

namespace burraco {
namespace {

using namespace ui;

constexpr Color Felt(0.05, 0.22, 0.15), Ivory(0.97, 0.91, 0.77), Gold(0.84, 0.68, 0.35), Red(0.7, 0.15, 0.1);

// The height of 260 has room for a 200 tile turned by 20 degrees, which spans 200 * (0.940 +
// 0.342), about 256.
ElementPtr Strip(const ElementPtr& sheet) {
    return sheet->Add(Style().Row().Height(260).AlignItems(Align::Center).JustifyContent(Justify::SpaceAround));
}

TEST_P(Screens, Type) {
    const auto sheet = screen.Root()->Add(Style().Fill().Padding(40).Background(Felt));
    // A base that the labels copy and override, so a change here reaches the whole sheet.
    const Style text = Style().TextColor(Ivory).FontSize(42).MarginBottom(24).Wrap();
    // Sizes 23.5 and 31 come out regular, 42 and 76 bold.
    for (const double size : {23.5, 31.0, 42.0, 76.0}) {
        sheet->Add<Label>("Perché ñ ã  ♠ ♣ ♥ ♦ ✓ › · – « »", Style(text).FontSize(size).Bold(size > 40));
    }
    sheet->Add<Label>("SPACED CAPITALS", Style(text).LetterSpacing(8).TextColor(Gold).TextShadow(Black, {0, 4}, 8));
    sheet->Add<Label>("Display face", Style(text).Typeface(FontFamily::Display).FontSize(80));
    const QString sentence = "A long sentence that has to wrap, <b>shrink</b> or end in an ellipsis to fit its box.";
    for (const Fit fit : {Fit::Wrap, Fit::Ellipsis, Fit::Shrink}) {
        sheet->Add<Label>(sentence, Style(text).TextFit(fit).TextAlign(Anchor::MiddleCenter));
    }
    sheet->Add<Label>("", text)->SetSpans({{"Spans: "}, {"bold", true}, {" and "}, {"gold", false, Gold}});
    sheet->Add<TextField>("", Style(text).Background(Ivory).TextColor(Black).Padding(24).Radius(24))->SetName("field");
    screen.Fill("field", "Selected text");
    // Selects back by one word from the end of the text, so that the picture includes a highlight.
    screen.Key(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    Shoot("toolkit-type");
}

TEST_P(Sheets, Shapes) {
    const auto sheet = screen.Root()->Add(Style().Fill().Padding(40).Background(Felt));
    const Style tile = Style().Size(200).Centered();
    auto strip = Strip(sheet);
    strip->Add(Style(tile).Background(Ivory).Radius(40));
    // A radius of half the side turns the square tile into a circle.
    strip->Add(Style(tile).Border(Gold, 1).Radius(100));
    strip->Add(Style(tile).Background(Red).Radius(80, 0, 40, 10).BorderLeft(Gold, 16).BorderBottom(Ivory, 6));
    strip->Add(Style(tile).Background(Ivory).Rotate(12).Border(Gold, 8));

    strip = Strip(sheet);
    // Each child sticks out of its parent: the inner box ends at 70 + 200 = 270 in a tile of 200,
    // and the gold one starts at -20. Both clips therefore have to cut, first inside an upright
    // tile and then inside a turned one.
    for (const double angle : {0, 20}) {
        const auto outer = strip->Add(Style(tile).Background(Ivory).Radius(70).Rotate(angle).Clip());
        const auto inner = outer->Add(Style().At(70, 70, 200, 200).Background(Red).Radius(60).Rotate(30).Clip());
        inner->Add(Style().At(-20, -20, 120, 90).Background(Gold));
    }
    // The two squares overlap in an 80 by 80 area. Opacity must apply to the group as a whole;
    // applied to each child, it would let ivory show through the red there.
    const auto group = strip->Add(Style(tile).Opacity(0.5));
    group->Add(Style().At(0, 0, 140, 140).Background(Ivory));
    group->Add(Style().At(60, 60, 140, 140).Background(Red));
    strip->Add(tile)->OnDraw([](Canvas& canvas) {
        // Two triangles, 0-1-2 and 2-3-0, share a diagonal and fill the tile. The mesh is drawn
        // before the scale is set, so its points are in tile units.
        canvas.Mesh({{{0, 0}, Red}, {{200, 0}, Gold}, {{200, 200}, Ivory}, {{0, 200}, Felt}}, {0, 1, 2, 2, 3, 0});
        // From here 24 units span the tile: the centre (12, 12) lands on (100, 100), and the
        // radius 9 becomes 75.
        canvas.SetScale(200 / 24.0);
        canvas.Stroke(Path().Arc({12, 12}, 9, 0, 270), Black, 1.8);
        canvas.Fill(Path::Through({{9, 7}, {17, 12}, {9, 17}}).Close(), Black);
    });

    strip = Strip(sheet);
    // The two reduced labels stay upright and the two enlarged ones are turned by -8 degrees, so
    // text is seen both scaled alone and scaled with rotation.
    for (const double zoom : {0.3, 0.77, 1.6, 3.0}) {
        strip->Add<Label>("Zoom", Style().TextColor(Ivory).FontSize(36).Scale(zoom).Rotate(zoom < 1 ? 0 : -8));
    }
    Shoot("toolkit-shapes");
}

} // namespace
} // namespace burraco
