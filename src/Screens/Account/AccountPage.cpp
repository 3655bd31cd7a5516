/*
 * Gives the account pages their common ground: moving between pages, running operations, and
 * drawing the backdrop, form shell and small widgets. A page keeps little of its own here; it
 * reads size, services and journey through references into the flow and passes navigation and
 * operations on to it. Sizes given to the helpers are in units and are multiplied by `u_` at each
 * build. Layers are added from back to front, so the room picture comes before whatever lies on
 * it.
 */
#include "Screens/Account/AccountPage.h"

#include "CardArt/TableArt.h"
#include "Platform/Characters.h"
#include "Screens/Account/KeyboardWatch.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;

// Nothing is copied: the members are bound to the flow's own, so a rebuild after a resize reads
// the new measures. They must not be read once the flow is gone.
AccountPage::AccountPage(AccountFlow& flow)
    : overlay_(flow.overlay_),
      u_(flow.u_),
      height_(flow.height_),
      top_(flow.top_),
      bottom_(flow.bottom_),
      art_(flow.art_),
      accounts_(flow.accounts_),
      guest_(flow.guest_),
      actions_(flow.actions_),
      journey_(flow.journey_),
      flow_(flow) {}

void AccountPage::GoBack() {
    if (!Busy()) Back();
}

void AccountPage::Show(MakeAccountPage page, const QString& notice) const {
    // Set before `Show`, which builds the new page at once; a notice set afterwards would miss
    // that build.
    journey_.notice = notice;
    Show(page);
}

// The action holds a bare `this`, so it belongs in widgets this page builds, which are cleared
// away when another page is shown.
Action AccountPage::Shows(MakeAccountPage page) const {
    return [this, page] { Show(page); };
}

void AccountPage::Done() const {
    (journey_.welcomeFlow ? actions_.play : actions_.close)();
}

void AccountPage::BackToOrClose(MakeAccountPage page) const {
    if (journey_.welcomeFlow) return Show(page);
    actions_.close();
}

void AccountPage::Run(ButtonPtr primary, QString working, Operation call, Outcome done) {
    // A link may lead away from the page before the operation ends.
    auto keptAlive = [self = shared_from_this(), done = std::move(done)](const AccountResult& result) { done(result); };
    // Nobody awaits the task, so a page learns the end of an operation only through `done`.
    Detach(flow_.Run(std::move(primary), std::move(working), std::move(call), std::move(keptAlive)));
}

QString AccountPage::AccountName() const {
    const auto profile = accounts_.Profile();
    // The guest's name also serves when there is no profile at all.
    return profile && !IsBlank(profile->displayName) ? profile->displayName : guest_.DisplayName();
}

void AccountPage::Room() const {
    TableWidgets::Picture(overlay_, art_.Load(PageParts::RoomPicture), White, ScaleMode::Crop);
}

void AccountPage::CoverBackdrop() const {
    Room();
    const auto shade = [](double position, double alpha) {
        return GradientStop{position, {0.02, 0.047, 0.031, alpha}};
    };
    // The shade is lightest at 0.4, where an alpha of 0.14 lets the picture through, and from 0.86
    // to the end it stays at 0.97, which all but hides it.
    Scrim(overlay_, {shade(0, 0.9), shade(0.22, 0.4), shade(0.4, 0.14), shade(0.58, 0.22), shade(0.72, 0.72),
                     shade(0.86, 0.97), shade(1, 0.97)});
    // `Top` and `Bottom` replace two of the sides set by `Fill`, to keep the frame within the safe
    // area. With `u_` at 2 and `top_` at 50, the sides are 20 in and the top is 70 down.
    const auto frame = overlay_->Add(Style().Fill(10 * u_).Top(top_ + 10 * u_).Bottom(bottom_ + 10 * u_).PassThrough());
    frame->Restyle().Radius(26 * u_).Border(Brass.WithAlpha(0.16), Hairline(u_));
}

ElementPtr AccountPage::Column(double side) const {
    return overlay_->Add(Style().Fill().Top(top_).Bottom(bottom_).PaddingX(side * u_).PassThrough());
}

ElementPtr AccountPage::FormShell() {
    Room();
    overlay_->Add(Style().Fill().Background({0.016, 0.039, 0.027, 0.84}).PassThrough());
    // The pill uses `GoBack` and not `Back`, so it too is ignored while an operation runs.
    flow_.Header(L("Indietro", "Back"), [this] { GoBack(); });
    const ScrollViewPtr form = flow_.Body();
    form->Content()->Restyle().PaddingTop(10 * u_).PaddingBottom(24 * u_);
    WatchKeyboard(form, bottom_);
    return form->Content();
}

void AccountPage::Notice(const ElementPtr& parent) const {
    // Taken out as it is read, so a rebuild of the same page does not show it again. A page that
    // never calls this leaves the notice waiting.
    const QString notice = std::exchange(journey_.notice, {});
    if (!notice.isEmpty()) Note(parent, notice, u_)->Restyle().MarginTop(0).MarginBottom(14 * u_);
}

ElementPtr AccountPage::PreviewWarning(const ElementPtr& parent) const {
    return IsPreview() ? PreviewBanner(parent, AccountTexts::PreviewWarning(), u_) : nullptr;
}

LabelPtr AccountPage::Paragraph(const ElementPtr& parent, const QString& text, double size, double above, Anchor align,
                                Color color) const {
    auto label = Words(parent, text, size * u_, false, align, color);
    // `NoShrink` keeps the paragraph at its full height when the column is short of room.
    label->Restyle().MarginTop(above * u_).NoShrink();
    return label;
}

void AccountPage::Caption(const ButtonPtr& button, std::string_view glyph, const QString& text, double size, double gap,
                          Color color) const {
    button->SetTooltip(text);
    button->Restyle().Row().Centered();
    Glyph(button, glyph, 24 * u_, color);
    Words(button, text, size * u_, true, Anchor::MiddleLeft, color)->Restyle().MarginLeft(gap * u_);
}

ButtonPtr AccountPage::IconButton(const ElementPtr& parent, const QString& text, std::string_view glyph, Action click,
                                  bool light) const {
    auto button = Secondary(parent, {}, std::move(click), u_, light ? 60 : 58, light);
    // The colour is read from the finished button, so glyph and words match whichever variant
    // `light` chose.
    Caption(button, glyph, text, light ? 18.5 : 19, 12, button->GetStyle().textColor);
    return button;
}

} // namespace burraco
