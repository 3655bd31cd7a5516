/*
 * Offers the languages and one card for each rule profile, and hands what is picked to actions_.
 * Build changes with initial_: before the first game the back label differs, and both the warning
 * about a new game and the button back to the table are left out. RuleCard makes the whole card a
 * button and fills it with sample cards, a mark if it is the current profile, and the facts cut
 * from its description.
 */
#include "Screens/Menus/RulesScreen.h"

#include "CardArt/TableArt.h"
#include "GameCore/Brazil/BrazilProfile.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

/// Three cards that make a meld typical of the profile.
std::array<int, 3> Sample(std::string_view profile) {
    // The ids either follow one another, as 29, 30, 31 do, or lie 13 apart, as in 11, 24, 37. A
    // profile that is not named here gets the last set.
    if (profile == BrazilProfile::AbertoId) return {29, 30, 31};
    if (profile == BrazilProfile::FechadoId) return {11, 24, 37};
    if (profile == BrazilProfile::StblId) return {46, 47, 48};
    return {6, 19, 32};
}

} // namespace

RulesScreen::RulesScreen(const ElementPtr& parent, double width, double height, TableArt& art, bool initial,
                         std::optional<std::string> current, RulesActions actions)
    : MenuScreen(parent, width, height),
      art_(art),
      initial_(initial),
      current_(std::move(current)),
      actions_(std::move(actions)) {
    Build();
}

void RulesScreen::Build() {
    const auto column =
        Frame(initial_ ? L("Indietro", "Back") : TableLabel(), actions_.close, L("Scegli le regole", "Choose rules"),
              L("Le regole sono indipendenti dalla lingua.", "Rules are independent of language."));
    LanguageGrid(column, actions_.language);
    SectionTitle(column, L("Regole sperimentali", "Experimental rules"), u_);
    if (!initial_) {
        const QString warning = L("Cambiare regole avvia una nuova partita.", "Changing rules starts a new game.");
        Note(column, warning, u_)->Restyle().MarginTop(0).MarginBottom(12 * u_);
    }
    for (const TableRuleChoice& choice : TableRuleChoices::All()) RuleCard(column, choice);
    if (!initial_) BackToTableButton(column, actions_.close, 12);
}

void RulesScreen::RuleCard(const ElementPtr& column, const TableRuleChoice& choice) const {
    // An empty current_ equals no id, so no card is marked then.
    const bool chosen = current_ == choice.id;
    // Keeps its own string of the id, so the click does not rely on choice. It calls the action
    // for the marked profile too.
    const auto pick = [this, id = std::string(choice.id)] { actions_.choose(id); };
    const auto card = TileButton(column, choice.Name(), pick, chosen, u_);
    card->Restyle().Row().AlignItems(Align::Center).MarginBottom(12 * u_).Padding(14 * u_).PaddingLeft(12 * u_);

    std::vector<TexturePtr> sample;
    for (const int id : Sample(choice.id)) sample.push_back(art_.Card(id));
    CardFan(card, sample, 34, 17, 11, u_);

    const auto texts = TextColumn(card, 12 * u_);
    if (chosen) {
        const QString mark = initial_ ? L("Ultima scelta", "Last choice") : L("In corso", "In play");
        Pill(texts, mark, u_, Brass, Ink)->Restyle().AlignSelf(Align::Start).MarginBottom(6 * u_);
    }
    Text(texts, choice.Name(), 19, true, chosen ? BrassHi : TableWidgets::Ivory)->Restyle().ShrinkText();
    Facts(texts, choice);
    PlayHint(texts);
}

void RulesScreen::Facts(const ElementPtr& texts, const TableRuleChoice& choice) const {
    const auto chips = Row(texts);
    chips->Restyle().FlexWrap().AlignItems(Align::Start).MarginTop(8 * u_);
    // A copy, since the trailing full stops are cut off in place. A description "A · B." becomes
    // the two chips "A" and "B", without a dot on the last one.
    QString description = choice.Description();
    while (description.endsWith(u'.')) description.chop(1);
    for (const QString& fact : description.split(" · ", Qt::SkipEmptyParts)) Chip(chips, fact.trimmed(), u_);
}

// Looks like a button but has no action of its own; the pick belongs to the card around it.
void RulesScreen::PlayHint(const ElementPtr& texts) const {
    const auto hint = Row(texts);
    // The radius is half the height, which makes the ends round, and Clip keeps the gradient
    // inside that shape. The gradient is added before the glyph and the text so that they are
    // drawn over it.
    hint->Restyle().AlignSelf(Align::Start).MarginTop(10 * u_).Height(40 * u_).Radius(20 * u_).Clip();
    hint->Restyle().PaddingLeft(14 * u_).PaddingRight(18 * u_);
    Scrim(hint, {{0, {0.973, 0.902, 0.69}}, {0.52, Brass}, {1, {0.706, 0.553, 0.247}}});
    Glyph(hint, "play", 18 * u_, Ink)->Restyle().MarginRight(6 * u_);
    Text(hint, L("Gioca", "Play"), 16, true, Ink)->Restyle().NoWrap();
}

} // namespace burraco
