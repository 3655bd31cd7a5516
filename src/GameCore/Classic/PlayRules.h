#pragma once

#include "GameCore/Actions.h"
#include "GameCore/CardSet.h"
#include "GameCore/Classic/GameState.h"

namespace burraco {

/// What the acting seat of a classic position may do once it has drawn. The state must outlive it.
class PlayRules {
public:
    explicit PlayRules(const GameState& state);

    bool CanDiscard(int card) const;
    bool CanOpen(MeldKind kind, std::span<const int> cards, int startRank, int suit) const;
    bool CanExtend(int meldIndex, int card, bool prepend) const;

    /// Every move that the three tests accept, in key order.
    std::vector<GameAction> Moves() const;

private:
    class Generator;

    /// Whether a meld move that leaves at most one card still lets the turn end. It puts `meld` at `meldIndex`.
    bool CanRunLow(CardSet rest, const MeldDto& meld, int meldIndex) const;
    bool CanLayOff(int card, std::span<const MeldDto> melds) const;

    const StateDto& data_;
    const RuleProfile& profile_;
    int team_;
    CardSet hand_;
    bool potTaken_;
};

} // namespace burraco
