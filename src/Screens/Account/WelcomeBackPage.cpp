/*
 * Shows the closing page of a sign-in, with a playing card, a greeting, the statistics and the
 * buttons that lead on. It changes nothing in the journey and reads from it only whether the
 * account is new and, as a fallback, the address. The statistics come from the guest profile on
 * the phone and not from the account. The column is at least as tall as the free screen, and the
 * card takes up whatever height the other parts leave.
 */
#include "CardArt/CardMetrics.h"
#include "CardArt/TableArt.h"
#include "Screens/Account/AccountPage.h"
#include "Screens/Brand.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

/// Where every sign-in ends.
class WelcomeBack final : public AccountPage {
public:
    using AccountPage::AccountPage;

    void Build() override {
        CoverBackdrop();
        const auto column = ScrollingColumn();
        Brand::Block(column, 0, 200, u_)->Restyle().MarginTop(30 * u_);
        // The result can be null, in which case there is nothing to style.
        if (const auto warning = PreviewWarning(column)) warning->Restyle().MarginTop(10 * u_).NoShrink();
        King(column);
        Greeting(column);
        Statistics(column);

        const auto done = [this] { Done(); };
        Primary(column, L("Vai al tavolo", "Go to the table"), done, u_, 62, true)->Restyle().MarginTop(18 * u_);
        Secondary(column, L("Il tuo account", "Your account"), Shows(AccountHomePage), u_)
            ->Restyle()
            .MarginTop(12 * u_);
        Paragraph(column, SignedInAs(), 13, 12, Anchor::MiddleCenter, Mist(0.74))->Restyle().MarginBottom(14 * u_);
    }

private:
    void Back() override { BackToOrClose(WelcomePage); }

    /// It scrolls only where a short screen and long texts leave no room for the buttons.
    ElementPtr ScrollingColumn() const {
        auto column = Column(0)->Add<ScrollView>(Style().Fill())->Content();
        // A screen of 800 with insets of 40 and 20 gives a minimum of 740. Shorter content is
        // stretched to that, which gives the card its room; longer content grows past it and
        // scrolls.
        column->Restyle().MinHeight(height_ - top_ - bottom_).PaddingX(24 * u_);
        return column;
    }

    // The area grows with the free height, while the card lies in an absolutely placed holder, so
    // its own size does not push the area apart. The card is then scaled to fit.
    void King(const ElementPtr& column) const {
        // A local copy, so that the handler below captures this number and not the page.
        const double u = u_;
        const QRectF place(0, 0, 170 * u, 170 * u * CardAspect);
        const auto area = column->Add(Style().Grow().MinHeight(150 * u).Centered().PassThrough());
        const auto holder = area->Add(Style().Absolute().Size(place.width(), place.height()).PassThrough());
        TableWidgets::Card(holder, art_.Card(KingOfHearts), place,
                           {.angle = -5, .shadow = CardShadowProfile::Airborne(18)});
        area->On(EventType::GeometryChanged, [=] {
            // The full size needs a height of 190 units times the aspect. Half of that gives a
            // scale of 0.5; the limits keep the card from shrinking below 0.4 or growing beyond
            // its drawn size.
            holder->Restyle().Scale(std::clamp(area->Layout().height() / (190 * u * CardAspect), 0.4, 1.0));
        });
    }

    void Greeting(const ElementPtr& column) const {
        const QString name = AccountName();
        // Registration sets `newAccount`; signing in and saving a new password clear it.
        const QString greeting = journey_.newAccount ? LF("Benvenuto al tavolo, {0}", "Welcome to the table, {0}", name)
                                                     : LF("Bentornato, {0}", "Welcome back, {0}", name);
        Words(column, greeting, 34 * u_, true, Anchor::MiddleCenter);
        Paragraph(column, Confirmation(), 16.5, 8, Anchor::MiddleCenter);
    }

    QString Confirmation() const {
        // Tested first, so the preview gives the same text for new and returning people.
        if (IsPreview())
            return L("L'account esiste solo su questo telefono.", "The account exists only on this phone.");
        return journey_.newAccount ? L("Il tuo account è pronto.", "Your account is ready.")
                                   : L("Accesso riuscito.", "You are signed in.");
    }

    void Statistics(const ElementPtr& column) const {
        const auto row = Row(column);
        row->Restyle().AlignItems(Align::Stretch).MarginTop(18 * u_);
        Stat(row, QString::number(guest_.Games()), L("partite", "rounds"));
        Stat(row, QString::number(guest_.Wins()), L("vinte", "won"));
        Stat(row, Thousands(guest_.Points()), L("punti", "points"));
        Paragraph(column,
                  L("Partite e punti sono salvati su questo telefono.", "Rounds and points are saved on this phone."),
                  12.5, 6, Anchor::MiddleCenter, Mist(0.7));
    }

    void Stat(const ElementPtr& row, const QString& value, const QString& caption) const {
        // Must be read before the tile is added, or the first tile would count itself. Three tiles
        // get gaps of 0, 8 and 8 units.
        const double gap = row->Children().empty() ? 0 : 8 * u_;
        // A basis of 0 with equal growth makes the tiles equally wide, however long their numbers
        // are.
        const auto tile = row->Add(Style().Grow().Basis(0).MarginLeft(gap).PaddingY(10 * u_).Radius(14 * u_));
        tile->Restyle().Background(Dense.WithAlpha(0.74)).Border(Line, Hairline(u_));
        Words(tile, value, 22 * u_, true, Anchor::MiddleCenter, BrassHi)->Restyle().ShrinkText();
        Paragraph(tile, caption, 12.5, 0, Anchor::MiddleCenter, Mist(0.8));
    }

    // Prefers the address in the stored profile. If there is no profile, or its address is empty,
    // the one typed in this journey is shown.
    QString SignedInAs() const {
        const QString email = accounts_.Profile().value_or(AccountProfile()).email;
        const QString text = LF("Accesso come {0}", "Signed in as {0}", email.isEmpty() ? journey_.email : email);
        return IsPreview() ? text + " · " + L("anteprima sul telefono", "on-device preview") : text;
    }
};

} // namespace

AccountPagePtr WelcomeBackPage(AccountFlow& flow) {
    return std::make_shared<WelcomeBack>(flow);
}

} // namespace burraco
