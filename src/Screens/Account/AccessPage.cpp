/*
 * Builds the page where a person signs in, registers or stays a guest. `Build` lays a shade over
 * the cover, puts a scrolling panel at the bottom, and fills it from top to bottom with the
 * notices, the guest's card and the buttons. In preview it adds an explanation and a Google button
 * that only shows a message, and leaves out the email recovery tile. Most lengths are multiplied
 * by `u_`, so the layout scales as one.
 */
#include "Platform/Characters.h"
#include "Screens/Account/AccountPage.h"
#include "Screens/Brand.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

/// A panel over the cover that invites the person to sign in, register or go on as a guest.
class Access final : public AccountPage {
public:
    using AccountPage::AccountPage;

    void Build() override {
        CoverBackdrop();
        Brand::Block(Column(24), 0, 220, u_)->Restyle().MarginTop(30 * u_);
        // The shade fills the overlay and goes in before the panel; a release on it leaves the
        // page.
        overlay_->Add(Style().Fill().Background({0.012, 0.031, 0.02, 0.5}))->On(EventType::PointerUp, [this] {
            GoBack();
        });

        const auto content = BottomPanel();
        Notice(content);
        PreviewWarning(content);
        Words(content, L("Salva i tuoi progressi", "Keep your progress"), 27 * u_, true);
        if (IsPreview()) {
            // `Paragraph` is given plain numbers, while `Words` gets a size already multiplied by
            // `u_`. Mixing the two up would scale a text twice or not at all.
            Paragraph(content,
                      L("In anteprima puoi provare ogni passaggio: l'account resta su questo telefono.",
                        "In the preview you can try every step: the account stays on this phone."),
                      16, 6);
        }
        GuestCard(content);
        // Left out in preview, where the account stays on the phone, as the paragraph above says.
        if (!IsPreview()) Perk(content, "key", L("Recupero via email", "Email recovery"));
        Choices(content->Add(Style().MarginTop(16 * u_)));
    }

private:
    void Back() override { BackToOrClose(WelcomePage); }

    ElementPtr BottomPanel() const {
        constexpr Color Depth{0.043, 0.09, 0.067};
        // `Top(Auto)` undoes the top edge set by `Fill`, so the panel stays at the bottom and
        // grows with its content. The limit keeps space free above: with a height of 800, `top_`
        // 40 and `u_` 1, it is at most 640 high.
        const auto panel = overlay_->Add(Style().Fill().Top(Auto).MaxHeight(height_ - top_ - 120 * u_).Clip());
        panel->Restyle().Radius(28 * u_, 28 * u_, 0, 0).BorderTop(Brass.WithAlpha(0.55), Hairline(u_));
        // The last two stops have the same colour, so the gradient ends at 40% and the rest is
        // flat.
        Scrim(panel, {{0, {0.078, 0.157, 0.114}}, {0.4, Depth}, {1, Depth}});

        // The zero minimum lets the view become shorter than its content, which then scrolls once
        // the panel reaches its greatest height.
        auto content = panel->Add<ScrollView>(Style().MinHeight(0))->Content();
        // `bottom_` is added without `u_`, as `top_` is above: both are already in the units of
        // `height_`.
        content->Restyle().PaddingX(22 * u_).PaddingTop(12 * u_).PaddingBottom(24 * u_ + bottom_);
        const auto handle = content->Add(Style().Size(52 * u_, 5 * u_).Radius(3 * u_).Background(Mist(0.3)));
        handle->Restyle().AlignSelf(Align::Center).MarginBottom(16 * u_);
        return content;
    }

    // Returns a fresh style each time, so callers can chain their own settings onto it without
    // touching other boxes.
    Style FaintBox(double radius) const {
        return Style().Radius(radius * u_).Background(Mist(0.06)).Border(Line, Hairline(u_));
    }

