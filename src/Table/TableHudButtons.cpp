/*
 * Builds the HUD's round buttons, the page arrow, the selection chip and the hand's count with its
 * page dots. NamedButton makes the empty button with its action and tooltip, and the builders add
 * the visible parts as children that let pointers through, so the whole button reacts as one. The
 * two disc buttons share Medallion, Caption and DiscFeedback, and differ in how they fit the disc
 * to the rectangle and treat the disabled state.
 */
#include "Table/TableHud.h"
#include "Widgets/FormWidgets.h"
#include "Widgets/PressFeedback.h"

#include <algorithm>

namespace burraco::TableHud {
namespace {

using namespace ui;
using namespace FormWidgets;

ButtonPtr NamedButton(const ElementPtr& parent, Action click, const QString& tooltip, const Style& style) {
    auto button = parent->Add<Button>(std::move(click), "", style);
    button->SetTooltip(tooltip);
    return button;
}

// Only the disc is scaled, so the caption below stays still and readable. Press and focus set the
// same scale, and the later event wins.
void DiscFeedback(const ButtonPtr& button, const ElementPtr& disc) {
    OnPress(button, [disc](bool pressed) { disc->Restyle().Scale(pressed ? 0.93 : 1); });
    OnFocus(button, [disc](bool focused) { disc->Restyle().Scale(focused ? 1.1 : 1); });
}

/// The line under a disc. It stays inside the button's width, in whatever language.
Style& Caption(const ButtonPtr& button, const QString& text, double size, Color color, double u) {
    return Shadow(Word(button, text, size, true, color, Anchor::MiddleCenter), u).NoShrink().ShrinkText();
}

} // namespace

// A radius of half the size makes the circle, and clipping cuts the gradient to it. Children are
// centred, so a glyph added by the caller needs no position.
ElementPtr Medallion(const ElementPtr& parent, double size, bool brass, double u) {
    auto disc = parent->Add(Style().PassThrough().Size(size).Radius(size / 2).NoShrink().Centered().Clip().Border(
        brass ? Color(1, 0.95, 0.78, 0.95) : Brass.WithAlpha(0.75), Hairline(1.6 * u)));
    Scrim(disc, brass ? GradientStops{{0, {0.98, 0.91, 0.7}}, {0.55, Brass}, {1, {0.55, 0.42, 0.16}}}
                      : GradientStops{{0, {0.09, 0.17, 0.12, 0.92}}, {1, {0.02, 0.06, 0.04, 0.92}}});
    return disc;
}

ButtonPtr CornerButton(const ElementPtr& parent, const QRectF& rect, double u, const DiscButton& look, bool badge) {
    auto button = NamedButton(parent, look.click, look.label, Style().At(rect).Centered());
    // The height factor leaves room for the caption. A rectangle of 100 by 100 gives min(82, 64) =
    // 64, while one 60 wide and 100 high is limited by its width to 49.2.
    const double size = std::min(0.82 * rect.width(), 0.64 * rect.height());
    const auto disc = Medallion(button, size, look.brass, u);
    Glyph(disc, look.glyph, size / 2, look.brass ? Ink : BrassHi);
    if (badge) {
        // The badge has its own rectangle, measured from the middle of the button, so it does not
        // push the disc or the caption aside. It is added after the disc in order to lie on top of
        // it.
        button->Add(Style()
                        .At(rect.width() / 2 + 0.28 * size, (rect.height() - size) / 2 - 2 * u, 14 * u, 14 * u)
                        .PassThrough()
                        .Radius(7 * u)
                        .Background(Alert)
                        .Border(IvoryPale, Hairline(1.5 * u)));
    }
    Caption(button, look.label, 13.5 * u, look.brass ? BrassHi : IvoryPale, u).MarginTop(4 * u);
    DiscFeedback(button, disc);
    return button;
}

ButtonPtr MedallionButton(const ElementPtr& parent, const QRectF& rect, double u, const DiscButton& look, bool enabled,
                          const QString& tooltip, const QString& note) {
    // Full opacity is set explicitly to keep a disabled button from fading; `lit` and the choices
    // below change the colours instead.
    auto button = NamedButton(parent, look.click, tooltip, Style().At(rect).AlignItems(Align::Center).Opacity(1));
    button->SetEnabled(enabled);
    const auto lit = [enabled](Color color) { return enabled ? color : Dim; };
    const double size = std::min(0.8 * rect.width(), 46 * u);
    // A disabled brass button gets the dark disc, on which the dimmed glyph still shows.
    const auto disc = Medallion(button, size, look.brass && enabled, u);
    if (!enabled) disc->Restyle().Border(Faint, Hairline(1.4 * u));
    Glyph(disc, look.glyph, size / 2, lit(look.brass ? Ink : BrassHi));
    Caption(button, look.label, 13 * u, lit(look.brass ? BrassHi : IvoryPale), u).MarginTop(4 * u);
    // The note is a second caption directly under the label; without one no empty line is left.
    if (!note.isEmpty()) Caption(button, note, 11.5 * u, lit(BrassHi), u);
    DiscFeedback(button, disc);
    return button;
}

ButtonPtr PageArrow(const ElementPtr& parent, const QRectF& rect, double u, bool next, Action click,
                    const QString& tooltip) {
    // The button is a square centred in the rectangle, and only that square takes presses: 100 by
    // 60 gives a side of 46.8.
    const double size = 0.78 * std::min(rect.width(), rect.height());
    auto button = NamedButton(parent, std::move(click), tooltip,
                              Style()
                                  .At(rect.center().x() - size / 2, rect.center().y() - size / 2, size, size)
                                  .Radius(size / 2)
                                  .Centered()
                                  .Border(Brass.WithAlpha(0.6), Hairline(1.4 * u)));
    Chevron(button, size / 2, BrassHi, !next);
    // The background is set here and not in the style above, since PressTint has to know the
    // colour to return to.
    PressTint(button, Dense.WithAlpha(0.78), 0.3);
    return button;
}

void HandCount(const ElementPtr& parent, const QRectF& rect, double u, const QString& count, int page, int pages) {
    const auto holder = parent->Add(Style().At(rect).PassThrough().Centered());
    Shadow(Word(holder, count, 13.5 * u, true, IvoryPale, Anchor::MiddleCenter), u);
    // A single page needs no dots, and the count then stands alone in the middle.
    if (pages >= 2)
        PageDots(holder, page, pages, 7 * u, 18 * u, 6 * u)->Restyle().MarginTop(6 * u).MaxWidth(Percent(100));
}

ButtonPtr SelectionChip(const ElementPtr& parent, const QRectF& rect, double u, const QString& text, Action click,
                        const QString& tooltip) {
    // The holder covers the whole rectangle but lets pointers through. The chip inside is only as
    // wide as its content, so presses beside it reach what lies beneath.
    auto button = NamedButton(parent->Add(Style().At(rect).PassThrough().Centered()), std::move(click), tooltip,
                              Style()
                                  .Row()
                                  .AlignItems(Align::Center)
                                  .Height(40 * u)
                                  .MaxWidth(rect.width())
                                  .PaddingLeft(14 * u)
                                  .PaddingRight(10 * u)
                                  .Radius(20 * u)
                                  .Background({0.11, 0.13, 0.07, 0.9})
                                  .Border(Brass, Hairline(1.5 * u)));
    // Once the chip has reached its greatest width, the text gets smaller instead of pushing the
    // chevron out.
    Word(button, text, 13.5 * u, true, BrassHi)->Restyle().MarginRight(4 * u).ShrinkText();
    Chevron(button, 16 * u, BrassHi);
    return button;
}

} // namespace burraco::TableHud
