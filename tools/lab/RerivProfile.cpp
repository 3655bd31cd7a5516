/*
 * Connects the RERIV rules, replays, duplicate matches and feature encoder to the general
 * `Profile` interface. `RerivProfile` fills in the functions, and callers reach the rest of this
 * code through them. A dealt round wraps a recorder, which holds the state and exports the replay.
 * Played and verified rounds get their outcome from the same function, so the two can be compared
 * directly.
 */
#include "Contracts/Wire.h"
#include "GameAI/Features/FeatureEncoderV3.h"
#include "GameAI/Reriv/RerivDuplicate.h"
#include "GameAI/Reriv/RerivHeuristicAgent.h"
#include "GameAI/Reriv/RerivReplay.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivScoring.h"
#include "lab/PolicyAgent.h"
#include "lab/Profiles.h"

namespace burraco::lab {
namespace {

Outcome OutcomeOf(const RerivGameState& state, int moves) {
    return {moves, RerivScoring::Calculate(state), state.Fingerprint()};
}

class RerivRound final : public Round {
public:
    explicit RerivRound(std::uint64_t seed) : round_(RerivGameState::New(seed)) {}

    bool IsTerminal() const override { return State().IsTerminal(); }
    int ListMoves() override {
        listed_ = RerivEngine::LegalMoves(State());
        return static_cast<int>(listed_.size());
    }
    // `listed_` is not refreshed by a move, so an index is valid only for the position in which
    // `ListMoves` last ran. An index beyond the list throws.
    void PlayListed(int index) override { round_.ApplyLegal(listed_.at(index)); }
    void PlayHeuristic() override { round_.ApplyLegal(RerivHeuristicAgent().Choose(RerivChoices(State()))); }

    Outcome Standing() const override { return OutcomeOf(State(), round_.MoveCount()); }
    std::string DecisionFingerprint() const override { return Wire::Hash(RerivObservation::ProjectFaces(State())); }
    std::string ReplayJson() const override { return Wire::Json(round_.Export()); }

    const RerivGameState& State() const { return round_.State(); }

private:
    RerivRecorder round_;
    std::vector<RerivMove> listed_;
};

Outcome Verify(std::string_view json) {
    const auto replay = Wire::Read<RerivReplay>(json);
    // `Replay` yields the final state; the move count is the number of recorded actions.
    return OutcomeOf(replay.Replay(), static_cast<int>(replay.actions.size()));
}

RerivAgentFactory ParseAgent(std::string_view spec) {
    // The network agent is known only here, so its spec is caught before the general parser sees
    // the others.
    return spec == PolicyAgent::Spec ? PolicyAgent::Factory() : RerivAgentFactories::Parse(spec);
}

Matchup Seat(std::string_view teamA, std::string_view teamB) {
    // The specs are parsed here and not in `playPair`, so a bad one raises before any pair is
    // played. The closure holds copies of both teams and does not depend on the string views.
    const auto a = RerivDuplicateTeam::Parse(teamA, ParseAgent);
    const auto b = RerivDuplicateTeam::Parse(teamB, ParseAgent);
    return {a.Id(), b.Id(),
            [a, b](std::uint64_t seed) { return RerivDuplicateMatch::RunPair(seed, a, b, MoveBudget); }};
}

EncodedDecision Encode(const Round& round) {
    // The cast throws `std::bad_cast` for a round of another family, so `round` must come from
    // this profile's `deal`.
    return FeatureEncoderV3::Encode(RerivObservation::ProjectFaces(dynamic_cast<const RerivRound&>(round).State()));
}

} // namespace

Profile RerivProfile() {
    return {.id = RuleProfile::Reriv2026Id,
            .deal = [](std::uint64_t seed) { return std::make_unique<RerivRound>(seed); },
            .verify = Verify,
            .seat = Seat,
            .encode = Encode};
}

} // namespace burraco::lab
