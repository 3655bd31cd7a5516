/*
 * Lays a dimmed picture over the whole parent and puts a column on it that holds either the
 * welcome page or the chat. The layout unit is fixed by the width at construction, while the
 * column's place follows the panel size, the safe area and the keyboard height. In the chat a
 * repeating check reads that height and moves the column when it has changed enough.
 */
#include "Screens/Coach/TableCoachPanel.h"

#include "Platform/Resources.h"
#include "Screens/Brand.h"
#include "Screens/Coach/CoachChat.h"
#include "Screens/Coach/CoachPanelLayout.h"
#include "Screens/Coach/CoachWelcome.h"
#include "Screens/Page.h"
#include "Screens/PageParts.h"
#include "Ui/Picture.h"

namespace burraco {

using namespace ui;

namespace {

constexpr double KeyboardWatchPeriod = 0.2;
/// Layout pixels by which a keyboard's height may waver without moving the column.
constexpr double KeyboardSlack = 2;

ElementPtr AddBackdrop(const ElementPtr& parent) {
    auto overlay = parent->Add(Style().Fill().Background({0.027, 0.059, 0.043}));
    const TexturePtr room = Resources::LoadTexture(std::string("TablePreview/") + PageParts::RoomPicture);
    overlay->Add<Picture>(room, ScaleMode::Crop, Style().Fill().PassThrough());
    constexpr Color Shade{0.02, 0.047, 0.031};
    FormWidgets::Scrim(overlay, {{0, Shade.WithAlpha(0.86)},
                                 {0.3, Shade.WithAlpha(0.76)},
                                 {0.7, Shade.WithAlpha(0.84)},
                                 {1, {0.016, 0.039, 0.027, 0.95}}});
    return overlay;
}

} // namespace

// The initializers follow the order of the fields: the column needs both `u_` and the overlay, so
// those must be declared before it.
TableCoachPanel::TableCoachPanel(const ElementPtr& parent, double width, double height)
    : size_(width, height),
      u_(width / Page::DesignWidth),
      overlay_(AddBackdrop(parent)),
      column_(overlay_->Add(Style().PaddingX(16 * u_).PassThrough())) {
    PlaceColumn();
}

// Defined here because the header only declares `CoachChat`, and destroying the `unique_ptr` needs
// the full type.
TableCoachPanel::~TableCoachPanel() {
    Dispose();
}

void TableCoachPanel::Welcome(const std::function<void(QString)>& openChat, Action play) {
    AddHeader({});
    BuildCoachWelcome(column_, openChat, std::move(play), u_);
}

// The keyboard check uses `chat_` without testing it, so it starts only once the chat exists. The
// first question goes last, when the page is complete.
void TableCoachPanel::Chat(CoachServices services, Action close, const QString& initialQuestion) {
    AddHeader(std::move(close));
    chat_ = std::make_unique<CoachChat>(column_, std::move(services), u_);
    column_->Every(KeyboardWatchPeriod, [this] { WatchKeyboard(); });
    chat_->Send(initialQuestion);
}

void TableCoachPanel::Resize(double width, double height) {
    size_ = {width, height};
    PlaceColumn();
}

// Without a way back the row holds only the brand, which is then pushed to the end. `goBack` is
// tested before it is moved from.
void TableCoachPanel::AddHeader(Action goBack) const {
    const auto header = PageParts::Row(column_, goBack ? Justify::SpaceBetween : Justify::End);
    header->Restyle().Height(62 * u_).NoShrink();
    if (goBack) FormWidgets::BackPill(header, TableLocale::T("Tavolo", "Table"), std::move(goBack), u_);
    Brand::Corner(header, u_);
}

// While a button is held the column stays put and the new height is not stored, so a later check
// still sees the difference. Heights are compared with the last one applied, so slow drift adds
// up: from 300, a reading of 302 is ignored and 303 moves the column.
void TableCoachPanel::WatchKeyboard() {
    const double keyboard = overlay_->Screen().keyboardHeight;
    if (chat_->ButtonsHeld() || std::abs(keyboard - keyboard_) <= KeyboardSlack) return;
    keyboard_ = keyboard;
    PlaceColumn();
}

void TableCoachPanel::PlaceColumn() const {
    column_->Restyle().At(CoachPanelLayout::Panel(size_, overlay_->Screen().safeArea, keyboard_));
}

} // namespace burraco
