/*
 * Builds the settings page from values_ and passes what the player picks to actions_. Build puts
 * the guide first, then the account if accounts are available, the deck, the language, the card
 * sizes and the options. Most rows just run an action that the owner supplied. The two switches
 * also store their new state in values_, while the card size is only reported and values_ keeps
 * the old one.
 */
#include "Screens/Menus/SettingsScreen.h"

#include "Accounts/AccountRuntime.h"
#include "CardArt/TableArt.h"
#include "Platform/Characters.h"
#include "Widgets/PressFeedback.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

// Neighbouring ids, shown together as the sample hand in each size tile.
constexpr int SevenOfHearts = 32;
constexpr int EightOfHearts = 33;
constexpr int NineOfHearts = 34;

} // namespace

SettingsScreen::SettingsScreen(const ElementPtr& parent, double width, double height, TableArt& art,
                               const DeckCatalog& decks, const AccountRuntime& accounts, SettingsValues values,
                               SettingsActions actions)
    : MenuScreen(parent, width, height),
      art_(art),
      decks_(decks),
      accounts_(accounts),
      values_(std::move(values)),
      actions_(std::move(actions)) {
    Build();
}

void SettingsScreen::Build() {
    const auto column = Frame(TableLabel(), actions_.close, L("Il tuo tavolo", "Your table"));
    const auto guide = Group(column, u_, true);
    guide->Restyle().MarginTop(16 * u_);
    MenuRow(guide, "book", L("Istruzioni", "How to play"),
            L("Guida completa, un passo alla volta", "Complete guide, one step at a time"), actions_.guide, u_,
            {.last = true});
    // The whole group is left out where accounts are unavailable, so the deck then follows the
    // guide.
    if (accounts_.Available()) Account(column);
    Deck(column);
    LanguageGrid(column, actions_.language);
    Sizes(column);
    Options(column);
    PlayButton(column, BackToTableLabel(), actions_.close);
}

void SettingsScreen::Account(const ElementPtr& column) const {
    const auto group = Group(column, u_);
    group->Restyle().MarginTop(18 * u_);
    const auto profile = accounts_.Profile();
    // Nobody is signed in: the row invites to do so and runs the same action as the row of a
    // signed-in account.
    if (!profile) {
        MenuRow(group, "person", L("Accedi o crea un account", "Sign in or create an account"), {}, actions_.account,
                u_, {.last = true});
        return;
    }
    const QString preview = accounts_.IsPreview() ? " · " + L("anteprima sul telefono", "on-device preview") : "";
    // A blank display name gives way to the email, which then stands on both lines of the row.
    MenuRow(group, "profile", IsBlank(profile->displayName) ? profile->email : profile->displayName,
            profile->email + preview, actions_.account, u_, {.last = true});
}

void SettingsScreen::Deck(const ElementPtr& column) const {
    SectionTitle(column, L("Mazzo in uso", "Deck in use"), u_);
    const auto row = Group(column, u_)
                         ->Add<Button>(actions_.decks, QString(),
                                       Style().Row().AlignItems(Align::Center).PaddingX(14 * u_).PaddingY(12 * u_));
    row->SetTooltip(L("Cambia mazzo", "Change deck"));
    OnPress(row, [row](bool pressed) { row->Restyle().Background(TableWidgets::Gold.WithAlpha(pressed ? 0.14 : 0)); });
    CardFan(row, {art_.Card(CardArtwork::BackId), art_.Card(KingOfHearts)}, 44, 30, 6, u_);

    const auto texts = TextColumn(row, 12 * u_);
    // The deck in use may be missing from the catalog. Its id is then shown in place of a name,
    // and the line with the theme is left out.
    const auto deck = decks_.Find(art_.Deck());
    Text(texts, deck ? deck->Name(TableLocale::Current()) : QString::fromStdString(art_.Deck()), 18, true);
    if (deck) SoftText(texts, deck->Theme(TableLocale::Current()), 13.5, 2);
    Text(texts, L("Cambia mazzo ›", "Change deck ›"), 14.5, true, BrassHi)->Restyle().MarginTop(6 * u_);
}

