/*
 * Keeps one session and a cached observation of it. Deals replace the session through `Begin`,
 * moves reach it through `CommitHuman` and `StepBot`, and each of these ends in `PositionChanged`,
 * which renews the cache and drops the decision made for the old position. Two flags see to it
 * that an ended round is recorded once and its result shown once.
 */
#include "App/TableRound.h"

#include "Accounts/LocalPlayerProfile.h"
#include "Platform/Crypto.h"

#include <algorithm>
#include <utility>

namespace burraco {

void TableRound::DealDemonstration(std::string_view profile, int turn) {
    constexpr std::uint64_t Seed = 42;
    Begin(std::make_shared<LocalTableSession>(Seed, true, profile, turn), true);
}

void TableRound::Deal(std::uint64_t seed, std::string_view profile) {
    Begin(std::make_shared<LocalTableSession>(seed, false, profile), false);
}

void TableRound::Begin(std::shared_ptr<LocalTableSession> session, bool demonstration) {
    session_ = std::move(session);
    localMatchId_ = Crypto::RandomId();
    recordDue_ = !demonstration;
    resultShown_ = false;
    PositionChanged();
}

std::vector<GameAction> TableRound::Moves(const std::function<bool(const GameAction&)>& test) const {
    std::vector<GameAction> moves;
    std::ranges::copy_if(session_->HumanActions(), std::back_inserter(moves), test);
    return moves;
}

std::vector<GameAction> TableRound::Moves(ActionKind kind) const {
    return Moves([kind](const GameAction& action) { return action.Kind() == kind; });
}

void TableRound::CommitHuman(const GameAction& action) {
    session_->CommitHuman(action);
    PositionChanged();
}

GameAction TableRound::StepBot() {
    GameAction action = session_->StepBot();
    PositionChanged();
    return action;
}

void TableRound::PositionChanged() {
    observation_ = session_->Observation();
    InvalidateDecision();
}

void TableRound::RecordResult(LocalPlayerProfile& profile) {
    if (!recordDue_ || !session_->IsTerminal()) return;
    const auto& o = observation_;
    // Stays due when the profile returns false, so a later call tries again under the same match
    // id. A demonstration is never due.
    recordDue_ = !profile.RecordCompleted(localMatchId_, o.scores.at(0), o.scores.at(1), false, o.ruleProfile);
}

bool TableRound::TakeResultDue() {
    // The flag is touched only when the round is terminal: calls before the end use nothing up,
    // the first one after it returns true, and later ones return false.
    return session_->IsTerminal() && !std::exchange(resultShown_, true);
}

} // namespace burraco
