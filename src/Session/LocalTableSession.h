#pragma once

#include "Contracts/BrazilDocuments.h"
#include "Contracts/RerivDocuments.h"
#include "Session/TableEngineBridge.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace burraco {

class BrazilTableEngineBridge;
class RerivTableEngineBridge;

/// The one game at the table: the person at seat 0 and three computer seats, under any of the five rule profiles.
/// It knows no rules itself and is never saved. A failed call leaves the position as it was.
class LocalTableSession {
public:
    static constexpr int HumanSeat = 0;
    static constexpr int DefaultDemonstrationTurn = 8;

    /// Deals a round. A demonstration is played ahead by the computer, at every seat, until `demonstrationTurn`, the
    /// end of the round or 256 moves. Raises `ArgumentError` for a profile id that the table does not play.
    LocalTableSession(std::uint64_t seed, bool demonstration, std::string_view profile,
                      int demonstrationTurn = DefaultDemonstrationTurn);

    bool IsTerminal() const { return bridge_->IsTerminal(); }
    int CurrentPlayer() const { return bridge_->CurrentPlayer(); }
    bool HumanTurn() const { return !IsTerminal() && CurrentPlayer() == HumanSeat; }
    bool IsBrazilian() const { return Brazil() != nullptr; }
    /// Only the top card of the pile is public.
    bool ClosedDiscard() const;
    /// The size of the pile, whether or not all of it shows.
    int DiscardCount() const;

    /// The person's view, built on each call.
    ObservationDto Observation() const { return bridge_->Observe(HumanSeat); }
    TablePotView GetPot(int index) const { return bridge_->GetPot(index); }
    int MeldBonus(int index) const { return bridge_->MeldBonus(index); }
    int MeldPoints(int index) const { return bridge_->MeldPoints(index); }
    /// The person's legal moves; none when it is not their turn. The reference lasts until the next move.
    const std::vector<GameAction>& HumanActions() const;

    /// Plays one of `HumanActions`. Raises `InvalidOperationError` off the person's turn and for any other move.
    void CommitHuman(const GameAction& action);
    /// Plays one move of the computer seat to act. Raises `InvalidOperationError` when none is.
    GameAction StepBot();
    /// What the computer would play in the person's place. Raises `InvalidOperationError` off their turn.
    GameAction SuggestHuman() const;

    /// The person's decision in the form of its rule family: absent or empty off their turn and under other rules.
    std::optional<DecisionV3Dto> HumanRerivDecision() const;
    std::optional<RerivFaceDecisionV3Dto> HumanRerivFaceDecision() const;
    std::string HumanFaceFingerprint() const;
    std::optional<BrazilDecisionDto> HumanBrazilDecision() const;

    /// The move that a class of that decision stands for. Both raise an error once the position has moved on.
    GameAction ResolveRerivClass(std::string_view key, std::string_view fingerprint) const;
    GameAction ResolveBrazilClass(std::string_view key, std::string_view decisionKey) const;

    std::string ExportReplay() const { return bridge_->ExportReplay(); }

private:
    const BrazilTableEngineBridge* Brazil() const;
    /// The family's bridge on the person's turn, else null.
    const BrazilTableEngineBridge* HumanBrazil() const;
    const RerivTableEngineBridge* HumanReriv() const;

    void RequireHumanTurn() const;
    GameAction StepBaseline();

    std::unique_ptr<ITableEngineBridge> bridge_;
};

} // namespace burraco
