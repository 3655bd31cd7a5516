/*
 * Gives the menu pages their common look and the pieces they are built from. A page's Build calls
 * Frame first, which resets the page, lays the room picture, the scrim and the header, and stores
 * a new scroll view in scroll_. The helpers then add to the column that Frame returned, in the
 * order of the calls. They take sizes in units and multiply them by u_. Rebuild runs Build again
 * and carries the scroll position over.
 */
#include "Screens/Menus/MenuScreen.h"

#include "Platform/Resources.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

ElementPtr MenuScreen::Frame(const QString& back, Action goBack, const QString& title, const QString& subtitle) {
    constexpr Color Shade{0.02, 0.047, 0.031};
    Reset();
    TableWidgets::Picture(overlay_, Resources::LoadTexture(std::string("TablePreview/") + RoomPicture), White,
                          ScaleMode::Crop);
    Scrim(overlay_, {{0, Shade.WithAlpha(0.86)},
                     {0.3, Shade.WithAlpha(0.74)},
                     {0.7, Shade.WithAlpha(0.8)},
                     {1, {0.016, 0.039, 0.027, 0.94}}});
    Header(back, std::move(goBack));

    scroll_ = Body();
    const ElementPtr& column = scroll_->Content();
    column->Restyle().PaddingTop(4 * u_).PaddingBottom(28 * u_);
    Text(column, title, 30, true);
    if (!subtitle.isEmpty()) SoftText(column, subtitle, 15, 4);
    return column;
}

void MenuScreen::Rebuild() {
    // Read before Build, because Frame puts a new view into scroll_. Before the first Build
    // scroll_ is null, and the offset is then 0.
    const double offset = scroll_ ? scroll_->Offset() : 0;
    Build();
    scroll_->SetOffset(offset);
}

LabelPtr MenuScreen::Text(const ElementPtr& parent, const QString& text, double size, bool bold, Color color,
                          Anchor align) const {
    return Words(parent, text, size * u_, bold, align, color);
}

LabelPtr MenuScreen::SoftText(const ElementPtr& parent, const QString& text, double size, double above) const {
    auto label = Text(parent, text, size, false, Soft);
    label->Restyle().MarginTop(above * u_);
    return label;
}

void MenuScreen::LanguageGrid(const ElementPtr& parent, const std::function<void(Language)>& choose) const {
    SectionTitle(parent, LanguageTitle, u_);
    const auto grid = Row(parent, Justify::SpaceBetween);
    grid->Restyle().FlexWrap();
    for (const Language language : LanguageOrder) {
        const QString name =
            language == Language::PortugueseBrazilian ? QString("Português (BR)") : TableLocale::DisplayName(language);
        // Copies choose as well as language, so the button does not depend on the caller's
        // reference once this method has returned.
        const auto pick = [=] { choose(language); };
        const auto button = language == TableLocale::Current() ? Primary(grid, name, {}, u_, 50)
                                                               : Secondary(grid, name, pick, u_, 50, false, 17);
        // Two buttons take 97 percent of a row, so a third wraps to the next one, and SpaceBetween
        // leaves 3 percent between the pair.
        button->Restyle().Width(Percent(48.5)).MarginBottom(9 * u_);
    }
}

void MenuScreen::PlayButton(const ElementPtr& column, const QString& text, Action click) const {
    Primary(column, text, std::move(click), u_, 60, true)->Restyle().MarginTop(24 * u_);
}

void MenuScreen::BackToTableButton(const ElementPtr& column, Action close, double above) const {
    Secondary(column, BackToTableLabel(), std::move(close), u_)->Restyle().MarginTop(above * u_);
}

} // namespace burraco
