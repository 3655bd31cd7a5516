#pragma once

#include "GameCore/Reriv/RerivMove.h"
#include "GameCore/Reriv/RerivPosition.h"

/// The one legality test of a RERIV move. It needs only what the seat to act can see, and never raises.
namespace burraco::RerivLegality {

struct Refusal {
    /// The kebab-case code that the engine reports.
    std::string_view reason;
    /// The sentence that a received decision is refused with.
    std::string_view message;
};

/// The packed move of a legal action, or why there is none.
struct Verdict {
    std::optional<RerivMove> move;
    Refusal refusal;
};

/// Judges any document.
Verdict Judge(const RerivTurn& turn, const ActionV3Dto& action);

/// Judges a move that is well formed, uses cards of the hand and, if it melds, yields a legal meld: what is left are
/// the phase, the piles and the rules on the last card.
std::optional<Refusal> RefuseMove(const RerivTurn& turn, const RerivMove& move);

} // namespace burraco::RerivLegality
