#pragma once

#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilMeldRules.h"

namespace burraco {

/// What the acting seat of a Brazilian position may do. The position must outlive it.
class BrazilTurnRules {
public:
    explicit BrazilTurnRules(const BrazilPosition& position);

    BrazilVerdict Judge(const BrazilActionDto& action) const;
    /// Every move that `Judge` accepts, in text order.
    std::vector<BrazilAction> Moves() const;

private:
    /// -1 for an empty pile.
    int PileTop() const;
    bool FitsTurn(const BrazilActionDto& action) const;
    BrazilVerdict JudgePlainMove(const BrazilActionDto& action) const;
    BrazilVerdict JudgeMeldMove(const BrazilActionDto& action) const;
    BrazilMeldVerdict JudgeMeld(const BrazilActionDto& action) const;

    /// Why a move that is otherwise sound would leave the seat unable to end its turn; empty when it would not.
    std::string_view HandRefusal(const BrazilAction& action) const;
    bool CanMeldLastCard(int card, const BrazilAction& action) const;
    /// Whether the hand may run out once `added`, if any, lies on the table in place of the meld at `index`.
    bool CanEmpty(const std::optional<BrazilMeld>& added, int index) const;

    void AddDraws(std::vector<BrazilAction>& moves) const;
    void AddDiscards(std::vector<BrazilAction>& moves) const;
    void AddMeldMoves(std::vector<BrazilAction>& moves, int pickupTop) const;

    const BrazilPosition& position_;
    BrazilMeldRules rules_;
    int team_;
    CardSet hand_;
};

} // namespace burraco
