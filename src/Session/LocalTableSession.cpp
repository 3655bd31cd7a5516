/*
 * Picks one engine bridge by rule profile and puts the question of whose turn it is in front of
 * it. The person's moves come in through `CommitHuman` and the computer's through `StepBot`, and
 * both end in the bridge's `Apply`. What only one rule family offers is reached by casting the
 * bridge, which gives null under other rules.
 */
#include "Session/LocalTableSession.h"

#include "Contracts/Errors.h"
#include "GameCore/RuleProfile.h"
#include "Session/BrazilTableEngineBridge.h"
#include "Session/ClassicTableEngineBridge.h"
#include "Session/RerivTableEngineBridge.h"

namespace burraco {
namespace {

constexpr int MaximumDemonstrationMoves = 256;

std::unique_ptr<ITableEngineBridge> MakeBridge(std::uint64_t seed, std::string_view profile) {
    if (profile == RuleProfile::Reriv2026Id) return std::make_unique<RerivTableEngineBridge>(seed);
    // One Brazilian bridge serves all the declared Brazilian profiles, so it is handed the id as
    // well.
    if (BrazilProfile::IsDeclared(profile)) return std::make_unique<BrazilTableEngineBridge>(seed, profile);
    if (profile == RuleProfile::ExperimentalId) return std::make_unique<ClassicTableEngineBridge>(seed);
    throw ArgumentError("Unsupported table profile.", "profile");
}

} // namespace

LocalTableSession::LocalTableSession(std::uint64_t seed, bool demonstration, std::string_view profile,
                                     int demonstrationTurn)
    : bridge_(MakeBridge(seed, profile)) {
    if (!demonstration) return;
    // Moves and turns are counted apart, and the limit on moves ends the loop even if the turn is
    // not reached. A `demonstrationTurn` no later than the opening turn plays nothing.
    for (int move = 0; move < MaximumDemonstrationMoves && !IsTerminal() && bridge_->Turn() < demonstrationTurn; ++move)
        StepBaseline();
}

bool LocalTableSession::ClosedDiscard() const {
    return Brazil() && Brazil()->ClosedDiscard();
}

int LocalTableSession::DiscardCount() const {
    // A closed pile shows only its top card in the observation, so the Brazilian bridge is asked
    // for the true size.
    return Brazil() ? Brazil()->DiscardCount() : static_cast<int>(Observation().discard.size());
}

const std::vector<GameAction>& LocalTableSession::HumanActions() const {
    // The empty list is static because the method returns a reference, which has to outlive the
    // call.
    static const std::vector<GameAction> none;
    return HumanTurn() ? bridge_->Offers() : none;
}

void LocalTableSession::CommitHuman(const GameAction& action) {
    // The bridge's offers are for whichever seat is to act, so it is this check that keeps the
    // person to their own turn.
    RequireHumanTurn();
    bridge_->Apply(action);
}

GameAction LocalTableSession::StepBot() {
    // The end has to be tested by itself: `HumanTurn` is false then, so the next check would let
    // the call through.
    if (IsTerminal()) throw InvalidOperationError("Round ended.");
    if (HumanTurn()) throw InvalidOperationError("Not a bot turn.");
    return StepBaseline();
}

GameAction LocalTableSession::SuggestHuman() const {
    RequireHumanTurn();
    return bridge_->Suggest();
}

std::optional<DecisionV3Dto> LocalTableSession::HumanRerivDecision() const {
    return HumanReriv() ? std::optional(HumanReriv()->Decision()) : std::nullopt;
}

std::optional<RerivFaceDecisionV3Dto> LocalTableSession::HumanRerivFaceDecision() const {
    return HumanReriv() ? std::optional(HumanReriv()->FaceDecision()) : std::nullopt;
}

std::string LocalTableSession::HumanFaceFingerprint() const {
    return HumanReriv() ? HumanReriv()->FaceFingerprint() : "";
}

std::optional<BrazilDecisionDto> LocalTableSession::HumanBrazilDecision() const {
    return HumanBrazil() ? std::optional(HumanBrazil()->Decision()) : std::nullopt;
}

GameAction LocalTableSession::ResolveRerivClass(std::string_view key, std::string_view fingerprint) const {
    // Null stands for three cases alike: the round is over, another seat is to act, or the table
    // plays other rules.
    if (!HumanReriv()) throw InvalidOperationError("RERiv position is not current.");
    return HumanReriv()->ResolveClass(key, fingerprint);
}

GameAction LocalTableSession::ResolveBrazilClass(std::string_view key, std::string_view decisionKey) const {
    if (!HumanBrazil()) throw InvalidOperationError("Brazilian position is not current.");
    return HumanBrazil()->ResolveClass(key, decisionKey);
}

const BrazilTableEngineBridge* LocalTableSession::Brazil() const {
    // The turn plays no part here, so the size and kind of the pile can be asked for at any time.
    return dynamic_cast<const BrazilTableEngineBridge*>(bridge_.get());
}

const BrazilTableEngineBridge* LocalTableSession::HumanBrazil() const {
    return HumanTurn() ? Brazil() : nullptr;
}

const RerivTableEngineBridge* LocalTableSession::HumanReriv() const {
    return HumanTurn() ? dynamic_cast<const RerivTableEngineBridge*>(bridge_.get()) : nullptr;
}

void LocalTableSession::RequireHumanTurn() const {
    if (!HumanTurn()) throw InvalidOperationError("Not the human turn.");
}

// Plays for whichever seat is to act, seat 0 included, as the demonstration needs. `StepBot` rules
// out the person's turn before it calls this.
GameAction LocalTableSession::StepBaseline() {
    GameAction action = bridge_->Suggest();
    bridge_->Apply(action);
    return action;
}

} // namespace burraco
