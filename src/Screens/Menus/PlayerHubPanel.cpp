/*
 * Shows the local player's names, totals and latest rounds, and lets the player change the
 * nickname. Build fills one card with the identity and the name editor, then adds the statistics
 * and the recent rounds to the column below it. The figures are read from profile_ while the page
 * is built. Saving a name writes straight to profile_ and reports the outcome at the input field.
 */
#include "Screens/Menus/PlayerHubPanel.h"

#include "Accounts/AccountRuntime.h"
#include "Accounts/LocalPlayerProfile.h"
#include "Locale/TableRuleChoices.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

namespace {

// The upper limit for the list of rounds; a shorter history shows fewer rows.
constexpr std::size_t RecentCount = 5;

// Judged from our side by the two scores alone: 300 to 250 is won, 250 to 300 is lost, and equal
// scores are a tie.
QString OutcomeOf(const LocalMatchResult& round) {
    if (round.ourScore > round.theirScore) return TableLocale::T("Vinta", "Won");
    if (round.ourScore < round.theirScore) return TableLocale::T("Persa", "Lost");
    // The other languages translate "Draw" as the move, not as the result.
    return TableLocale::T("Pari", TableLocale::IsEnglish() ? "Draw" : "A tie");
}

} // namespace

PlayerHubPanel::PlayerHubPanel(const ElementPtr& parent, double width, double height, LocalPlayerProfile& profile,
                               const AccountRuntime& accounts, Action close)
    : MenuScreen(parent, width, height), profile_(profile), accounts_(accounts), close_(std::move(close)) {
    // The page keeps references to the profile and the accounts, so both must outlive it: the save
    // action and a later rebuild still use them.
    Build();
}

void PlayerHubPanel::Build() {
    const auto column = Frame(TableLabel(), close_, L("Il tuo profilo", "Your profile"));
    const auto card = Group(column, u_);
    card->Restyle().MarginTop(18 * u_).Padding(14 * u_);
    Identity(card);
    NameEditor(card);
    Statistics(column);
    RecentRounds(column);
    // The note about accounts appears only while they are unavailable; the rest of the page does
    // not depend on them.
    if (!accounts_.Available()) {
        SoftText(column,
                 L("Account e sincronizzazione tra dispositivi saranno disponibili al lancio.",
                   "Accounts and cross-device sync will be available at launch."),
                 13.5, 14);
    }
    PlayButton(column, BackToTableLabel(), close_);
}

void PlayerHubPanel::Identity(const ElementPtr& card) const {
    const auto row = Row(card);
    Avatar(row, 56, u_, InitialOf(profile_.Nickname()));
    const auto texts = TextColumn(row, 12 * u_);
    Text(texts, profile_.DisplayName(), 22, true);
    // Holds nothing when no one is signed in, and the line then says that the player is a guest on
    // this device.
    const auto account = accounts_.Profile();
    SoftText(texts,
             account ? account->email : L("Ospite · salvato su questo dispositivo", "Guest · saved on this device"),
             13.5, 2);
}

void PlayerHubPanel::NameEditor(const ElementPtr& card) const {
    const Field name = TextInput(card, L("Nome al tavolo", "Name at the table"), profile_.Nickname(), u_,
                                 {.maxLength = LocalPlayerProfile::MaxNicknameLength});
    // Shared by the field's submit and the button below, so both ways of saving give the same
    // message. It holds its own copy of name, because the local variable ends with this method.
    // The input is read when the action runs, not when it is made.
    const auto save = [this, name] {
        const bool saved = profile_.SetNickname(name.input->Value());
        // The second argument is true when saving failed, so the field can tell an error from a
        // confirmation.
        name.Say(saved ? L("Nome salvato.", "Name saved.")
                       : L("Non riesco a salvare. Riprova.", "Couldn't save. Please try again."),
                 !saved);
    };
    name.input->OnSubmit(save);
    Secondary(card, L("Salva nome", "Save name"), save, u_, 52, false, 17)->Restyle().MarginTop(10 * u_);
}

