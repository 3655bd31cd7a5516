#pragma once

#include "Session/TableMoment.h"

#include <functional>

namespace burraco {

class LocalPlayerProfile;

/// The round at the table, and what happens once in each: its record and its result page.
class TableRound {
public:
    /// The round under the welcome cover, played ahead to `turn`. It is never recorded.
    void DealDemonstration(std::string_view profile, int turn);
    void Deal(std::uint64_t seed, std::string_view profile);

    /// False until a deal has succeeded; nothing below may be asked before.
    bool Exists() const { return session_ != nullptr; }
    const LocalTableSession& Session() const { return *session_; }
    TableMoment Moment() const { return {session_, decisionVersion_}; }
    /// The person's view. The reference lasts, but its value changes with each move.
    const ObservationDto& Observation() const { return observation_; }
    bool HumanTurn() const { return session_->HumanTurn(); }
    bool ComputerTurn() const { return !session_->IsTerminal() && !session_->HumanTurn(); }

    /// The person's legal moves that pass `test`, in their order.
    std::vector<GameAction> Moves(const std::function<bool(const GameAction&)>& test) const;
    std::vector<GameAction> Moves(ActionKind kind) const;

    void CommitHuman(const GameAction& action);
    GameAction StepBot();

    /// Grows with every move and deal, so that an answer worked out for an earlier position can be told apart.
    int DecisionVersion() const { return decisionVersion_; }
    /// Makes such answers late although the position stays.
    void InvalidateDecision() { ++decisionVersion_; }

    /// Records an ended round, once. After a failure the next call tries again.
    void RecordResult(LocalPlayerProfile& profile);
    /// True once in each round, when it has ended.
    bool TakeResultDue();

private:
    void Begin(std::shared_ptr<LocalTableSession> session, bool demonstration);
    void PositionChanged();

    std::shared_ptr<LocalTableSession> session_;
    ObservationDto observation_;
    std::string localMatchId_;
    int decisionVersion_ = 0;
    bool recordDue_ = false;
    bool resultShown_ = false;
};

} // namespace burraco
