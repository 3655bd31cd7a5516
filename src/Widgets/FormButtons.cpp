/*
 * Assembles the form pages' buttons and tags from plain UI elements, with sizes in design units
 * that are multiplied by u. Secondary and DangerButton share Outlined and differ in colours and
 * sizes, while Primary layers a gradient and a separate caption label inside an otherwise empty
 * button. Press and focus handlers restyle what was built, each touching its own property, so the
 * two states can overlap without undoing each other.
 */
#include "Widgets/FormButtons.h"

#include "Widgets/FormGlyphs.h"
#include "Widgets/PressFeedback.h"

namespace burraco::FormWidgets {
namespace {

using TableWidgets::Ivory;
using ui::Anchor;
using ui::Color;
using ui::Style;

constexpr Color PressedFill = TableWidgets::Gold.WithAlpha(0.27);

// The pressed list has two stops and the idle one three. That is fine for SetStops, because the
// gradient builds its mesh anew from whatever list it holds.
GradientStops PrimaryStops(bool pressed) {
    if (pressed) return {{0, Brass}, {1, {0.62, 0.48, 0.2}}};
    return {{0, {0.973, 0.902, 0.69}}, {0.52, Brass}, {1, {0.706, 0.553, 0.247}}};
}

struct OutlinedColors {
    Color text, idle, down, edge;
};

constexpr OutlinedColors DarkColors{IvoryPale, Dense.WithAlpha(0.74), PressedFill, Mist(0.55)};
constexpr OutlinedColors LightColors{{0.12, 0.12, 0.12}, ui::White, {0.93, 0.93, 0.93}, {0.855, 0.863, 0.878}};
constexpr OutlinedColors DangerColors{Danger, {0.353, 0.078, 0.047, 0.3}, PressedFill, Danger.WithAlpha(0.5)};

// Press changes only the background and focus only the border, so a button that is both focused
// and pressed shows both. The handlers keep their own copy of colors and u, because they run long
// after this call has returned.
ui::ButtonPtr Outlined(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double height,
                       double size, const OutlinedColors& colors) {
    auto button =
        parent->Add<ui::Button>(std::move(click), text, Style().Height(height * u).Radius(18 * u).PaddingX(12 * u));
    button->SetTooltip(text);
    button->Restyle().FontSize(size * u).Bold().Wrap().TextColor(colors.text);
    button->Restyle().Background(colors.idle).Border(colors.edge, Hairline(1.5 * u));
    OnPress(button, [=](bool pressed) { button->Restyle().Background(pressed ? colors.down : colors.idle); });
    OnFocus(button, [=](bool focused) {
        // Hairline keeps both widths at one pixel or more. At u = 0.4 they would be 0.8 and 0.6
        // and both become 1, so on small layouts only the colour tells the focus.
        button->Restyle().Border(focused ? Brass : colors.edge, Hairline((focused ? 2 : 1.5) * u));
    });
    return button;
}

} // namespace

// The button gets an empty text of its own, and the caption is a label inside content. Change it
// through Relabel, which looks for that label.
ui::ButtonPtr Primary(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double height,
                      bool playIcon) {
    constexpr Color InkDark{0.14, 0.086, 0.02};
    auto button = parent->Add<ui::Button>(std::move(click), QString(),
                                          Style().Height(height * u).Radius(18 * u).Clip().Background(Brass));
    button->SetTooltip(text);
    // Added before content, so that the gradient lies beneath the icon and the caption. The plain
    // brass background set above remains under it.
    const auto fill = Scrim(button, PrimaryStops(false));
    const auto content = button->Add(Style().Fill().Row().Centered().PaddingX(10 * u).PassThrough());
    if (playIcon) Glyph(content, "play", 22 * u, InkDark)->Restyle().MarginRight(12 * u);
    Words(content, text, 20 * u, true, Anchor::MiddleCenter, InkDark)->Restyle().ShrinkText();

    const auto frame = [=](bool focused) {
        button->Restyle().Border(focused ? IvoryPale : Color(0.49, 0.373, 0.133), Hairline(focused ? 2 * u : u));
    };
    // Sets the resting border, which the style above leaves out; after this the same function
    // answers focus changes.
    frame(false);
    OnFocus(button, frame);
    // The gradient covers the button's background, so the pressed look has to come from new stops
    // instead of a background colour.
    OnPress(button, [fill](bool pressed) { fill->SetStops(PrimaryStops(pressed)); });
    return button;
}

// Takes the label that the search finds, which in a button from Primary is the caption, as the
// play icon is no label. Without a label it does nothing.
void Relabel(const ui::ElementPtr& primary, const QString& text) {
    if (const auto label = primary->Find<ui::Label>()) label->SetText(text);
}

ui::ButtonPtr Secondary(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double height,
                        bool light, double size) {
    return Outlined(parent, text, std::move(click), u, height, size, light ? LightColors : DarkColors);
}

ui::ButtonPtr DangerButton(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u) {
    return Outlined(parent, text, std::move(click), u, 56, 18, DangerColors);
}

ui::ButtonPtr Quiet(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double size,
                    bool brass) {
    auto button = TableWidgets::QuietControl(parent, text, std::move(click), size * u, brass ? BrassHi : Ivory);
    button->Restyle().Height(50 * u).Bold();
    return button;
}

ui::ButtonPtr Link(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u, double size) {
    auto button = Quiet(parent, text, std::move(click), u, size, true);
    // Replaces the height of 50 units that Quiet has just set; the bold text and the bright brass
    // colour stay.
    button->Restyle().Height(44 * u);
    return button;
}

ui::ButtonPtr BackPill(const ui::ElementPtr& parent, const QString& text, ui::Action click, double u) {
    // The text is left empty because the chevron and the caption are children laid out in a row.
    // The radius of 22 units is half the height of 44, which makes the ends round.
    auto button = parent->Add<ui::Button>(std::move(click), QString(), Style().Row().AlignItems(ui::Align::Center));
    button->SetTooltip(text);
    button->Restyle().Height(44 * u).Radius(22 * u).PaddingLeft(8 * u).PaddingRight(14 * u);
    button->Restyle().Background(Dense).Border(Line, Hairline(u));
    Chevron(button, 22 * u, Ivory, true);
    Words(button, text, 16.5 * u, true)->Restyle().ShrinkText().MarginLeft(4 * u);
    OnPress(button, [button](bool pressed) { button->Restyle().Background(pressed ? PressedFill : Dense); });
    return button;
}

// Neither wraps nor shrinks, so a crowded row has to take space from the pill's neighbours.
ui::LabelPtr Pill(const ui::ElementPtr& parent, const QString& text, double u, Color background, Color color) {
    auto pill = Words(parent, text, 12 * u, true, Anchor::MiddleCenter, color);
    pill->Restyle().NoWrap().NoShrink().PaddingX(8 * u).PaddingY(4 * u).Radius(9 * u).Background(background);
    return pill;
}

ui::LabelPtr Chip(const ui::ElementPtr& parent, const QString& text, double u, bool strong) {
    auto chip = Words(parent, text, 12.5 * u, strong, Anchor::MiddleLeft, strong ? Ink : Mist(0.9));
    // The right and bottom margins space the chips both along a row and between wrapped rows. The
    // maximum width makes a long text wrap within the parent instead of running past it.
    chip->Restyle().PaddingX(9 * u).PaddingY(4 * u).MarginRight(6 * u).MarginBottom(6 * u).MaxWidth(ui::Percent(100));
    chip->Restyle().Radius(10 * u).Background(strong ? BrassHi : Mist(0.08));
    if (!strong) chip->Restyle().Border(Line, Hairline(u));
    return chip;
}

} // namespace burraco::FormWidgets
