/*
 * Adapts the classic engine to the lab's Round and Profile interfaces, and adds the seating of two
 * teams for matches. The recorder holds both the state and the move history, so a round's standing
 * and its replay come from one source. As the moves are picked from `listed_`, ListMoves must run
 * after a move before the next PlayListed.
 */
#include "Contracts/Wire.h"
#include "GameAI/Classic/AgentFactories.h"
#include "GameAI/Classic/ClassicDuplicate.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/Replay.h"
#include "lab/Profiles.h"

namespace burraco::lab {
namespace {

Outcome OutcomeOf(const GameState& state, int moves) {
    const std::vector<int> scores = state.Observe(0).scores;
    return {moves, {scores[0], scores[1]}, state.Fingerprint()};
}

class ClassicRound final : public Round {
public:
    explicit ClassicRound(std::uint64_t seed) : round_(GameState::New(seed)) {}

    bool IsTerminal() const override { return State().IsTerminal(); }
    int ListMoves() override {
        listed_ = GameEngine::LegalActions(State());
        return static_cast<int>(listed_.size());
    }
    void PlayListed(int index) override { round_.Apply(listed_.at(index)); }
    // The agent gets the current player's observation, not the full state, and returns the action
    // itself instead of an index.
    void PlayHeuristic() override {
        ListMoves();
        round_.Apply(HeuristicAgent().Choose(State().Observe(State().CurrentPlayer()), listed_));
    }

    Outcome Standing() const override { return OutcomeOf(State(), round_.MoveCount()); }
    std::string ReplayJson() const override { return Wire::Json(round_.Export()); }

private:
    const GameState& State() const { return round_.State(); }

    ReplayRecorder round_;
    std::vector<GameAction> listed_;
};

Outcome Verify(std::string_view json) {
    const auto replay = Wire::Read<ReplayDto>(json);
    return OutcomeOf(Replay::Play(replay), static_cast<int>(replay.actions.size()));
}

// Both specs are parsed at once, so a bad one is reported before a deal is played. The returned
// function keeps its own copies of the teams and plays one pair of games for the seed it is given.
Matchup Seat(std::string_view teamA, std::string_view teamB) {
    const auto a = DuplicateTeam::Parse(teamA, AgentFactories::Parse);
    const auto b = DuplicateTeam::Parse(teamB, AgentFactories::Parse);
    return {a.Id(), b.Id(), [a, b](std::uint64_t seed) { return DuplicateMatch::RunPair(seed, a, b, MoveBudget); }};
}

} // namespace

Profile ClassicProfile() {
    return {.id = RuleProfile::ExperimentalId,
            .deal = [](std::uint64_t seed) { return std::make_unique<ClassicRound>(seed); },
            .verify = Verify,
            .seat = Seat};
}

} // namespace burraco::lab
