/*
 * Adapts the Brazilian engine to the lab's Round and Profile interfaces. A round keeps its seed,
 * current state and the moves played so far, which together make its replay. A move is chosen by
 * its index in the list from the latest ListMoves, so that call must come before PlayListed.
 * Verify runs a recorded replay again and reports the outcome in the same form as a live round.
 */
#include "Contracts/Wire.h"
#include "GameAI/Brazil/BrazilAgents.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilObservation.h"
#include "GameCore/Brazil/BrazilReplay.h"
#include "GameCore/Brazil/BrazilScoring.h"
#include "lab/Profiles.h"

namespace burraco::lab {
namespace {

Outcome OutcomeOf(const BrazilGameState& state, std::size_t moves) {
    return {static_cast<int>(moves), BrazilScoring::Calculate(state), state.Fingerprint()};
}

class BrazilianRound final : public Round {
public:
    BrazilianRound(std::uint64_t seed, std::string_view id) : seed_(seed), state_(BrazilGameState::New(seed, id)) {}

    bool IsTerminal() const override { return state_.IsTerminal(); }
    int ListMoves() override {
        listed_ = BrazilEngine::LegalActions(state_);
        return static_cast<int>(listed_.size());
    }
    // at() throws for a bad index before anything changes. The list is not refreshed afterwards,
    // so it describes the old position until ListMoves runs again.
    void PlayListed(int index) override {
        state_ = BrazilEngine::ApplyLegal(state_, listed_.at(index));
        played_.push_back(listed_[index]);
    }
    // Lists afresh because the agent answers with an index into exactly this list.
    void PlayHeuristic() override {
        ListMoves();
        PlayListed(BrazilHeuristicAgent::ChooseMove(state_, listed_));
    }

    Outcome Standing() const override { return OutcomeOf(state_, played_.size()); }
    std::string DecisionFingerprint() const override {
        return BrazilObservation::Decision(state_, PublicHistory::Included).decisionKey;
    }
    std::string ReplayJson() const override { return Wire::Json(BrazilReplay::Record(seed_, played_, state_)); }

private:
    std::uint64_t seed_;
    BrazilGameState state_;
    std::vector<BrazilAction> listed_;
    std::vector<BrazilAction> played_;
};

Outcome Verify(std::string_view json, const std::string& id) {
    const auto replay = Wire::Read<BrazilReplayDto>(json);
    // Checked before the replay is run, so a document of another profile is not played under the
    // wrong rules.
    if (replay.rules.profile != id) throw ArgumentError("The replay is of another rule profile.");
    return OutcomeOf(BrazilReplay::Run(replay), replay.actions.size());
}

} // namespace

Profile BrazilianProfile(const std::string& id) {
    // The id is captured by value because the functions outlive this call and its parameter.
    return {.id = id,
            .deal = [id](std::uint64_t seed) { return std::make_unique<BrazilianRound>(seed, id); },
            .verify = [id](std::string_view json) { return Verify(json, id); }};
}

} // namespace burraco::lab
