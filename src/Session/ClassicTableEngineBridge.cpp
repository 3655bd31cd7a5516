/*
 * Runs the classic engine behind the table's common interface. The recorder owns the state, so
 * playing a move also records it for the replay, and the offers are worked out again after each
 * move.
 */
#include "Session/ClassicTableEngineBridge.h"

#include "Contracts/Wire.h"
#include "GameAI/Classic/Agents.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Classic/Scoring.h"

namespace burraco {

// `State()` reads `recorder_`, which must therefore stay declared before `offers_`.
ClassicTableEngineBridge::ClassicTableEngineBridge(std::uint64_t seed)
    : recorder_(GameState::New(seed)), offers_(GameEngine::LegalActions(State())) {}

int ClassicTableEngineBridge::MeldBonus(int index) const {
    return MeldRules::Bonus(State().Data().melds.at(index));
}

int ClassicTableEngineBridge::MeldPoints(int index) const {
    return Scoring::MeldPoints(State().Data().melds.at(index));
}

TablePotView ClassicTableEngineBridge::GetPot(int index) const {
    // Here a pot's index is also its team, and it is given even while the pot is still available.
    return {State().Data().pozzettoTaken.at(index) ? TablePotStatus::Taken : TablePotStatus::Available, index};
}

GameAction ClassicTableEngineBridge::Suggest() const {
    return HeuristicAgent().Choose(Observe(CurrentPlayer()), offers_);
}

void ClassicTableEngineBridge::Apply(const GameAction& offer) {
    // The recorder goes first: if it raises an error, `offers_` is left as it was.
    recorder_.Apply(offer);
    offers_ = GameEngine::LegalActions(State());
}

std::string ClassicTableEngineBridge::ExportReplay() const {
    return Wire::Json(recorder_.Export());
}

} // namespace burraco
