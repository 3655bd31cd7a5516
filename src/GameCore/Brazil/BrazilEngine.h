#pragma once

#include "GameCore/Brazil/BrazilAction.h"
#include "GameCore/Brazil/BrazilGameState.h"

namespace burraco {

/// A move as the engine has read it, or the reason code of its refusal.
struct BrazilVerdict {
    std::optional<BrazilAction> action;
    std::string_view reason;
};

/// The turns of Brazilian Buraco: take the stock's card or the pile, meld freely, discard.
///
/// An empty hand wins the team its pot, at once after a meld and at the seat's next turn after a discard; after that it
/// closes the round, which takes a canastra. A pot that nobody has won replaces an empty stock.
class BrazilEngine {
public:
    BrazilEngine() = delete;

    /// Every legal move once, in the ordinal order of the canonical JSON.
    static std::vector<BrazilAction> LegalActions(const BrazilGameState& state);

    static BrazilVerdict ValidateAction(const BrazilGameState& state, const BrazilActionDto& action);
    static bool IsLegal(const BrazilGameState& state, const BrazilActionDto& action);

    /// Both raise `InvalidOperationError`, with the reason code, for a move that is not legal.
    static BrazilGameState Apply(const BrazilGameState& state, const BrazilActionDto& action);
    static BrazilGameState Apply(const BrazilGameState& state, const BrazilAction& action);
    /// For a move that `LegalActions` listed in this very state: it is not judged again.
    static BrazilGameState ApplyLegal(const BrazilGameState& state, const BrazilAction& action);
};

} // namespace burraco