    void GuestCard(const ElementPtr& content) const {
        const auto card = content->Add(FaintBox(16).Row().AlignItems(Align::Center));
        card->Restyle().MarginTop(14 * u_).PaddingX(12 * u_).PaddingY(10 * u_);
        Avatar(card, 46, u_, InitialOf(guest_.Nickname()));

        const auto texts = TextColumn(card, 12 * u_);
        // A guest without a nickname gets the display name alone; otherwise " · guest" follows it.
        const QString role = IsBlank(guest_.Nickname()) ? "" : " · " + L("ospite", "guest");
        Words(texts, guest_.DisplayName() + role, 16 * u_, true, Anchor::MiddleLeft, IvoryPale);
        Paragraph(texts, LF("{0} partite · {1} punti", "{0} rounds · {1} points", guest_.Games(), guest_.Points()), 13,
                  1);

        const auto badge = Words(card, L("solo su questo telefono", "only on this phone"), 12 * u_, true,
                                 Anchor::MiddleCenter, BrassHi);
        // The fixed width and `NoShrink` keep the badge whole, so a long name has to give way
        // instead.
        badge->Restyle().Width(106 * u_).NoShrink().MarginLeft(6 * u_).Padding(5 * u_).Radius(9 * u_);
        badge->Restyle().Border(Brass.WithAlpha(0.5), Hairline(u_));
    }

    // `glyph` is the name of an icon, such as "key"; `text` comes already translated by `L`.
    void Perk(const ElementPtr& content, std::string_view glyph, const QString& text) const {
        const auto tile = content->Add(FaintBox(14).AlignItems(Align::Center).MarginTop(12 * u_));
        tile->Restyle().PaddingX(6 * u_).PaddingTop(10 * u_).PaddingBottom(9 * u_);
        Glyph(tile, glyph, 26 * u_, BrassHi);
        Paragraph(tile, text, 12.5, 6, Anchor::MiddleCenter, Mist(0.9))->Restyle().Bold();
    }

    void Choices(const ElementPtr& block) const {
        // Only buttons followed directly by another one get this margin. The last one is followed
        // by `Or`, which brings its own.
        const auto spaced = [&](const ButtonPtr& button) { button->Restyle().MarginBottom(11 * u_); };
        if (IsPreview()) {
            const auto explain = [this] {
                // Opens this same page again with a message, instead of starting a sign-in.
                Show(AccessPage,
                     L("L'accesso con Google si attiva dopo il collegamento a Google Play. Per ora usa l'email.",
                       "Google sign-in turns on once Google Play is connected. For now, use your email."));
            };
            spaced(IconButton(block, L("Continua con Google", "Continue with Google"), "google", explain, true));
        }
        spaced(IconButton(block, L("Accedi con la tua email", "Sign in with your email"), "mail", Shows(LoginPage)));
        IconButton(block, L("Crea un account con email", "Create an account with email"), "person",
                   Shows(RegisterPage));
        Or(block);
        // Going on as a guest creates nothing here; it just ends the flow through `Done`.
        const auto done = [this] { Done(); };
        Quiet(block, L("Continua come ospite", "Continue as a guest"), done, u_)
            ->Restyle()
            .Bold(false)
            .MarginTop(4 * u_);
    }

    void Or(const ElementPtr& block) const {
        // Both lines use this one style and grow alike, which keeps the word between them centred.
        const Style divider = Style().Grow().Height(Hairline(u_)).Background(Line);
        const auto row = Row(block, Justify::Center);
        row->Restyle().MarginTop(10 * u_);
        row->Add(divider);
        Paragraph(row, L("oppure", "or"), 14, 0, Anchor::MiddleCenter, Mist(0.6))->Restyle().MarginX(12 * u_);
        row->Add(divider);
    }
};

} // namespace

// The function is also how pages refer to each other: `Show` above takes `AccessPage` itself, not
// a finished page.
AccountPagePtr AccessPage(AccountFlow& flow) {
    return std::make_shared<Access>(flow);
}

} // namespace burraco