void PlayerHubPanel::Statistics(const ElementPtr& column) const {
    SectionTitle(column, L("Le tue smazzate contro i bot", "Your rounds against bots"), u_);
    const auto tiles = Row(column, Justify::SpaceBetween);
    tiles->Restyle().AlignItems(Align::Stretch);
    Stat(tiles, profile_.Games(), L("concluse", "completed"));
    Stat(tiles, profile_.Wins(), L("vinte", "won"));
    Stat(tiles, profile_.Losses(), L("perse", "lost"));
    Stat(tiles, profile_.Draws(), L("pari", "drawn"));

    const auto total = Group(column, u_, true);
    total->Restyle().Row().AlignItems(Align::Center).MarginTop(10 * u_).PaddingX(16 * u_).PaddingY(12 * u_);
    IconDisc(total, "trophy", 40, u_);
    const QString points = LF("Punti totali: {0}", "Total points: {0}", Thousands(profile_.Points()));
    Text(total, points, 20, true, BrassHi)->Restyle().MarginLeft(12 * u_);
    SoftText(column,
             L("Le partite dimostrative non contano. Questi risultati locali non sono una classifica online.",
               "Demonstration rounds do not count. These local results are not an online ranking."),
             13.5, 10);
}

void PlayerHubPanel::Stat(const ElementPtr& row, int value, const QString& caption) const {
    // Four tiles of 23.5 percent take 94 percent of the row; SpaceBetween spreads the other 6 over
    // three gaps of 2 percent each.
    const auto tile =
        row->Add(TileStyle(false, u_).Width(Percent(23.5)).Radius(14 * u_).PaddingY(10 * u_).PassThrough());
    Text(tile, Thousands(value), 22, true, BrassHi, Anchor::MiddleCenter)->Restyle().ShrinkText();
    Text(tile, caption, 12.5, false, Soft, Anchor::MiddleCenter);
}

void PlayerHubPanel::RecentRounds(const ElementPtr& column) const {
    SectionTitle(column, L("Partite recenti", "Recent rounds"), u_);
    const auto& rounds = profile_.Matches();
    // Without this return an empty group would stand under the title. The title itself stays,
    // followed by the hint.
    if (rounds.empty()) {
        SoftText(column,
                 L("La tua prima smazzata completa comparirà qui.", "Your first completed round will appear here."),
                 15);
        return;
    }
    const auto group = Group(column, u_);
    const std::size_t shown = std::min(rounds.size(), RecentCount);
    // Walks back from the end of the list, so the last entry comes first. With 7 rounds, shown is
    // 5 and the indexes run from 6 down to 2. Starting age at 1 avoids reading one past the end,
    // and shown never exceeds the size, so the subtraction cannot wrap below zero.
    for (std::size_t age = 1; age <= shown; ++age) RoundRow(group, rounds[rounds.size() - age], age == shown);
}

void PlayerHubPanel::RoundRow(const ElementPtr& group, const LocalMatchResult& round, bool last) const {
    // Only a win gets the bright pill; a loss and a tie share the muted colours and differ by
    // their word.
    const bool won = round.ourScore > round.theirScore;
    // Created without a parent, because MenuRow receives it as the trailing element of the row.
    const auto outcome = std::make_shared<Element>(Style().NoShrink().PassThrough());
    Pill(outcome, OutcomeOf(round), u_, won ? Ok : Mist(0.16), won ? OkInk : TableWidgets::Ivory);
    const auto row =
        MenuRow(group, "cards", LF("Noi {0} · Bot {1}", "Us {0} · Bots {1}", round.ourScore, round.theirScore),
                TableRuleChoices::For(round.ruleProfile).Name(), {}, u_, {.last = last, .trailing = outcome});
    // The row only displays a result: it has an empty action, lets pointer input through and
    // cannot take the focus.
    row->Restyle().PassThrough();
    row->SetFocusable(false);
}

} // namespace burraco