void SettingsScreen::Sizes(const ElementPtr& column) const {
    SectionTitle(column, L("Carte in mano", "Cards in hand"), u_);
    const auto row = Row(column, Justify::SpaceBetween);
    // The last number is the card width of the preview alone, in units. What a click reports is
    // the mode.
    SizeTile(row, ReadabilityMode::Standard, "Standard", L("Standard", "Standard"), 24);
    SizeTile(row, ReadabilityMode::Comfort, "Comfort", "Comfort", 30);
    SizeTile(row, ReadabilityMode::XL, "XL", "XL", 36);
}

void SettingsScreen::SizeTile(const ElementPtr& row, ReadabilityMode mode, const QString& name, const QString& label,
                              double cardWidth) const {
    const bool current = mode == values_.size;
    const auto pick = [this, mode] {
        // Compares when the tile is clicked, so picking the size already in use does nothing.
        if (mode != values_.size) actions_.cardSize(mode);
    };
    const auto tile = row->Add<Button>(pick, QString(), TileStyle(current, u_));
    // The setting's own name, which the guide also uses, whatever the language.
    tile->SetTooltip(name);
    // Three tiles of 31.5 percent take 94.5 percent of the row, which leaves two gaps of 2.75
    // percent.
    tile->Restyle().Size(Percent(31.5), 128 * u_).Radius(16 * u_).PaddingBottom(10 * u_);
    tile->Restyle().AlignItems(Align::Center).JustifyContent(Justify::End);
    if (current) tile->Restyle().Background(Brass.WithAlpha(0.2));

    const std::vector cards{art_.Card(SevenOfHearts), art_.Card(EightOfHearts), art_.Card(NineOfHearts)};
    // The fourth argument grows with the card width, 10.08 units for 24 and 15.12 for 36, so the
    // fans keep their proportions and differ only in scale.
    CardFan(tile, cards, cardWidth, 0.42 * cardWidth, 10, u_)->Restyle().MarginBottom(6 * u_);
    Text(tile, label, 15, true, current ? BrassHi : TableWidgets::Ivory, Anchor::MiddleCenter);
}

// Not const like the other sections, because its switches write to values_ through this.
void SettingsScreen::Options(const ElementPtr& column) {
    SectionTitle(column, L("Gioco", "Game"), u_);
    const auto group = Group(column, u_);
    // The assignment inside the call stores the new state first and then passes that same value
    // on, so a rebuild during or after the action already shows it. Where motion is unavailable
    // the hint changes and the last argument is false.
    ToggleRow(
        group, "motion", L("Movimenti ridotti", "Reduced motion"),
        values_.motionUnavailable ? L("Posa fissa su questo dispositivo", "Fixed pose on this device")
                                  : L("Animazioni più calme al tavolo", "Calmer animations at the table"),
        values_.reducedMotion, [this](bool on) { actions_.reducedMotion(values_.reducedMotion = on); }, u_, false,
        !values_.motionUnavailable);
    ToggleRow(
        group, "bulb", L("Offri aiuto quando mi fermo", "Offer help when I pause"),
        L("Il Coach si propone se resti fermo a lungo", "Your coach steps in if you pause for a while"),
        values_.idleHelp, [this](bool on) { actions_.idleHelp(values_.idleHelp = on); }, u_);
    // This row and the next only run their actions; the name of the rules comes ready in values_,
    // so it changes only when values_ does.
    MenuRow(group, "book", L("Regole", "Rules"),
            values_.rulesName + " · " + L("cambiarle avvia una nuova partita", "changing them starts a new game"),
            actions_.rules, u_);
    MenuRow(group, "trophy", L("Profilo e risultati", "Profile and results"),
            L("Nome al tavolo e partite giocate", "Name at the table and rounds played"), actions_.profile, u_,
            {.last = true});
}

} // namespace burraco
