#pragma once

#include "App/Legacy/TableInputRouter.h"
#include "GameAI/Classic/Agents.h"
#include "GameCore/Classic/Replay.h"
#include "Platform/Routine.h"
#include "Ui/Ui.h"

namespace burraco {

/// The prototype that came before the table controller: one recorded round of the classic rules against three
/// heuristic seats, played from a plain Italian panel. No screen of the app uses it.
class TablePresenter {
public:
    static constexpr std::uint64_t Seed = 42;

    /// The panel covers `parent`. `input` and `hand` must outlive the presenter.
    TablePresenter(const ui::ElementPtr& parent, TableInputRouter& input, HandLayout& hand);
    ~TablePresenter();
    TablePresenter(const TablePresenter&) = delete;
    TablePresenter& operator=(const TablePresenter&) = delete;

    const GameState& State() const { return replay_.State(); }
    /// The round so far as canonical JSON.
    std::string ExportReplay() const;

private:
    bool PersonToPlay() const;
    void OnIntent(const TableIntent& intent);
    void CommitFirst(ActionKind kind);
    void Commit(const GameAction& action);
    Routine PlayOpponents();

    void Refresh();
    QString Status(const ObservationDto& view) const;
    void AddSummary(const ObservationDto& view);
    void AddHandList(const ui::ElementPtr& panel, const ObservationDto& view);
    void AddActionList(const ui::ElementPtr& panel, const ObservationDto& view);
    ui::ButtonPtr AddButton(const ui::ElementPtr& parent, const QString& text, ui::Action action) const;
    ui::Action Raise(TableIntentKind kind, int cardId = -1) const;

    TableInputRouter& input_;
    HandLayout& handLayout_;
    ui::ElementPtr root_;
    ReplayRecorder replay_{GameState::New(Seed)};
    HeuristicAgent opponent_;
    std::set<int> selected_;
    std::vector<GameAction> legal_;
    ReadabilityMode mode_ = ReadabilityMode::Standard;
    ui::ScrollViewPtr handList_, actionList_;
    Subscription intents_;
    RoutineRunner opponents_;
};

} // namespace burraco
