/*
 * Supplies the coach's badge, chips and round buttons, and the questions it proposes. The round
 * shapes share one style, and the brass look of the badge and of brass buttons comes from one
 * helper, so the two stay alike. Sizes passed in as `size` are multiplied by `u` here, so callers
 * give them unscaled.
 */
#include "Screens/Coach/CoachWidgets.h"

#include "Locale/TableLocale.h"
#include "Widgets/PressFeedback.h"

namespace burraco::CoachWidgets {

using namespace ui;
using namespace FormWidgets;
using TableLocale::T;

namespace {

constexpr double UnusableOpacity = 0.45;
constexpr double PressedScale = 0.93;

// Takes a size already multiplied by `u`. A radius of half the size makes the square a circle, and
// clipping keeps what is inside, such as the gradient, within it.
Style Round(double size) {
    return Style().Size(size).Radius(size / 2).NoShrink().Centered().Clip();
}

// The gradient is added as a child, so this must run before the glyph is added for the glyph to
// lie on top.
void Gild(const ElementPtr& disc, double u) {
    disc->Restyle().Background(Brass).Border({1, 0.95, 0.78, 0.95}, Hairline(1.4 * u));
    Scrim(disc, {{0, {0.98, 0.91, 0.7}}, {0.55, Brass}, {1, {0.55, 0.42, 0.16}}});
}

struct ChipColors {
    Color resting, pressed, border, glyph, text;
};

constexpr ChipColors BrassChip{{0.86, 0.72, 0.4}, BrassHi, BrassHi, Ink, Ink};
constexpr ChipColors PlainChip{Dense, {0.84, 0.68, 0.35, 0.27}, Brass.WithAlpha(0.55), BrassHi, IvoryPale};

} // namespace

// The glyph takes 0.52 of the badge: with a size of 58 and `u` of 1 it is about 30 across.
ElementPtr Medallion(const ElementPtr& parent, double size, double u) {
    auto badge = parent->Add(Round(size * u).PassThrough());
    Gild(badge, u);
    CoachGlyph(badge, 0.52 * size * u, Ink);
    return badge;
}

// The radius of 21 is half the height of 42, which rounds the ends fully; change both together.
// The button itself gets an empty text, since glyph and words are added as children, and the
// tooltip carries the text instead.
ButtonPtr QuestionChip(const ElementPtr& parent, std::string_view glyph, const QString& text, Action click,
                       Finish finish, double u) {
    const ChipColors colors = finish == Finish::Brass ? BrassChip : PlainChip;
    Style style = Style().Row().AlignItems(Align::Center).NoShrink().Height(42 * u).Radius(21 * u);
    style.PaddingLeft(12 * u).PaddingRight(16 * u).MarginRight(8 * u);
    style.Background(colors.resting).Border(colors.border, Hairline(1.2 * u));

    auto chip = parent->Add<Button>(std::move(click), QString(), style);
    chip->SetTooltip(text);
    Glyph(chip, glyph, 17 * u, colors.glyph)->Restyle().MarginRight(7 * u);
    Words(chip, text, 15 * u, true, Anchor::MiddleLeft, colors.text)->Restyle().NoWrap();
    OnPress(chip, [=](bool pressed) { chip->Restyle().Background(pressed ? colors.pressed : colors.resting); });
    return chip;
}

ButtonPtr RoundIcon(const ElementPtr& parent, TableGlyph glyph, const QString& tooltip, Action click, Finish finish,
                    double size, double u) {
    auto button = parent->Add<Button>(std::move(click), QString(), Round(size * u).MarginLeft(8 * u));
    button->SetTooltip(tooltip);
    if (finish == Finish::Brass)
        Gild(button, u);
    else
        button->Restyle().Background(Dense).Border(Brass.WithAlpha(0.7), Hairline(1.3 * u));

    // The icon is half as wide as the button, and dividing by the icon grid turns that width into
    // a drawing scale. A size of 42 with `u` of 2 gives a button of 84 and an icon of 42.
    const double iconSize = size * u / 2;
    TableWidgets::DrawIcon(button->Add(Style().Size(iconSize).PassThrough()), glyph, iconSize / TableWidgets::IconGrid,
                           finish == Finish::Brass ? Ink : BrassHi);
    // Scaling works for both finishes, whereas a changed background would lie beneath the gradient
    // of the brass one.
    OnPress(button, [=](bool pressed) { button->Restyle().Scale(pressed ? PressedScale : 1); });
    return button;
}

void SetUsable(const ElementPtr& element, bool usable) {
    element->SetEnabled(usable);
    element->Restyle().Opacity(usable ? 1 : UnusableOpacity);
}

// The texts are resolved at the call, so a page built earlier keeps its language until it is built
// again. The order here is the order of the rows on the welcome page.
std::array<Prompt, 3> Prompts() {
    return {{
        {"cards", T("Cosa posso giocare?", "What can I play?"), T("Mosse", "Moves")},
        {"tick", T("Spiegami la selezione", "Explain my selection"), T("Selezione", "Selection")},
        {"discard", T("Come funzionano gli scarti?", "How does the discard pile work?"), T("Scarti", "Discards")},
    }};
}

} // namespace burraco::CoachWidgets
