/*
 * Builds the cover that opens the app: one column with the language chip, the brand block, the
 * tagline, a fanned hand of cards, two large buttons and a row of small links. Build adds them
 * from top to bottom, and the hand takes the height the others leave, rescaling itself whenever
 * that height changes. The link row depends on the account state, so it is filled at once and
 * again whenever the accounts report a change.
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

constexpr double WordmarkWidth = 340;
constexpr double HandHeight = 272;
/// Any larger, and the outer cards would leave the frame.
constexpr double LargestHand = 0.86;
// Fanned in this order, from the first angle to the last. CoverHand spaces the angles for exactly
// five cards, so another count would leave the fan off centre.
constexpr std::array HandCards{KingOfHearts, 50, 23, 39, 53};

/// The first screen of the app.
class Welcome final : public AccountPage {
public:
    using AccountPage::AccountPage;

    void Build() override {
        CoverBackdrop();
        const auto column = Column(0);
        LanguageChip(column);
        Brand::Block(column, 88, WordmarkWidth, u_);
        Tagline(column);
        CoverHand(column);
        PlayButton(column);
        GuideButton(column);

        const auto row = Row(column, Justify::Center);
        row->Restyle().NoShrink().MarginY(8 * u_);
        Links(row);
        // A stored session is restored only after the cover has appeared.
        row->Keep(accounts_.changed.Connect([this, row] { Links(row); }));
    }

    bool HasWayBack() const override { return false; }

private:
    void Back() override {}

    void LanguageChip(const ElementPtr& column) const {
        const auto row = Row(column, Justify::End);
        row->Restyle().Height(58 * u_).NoShrink().PaddingRight(16 * u_);
        const auto chip = row->Add<Button>([this] { OpenLanguageSheet(); });
        chip->SetTooltip(LanguageTitle);
        chip->Restyle().Row().AlignItems(Align::Center).Height(42 * u_).PaddingX(12 * u_).Radius(21 * u_);
        chip->Restyle().Background(Dense).Border(Line, Hairline(u_));
        Glyph(chip, "globe", 18 * u_, TableWidgets::Ivory);
        const auto name = Words(chip, TableLocale::DisplayName(TableLocale::Current()), 15 * u_, true);
        name->Restyle().NoWrap().MarginLeft(8 * u_).MarginRight(6 * u_);
        Glyph(chip, "down", 16 * u_, TableWidgets::Ivory);
    }

    void Tagline(const ElementPtr& column) const {
        const QString text = L("Con il Coach che spiega ogni mossa", "With a Coach who explains every move");
        const auto label = Paragraph(column, {}, 16, 10, Anchor::MiddleCenter, IvoryPale);
        label->Restyle().PaddingX(24 * u_);
        label->SetSpans(AccountTexts::Highlight(text, "Coach", {"Coach", true, BrassHi}));
    }

    void CoverHand(const ElementPtr& column) const {
        const double u = u_;
        const auto holder = column->Add(Style().Grow().MinHeight(150 * u).PassThrough());
        const auto stage =
            holder->Add(Style().At(0, 0, Page::DesignWidth * u, HandHeight * u).Origin(Percent(50), 0).PassThrough());
        const QRectF place((Page::DesignWidth - 140) / 2 * u, 6 * u, 140 * u, 140 * u * CardAspect);
        for (int index = 0; const int id : HandCards) {
            // Read before `index++` below moves on, so the first card alone gets the resting
            // shadow. The angles run -28, -14, 0, 14 and 28, even about the middle card.
            const CardShadowProfile shadow = index == 0 ? CardShadowProfile::Resting : CardShadowProfile::Stacked;
            const auto card =
                TableWidgets::Card(stage, art_.Card(id), place, {.angle = 14.0 * index++ - 28, .shadow = shadow});
            // Turning about a point well below the cards fans them as a hand would.
            card->Restyle().Origin(Percent(50), Percent(165));
        }
        holder->On(EventType::GeometryChanged, [=] {
            const double room = holder->Layout().height();
            // With `u` at 1, a room of 150 gives 142 / 272, about 0.52, while a room of 300 would
            // give 1.07 and is held at 0.86. The lower bound keeps the cards from vanishing while
            // the holder has no height.
            const double scale = std::clamp((room - 8 * u) / (HandHeight * u), 0.5, LargestHand);
            // The stage scales from its top edge, so `Top` alone places it: 60% of the spare
            // height goes above and the rest below. At a room of 300 that is (300 - 233.92) * 0.6,
            // about 39.6. Without spare height it stays at the top.
            stage->Restyle().Scale(scale).Top(std::max(0.0, (room - scale * HandHeight * u) * 0.6));
        });
    }

    void PlayButton(const ElementPtr& column) const {
        const auto done = [this] { Done(); };
        const auto play = Primary(column, L("Gioca", "Play"), done, u_, 64, true);
        play->Restyle().Radius(32 * u_).MarginX(24 * u_).NoShrink();
        play->Find<Label>()->Restyle().FontSize(24 * u_);
    }

    void GuideButton(const ElementPtr& column) const {
        const QString text = L("Istruzioni", "How to play");
        // Made without a text, since the glyph and the words are added by hand below.
        const auto guide = Secondary(column, {}, actions_.guide, u_, 52);
        guide->SetName("cover-guide");
        guide->SetTooltip(text);
        guide->Restyle().Row().Centered().MarginX(24 * u_).MarginTop(10 * u_).NoShrink();
        Glyph(guide, "book", 22 * u_, BrassHi);
        Words(guide, text, 18 * u_, true, Anchor::MiddleLeft, IvoryPale)->Restyle().MarginLeft(10 * u_);
    }

    void Links(const ElementPtr& row) const {
        // Emptied first, because this also runs on each account change and would otherwise add a
        // second set of links.
        row->Clear();
        // When nobody is signed in and accounts are not available, the row starts with the rules
        // link.
        if (accounts_.SignedIn()) {
            CoverLink(row, L("Il tuo account", "Your account"), Shows(WelcomeBackPage));
        } else if (accounts_.Available()) {
            CoverLink(row, L("Accedi", "Sign in"), Shows(AccessPage));
        }
        CoverLink(row, L("Regole", "Rules"), actions_.rules);
        CoverLink(row, L("Mazzi", "Decks"), actions_.decks);
    }

    void CoverLink(const ElementPtr& row, const QString& text, Action click) const {
        // The dot goes before each link but the first, so it comes out right however many links
        // the account state gives.
        if (!row->Children().empty()) {
            Words(row, "·", 16 * u_, true, Anchor::MiddleCenter, IvoryPale.WithAlpha(0.55))->Restyle().MarginX(4 * u_);
        }
        Link(row, text, std::move(click), u_, 15.5)->Restyle().TextColor(IvoryPale).PaddingX(12 * u_);
    }
};

} // namespace

AccountPagePtr WelcomePage(AccountFlow& flow) {
    return std::make_shared<Welcome>(flow);
}

} // namespace burraco
