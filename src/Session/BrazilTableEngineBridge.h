#pragma once

#include "GameCore/Brazil/BrazilAction.h"
#include "GameCore/Brazil/BrazilGameState.h"
#include "Session/TableEngineBridge.h"

namespace burraco {

/// The Brazilian engine at the table. The offer of a pick-up shows only the cards that come from the hand.
class BrazilTableEngineBridge final : public ITableEngineBridge {
public:
    BrazilTableEngineBridge(std::uint64_t seed, std::string_view profile);

    bool IsTerminal() const override { return state_.IsTerminal(); }
    int CurrentPlayer() const override { return state_.CurrentPlayer(); }
    int Turn() const override { return state_.Turn(); }
    int MeldBonus(int index) const override;
    int MeldPoints(int index) const override;
    TablePotView GetPot(int index) const override;
    ObservationDto Observe(int viewer) const override;

    const std::vector<GameAction>& Offers() const override { return CurrentOffers().All(); }
    GameAction Suggest() const override;
    void Apply(const GameAction& offer) override;

    std::string ExportReplay() const override;

    bool ClosedDiscard() const { return state_.Profile().ClosedDiscard(); }
    /// The size of the pile, of which a closed one shows only the top.
    int DiscardCount() const { return state_.Data().discard.size(); }

    /// The acting seat's decision, with the public history.
    BrazilDecisionDto Decision() const;
    /// The offer for a candidate. Raises `ArgumentError` for the key of another decision or of no candidate.
    GameAction ResolveClass(std::string_view classKey, std::string_view decisionKey) const;

    /// Raises `ArgumentError` for a kind that does not exist.
    static MeldKind DisplayMeldKind(BrazilMeldKind kind);

private:
    const BrazilMeld& MeldAt(int index) const;
    const TableOffers& CurrentOffers() const;

    std::uint64_t seed_;
    std::string offerScope_ = NewOfferScope();
    BrazilGameState state_;
    std::vector<BrazilAction> legal_;
    std::vector<BrazilAction> played_;
    /// One for each of `legal_`, made when first asked for.
    mutable std::optional<TableOffers> offers_;
};

} // namespace burraco
