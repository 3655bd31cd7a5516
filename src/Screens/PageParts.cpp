/*
 * Builds the rows, text columns and pressable tiles that pages share, and formats numbers and
 * initials for them.
 */
#include "Screens/PageParts.h"

#include "Locale/TableLocale.h"
#include "Platform/Characters.h"
#include "Widgets/PressFeedback.h"

namespace burraco::PageParts {

using namespace ui;
using namespace FormWidgets;

ElementPtr Row(const ElementPtr& parent, Justify justify) {
    return parent->Add(Style().Row().AlignItems(Align::Center).JustifyContent(justify).PassThrough());
}

ElementPtr TextColumn(const ElementPtr& row, double gap) {
    // With a basis of 0 the width comes from the space left over, not from the length of the text.
    return row->Add(Style().Grow().Basis(0).MarginLeft(gap).PassThrough());
}

Style TileStyle(bool chosen, double u) {
    Style style = Style().Radius(18 * u);
    return chosen ? style.Background({0.11, 0.13, 0.07, 0.94}).Border(Brass, Hairline(2 * u))
                  : style.Background(Dense.WithAlpha(0.9)).Border(Brass.WithAlpha(0.26), Hairline(u));
}

ButtonPtr TileButton(const ElementPtr& parent, const QString& tooltip, Action click, bool chosen, double u) {
    auto tile = parent->Add<Button>(std::move(click), QString(), TileStyle(chosen, u));
    tile->SetTooltip(tooltip);
    // `resting` is read once, here, so a release brings back the background that the tile was made
    // with, chosen or not.
    OnPress(tile, [tile, resting = tile->GetStyle().background](bool pressed) {
        tile->Restyle().Background(pressed ? TableWidgets::Gold.WithAlpha(0.2) : resting);
    });
    return tile;
}

QString Thousands(std::int64_t value) {
    QString digits = QString::number(value);
    // The sign is not a digit: -123 stays whole, as `at` is 1 and not above `first`, while
    // -1234567 gets separators at 5 and then 2.
    const qsizetype first = value < 0 ? 1 : 0;
    for (qsizetype at = digits.size() - 3; at > first; at -= 3)
        digits.insert(at, TableLocale::IsEnglish() ? u',' : u'.');
    return digits;
}

QString InitialOf(const QString& name) {
    // Upper case can be longer than one character, as "ß" becomes "SS", so the first is taken
    // again.
    return IsBlank(name) ? QString("?") : FirstCharacter(FirstCharacter(name.trimmed()).toUpper());
}

} // namespace burraco::PageParts
