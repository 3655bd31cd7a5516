#pragma once

#include "Screens/Menus/MenuScreen.h"

namespace burraco {

class TableArt;

struct ScorePlayer {
    QString name;
    /// Of the cards held. With exactly one the note is drawn as an alert.
    int count = 0;
    QString note;
};

struct ScoreTeam {
    QString name;
    QString members;
    QString pointsWord;
    int points = 0;
    QStringList facts;
    std::vector<ScorePlayer> players;
    bool ours = false;
};

struct ScoreVerdict {
    QString headline;
    /// May be empty.
    QString margin;
    QString ending;
    bool won = false;
    ui::Action newRound;
};

struct ScoreSheet {
    QString title;
    QString subtitle;
    std::vector<ScoreTeam> teams;
    /// Only once the round has ended.
    std::optional<ScoreVerdict> verdict;
};

/// Lays out the score of the round, as the caller has worded it.
class ScoreScreen final : public MenuScreen {
public:
    ScoreScreen(const ui::ElementPtr& parent, double width, double height, TableArt& art, ScoreSheet sheet,
                ui::Action close);

private:
    void Build() override;
    void VerdictPanel(const ui::ElementPtr& column, const ScoreVerdict& verdict) const;
    void TeamSection(const ui::ElementPtr& column, const ScoreTeam& team, int firstBack) const;
    void PlayerRow(const ui::ElementPtr& group, const ScorePlayer& player, int back) const;

    TableArt& art_;
    ScoreSheet sheet_;
    ui::Action close_;
};

} // namespace burraco
