#pragma once

#include "Locale/Language.h"
#include "Widgets/FormWidgets.h"

#include <array>

/// What the menu pages, the account pages and the gallery have in common beyond the widget kit.
namespace burraco::PageParts {

/// The colour of secondary text.
inline constexpr ui::Color Soft = FormWidgets::Mist(0.78);
/// Text on `FormWidgets::Ok`.
inline constexpr ui::Color OkInk{0.059, 0.165, 0.102};

/// The picture behind every page, below "TablePreview/".
inline constexpr const char* RoomPicture = "table-room-clean-v1";
inline constexpr int KingOfHearts = 38;

/// Not translated, so that it can be found in any language.
inline constexpr const char* LanguageTitle = "Lingua · Language";
inline constexpr std::array LanguageOrder{Language::Italian, Language::English, Language::PortugueseBrazilian,
                                          Language::Spanish};

/// With its children centred across it. It lets pointers through.
ui::ElementPtr Row(const ui::ElementPtr& parent, ui::Justify justify = ui::Justify::Start);
/// Takes the rest of a row, `gap` layout pixels after what precedes it. It lets pointers through.
ui::ElementPtr TextColumn(const ui::ElementPtr& row, double gap);

/// The look of one of several tiles, of which the `chosen` one stands out in brass.
ui::Style TileStyle(bool chosen, double u);
/// A tile that lights up while it is pressed.
ui::ButtonPtr TileButton(const ui::ElementPtr& parent, const QString& tooltip, ui::Action click, bool chosen, double u);

/// With the current language's separator between the groups of digits.
QString Thousands(std::int64_t value);
/// For an avatar: the first character in upper case, or "?" for a blank name.
QString InitialOf(const QString& name);

} // namespace burraco::PageParts
