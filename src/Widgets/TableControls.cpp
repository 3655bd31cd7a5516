/*
 * Builds the table's buttons, from plain text ones to crafted glass ones with an icon, caption and
 * count. The text controls restyle themselves through press and focus callbacks. The icon controls
 * share one path: `CornerControl` sets options for `IconControl`, which takes its button from
 * `CraftedControl` and then adds icon, caption and badge in layout order.
 */
#include "Widgets/CraftedButton.h"
#include "Widgets/PressFeedback.h"
#include "Widgets/TableWidgets.h"

namespace burraco::TableWidgets {
namespace {

using ui::Style;

/// The strip under a round button that its caption takes, in units.
constexpr double CaptionStrip = 19;

// A vertical button has its caption under the icon, smaller and with the gap above it; otherwise
// the gap is on the left. The text may shrink to stay within the button's width.
void AddCaption(const ui::ElementPtr& button, const QString& caption, double u, bool vertical) {
    const auto label = Text(button, caption, (vertical ? 13 : 17) * u, true);
    label->Restyle()
        .ShrinkText()
        .MaxWidth(ui::Percent(100))
        .MarginLeft(vertical ? 0 : 9 * u)
        .MarginTop(vertical ? 2 * u : 0);
}

void AddCountBadge(const ui::ElementPtr& button, const QString& count, double u) {
    const auto badge = Text(button, count, 14.5 * u, true);
    badge->Restyle().NoWrap().NoShrink().TextColor({0.07, 0.11, 0.09}).Background(Ivory).Radius(10 * u);
    badge->Restyle().MarginLeft(9 * u).PaddingX(8 * u).PaddingY(u);
}

} // namespace

ui::ButtonPtr Control(const ui::ElementPtr& parent, const QString& text, ui::Action clicked, bool accent) {
    auto button =
        parent->Add<ui::Button>(std::move(clicked), text, Style().TextColor(Ivory).FontSize(34).Bold().Wrap());
    button->SetTooltip(text);
    GlassPanel(button, accent);
    OnPress(button, [=](bool pressed) {
        // Applying the plain panel first undoes the previous highlight, so each handler has only
        // its own to add.
        GlassPanel(button, accent);
        if (pressed) button->Restyle().Background(Gold.WithAlpha(0.27));
    });
    OnFocus(button, [=](bool focused) {
        GlassPanel(button, accent);
        if (focused) button->Restyle().Border(Gold, 3);
    });
    return button;
}

ui::ButtonPtr QuietControl(const ui::ElementPtr& parent, const QString& text, ui::Action clicked, double size,
                           ui::Color color) {
    auto button =
        parent->Add<ui::Button>(std::move(clicked), text, Style().TextColor(color).FontSize(size).ShrinkText());
    button->SetTooltip(text);
    OnPress(button, [=](bool pressed) { button->Restyle().TextColor(pressed ? Gold : color); });
    // A width of 0 takes the border away again.
    OnFocus(button, [=](bool focused) { button->Restyle().Border(Gold, focused ? 1 : 0); });
    return button;
}

ui::ButtonPtr CraftedControl(const ui::ElementPtr& parent, const QString& name, ui::Action clicked, double unit,
                             bool accent, bool circular) {
    return parent->Add<CraftedButton>(name, std::move(clicked), GameControlSkin::Look{unit, accent, circular});
}

ui::ButtonPtr IconControl(const ui::ElementPtr& parent, const QString& text, TableGlyph glyph, ui::Action clicked,
                          double unit, const IconOptions& options) {
    // An unset label falls back to `text`, while a label set to an empty string asks for an icon
    // alone.
    const QString caption = options.label.value_or(text);
    // A pill is never circular. Otherwise a vertical button is, and so is one without a caption.
    const bool circular = !options.pill && (options.vertical || caption.isEmpty());
    auto button = CraftedControl(parent, text, std::move(clicked), unit, options.accent, circular);
    button->Restyle().Direction(options.vertical ? ui::FlexDirection::Column : ui::FlexDirection::Row).Centered();

    const double iconSize = 30 * unit;
    // Dividing by the grid size makes the icon's design grid fill its box of 30 units.
    DrawIcon(button->Add(Style().Size(iconSize).NoShrink().PassThrough()), glyph, iconSize / IconGrid);
    // Leaves before the badge, so a count is shown only beside a caption.
    if (caption.isEmpty()) return button;

    // The skin normally covers the whole button. Ending it above the strip centres the circle in
    // the rest and leaves the caption below the glass.
    if (circular) button->Find<GameControlSkin>()->Restyle().Bottom(CaptionStrip * unit);
    AddCaption(button, caption, unit, options.vertical);
    if (!options.count.isEmpty()) AddCountBadge(button, options.count, unit);
    return button;
}

ui::ButtonPtr CornerControl(const ui::ElementPtr& parent, const QString& text, TableGlyph glyph, ui::Action clicked,
                            double unit) {
    return IconControl(parent, text, glyph, std::move(clicked), unit, {.vertical = true});
}

} // namespace burraco::TableWidgets
