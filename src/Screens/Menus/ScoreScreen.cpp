/*
 * Lays out a finished score sheet without working out any score itself. Build shows the verdict
 * first if there is one, then a section for each team with its points, facts and players. The
 * verdict also decides the end of the page: with it the main button starts a new round and the way
 * back is the lesser one, without it the main button goes back to the table.
 */
#include "Screens/Menus/ScoreScreen.h"

#include "CardArt/TableArt.h"

namespace burraco {

using namespace ui;
using namespace FormWidgets;
using namespace PageParts;

ScoreScreen::ScoreScreen(const ElementPtr& parent, double width, double height, TableArt& art, ScoreSheet sheet,
                         Action close)
    : MenuScreen(parent, width, height), art_(art), sheet_(std::move(sheet)), close_(std::move(close)) {
    Build();
}

void ScoreScreen::Build() {
    const auto column = Frame(TableLabel(), close_, sheet_.title, sheet_.subtitle);
    if (sheet_.verdict) VerdictPanel(column, *sheet_.verdict);
    // Each team starts two card backs after the one before: the first team's players get 0 and 1,
    // the second team's 2 and 3. The backs stay distinct as long as a team has at most two
    // players.
    for (int index = 0; const ScoreTeam& team : sheet_.teams) TeamSection(column, team, 2 * index++);

    if (sheet_.verdict) {
        PlayButton(column, L("Nuova mano", "New round"), sheet_.verdict->newRound);
        BackToTableButton(column, close_, 12);
    } else {
        Primary(column, BackToTableLabel(), close_, u_, 58)->Restyle().MarginTop(24 * u_);
    }
}

void ScoreScreen::VerdictPanel(const ElementPtr& column, const ScoreVerdict& verdict) const {
    const auto panel = Group(column, u_, verdict.won);
    panel->Restyle().Row().AlignItems(Align::Center).MarginTop(18 * u_).Padding(16 * u_);
    IconDisc(panel, verdict.won ? "trophy" : "cards", 62, u_, verdict.won);

    const auto texts = TextColumn(panel, 14 * u_);
    Text(texts, verdict.headline, 28, true, verdict.won ? BrassHi : IvoryPale)->Restyle().ShrinkText();
    if (!verdict.margin.isEmpty()) Text(texts, verdict.margin, 16, true)->Restyle().MarginTop(2 * u_);
    SoftText(texts, verdict.ending, 14.5, 2);
}

void ScoreScreen::TeamSection(const ElementPtr& column, const ScoreTeam& team, int firstBack) const {
    SectionTitle(column, team.name + " · " + team.members, u_);
    const auto group = Group(column, u_, team.ours);
    group->Restyle().PaddingX(16 * u_).PaddingTop(10 * u_).PaddingBottom(4 * u_);

    const auto points = Row(group);
    points->Restyle().AlignItems(Align::End).MarginBottom(8 * u_);
    const auto number = Text(points, QString::number(team.points), 44, true, team.ours ? BrassHi : IvoryPale);
    number->Restyle().NoWrap().MarginRight(8 * u_);
    // The number and this word are aligned at the bottom of the row; the margin lifts the smaller
    // text off that edge.
    SoftText(points, team.pointsWord, 16)->Restyle().MarginBottom(9 * u_);

    const auto facts = Row(group);
    facts->Restyle().FlexWrap().MarginBottom(4 * u_);
    // The row is still empty only when the first chip is made, so the flag is true just for the
    // first fact of our own team.
    for (const QString& fact : team.facts) Chip(facts, fact, u_, team.ours && facts->Children().empty());
    for (int back = firstBack; const ScorePlayer& player : team.players) PlayerRow(group, player, back++);
}

void ScoreScreen::PlayerRow(const ElementPtr& group, const ScorePlayer& player, int back) const {
    constexpr Color Alert{1, 0.66, 0.6};
    const auto row = Row(group);
    row->Restyle().PaddingY(10 * u_).BorderTop(Line, Hairline(u_));
    row->Add<Picture>(art_.Back(back), ScaleMode::Fit,
                      Style().Size(22 * u_, 31 * u_).MarginRight(12 * u_).NoShrink().PassThrough());
    // Takes the spare width, which pushes the note to the far end of the row.
    Text(row, player.name, 17, true, IvoryPale)->Restyle().Grow();
    Text(row, player.note, 16, false, player.count == 1 ? Alert : Soft)->Restyle().NoWrap();
}

} // namespace burraco
