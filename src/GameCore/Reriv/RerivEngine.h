#pragma once

#include "GameCore/Reriv/RerivGameState.h"
#include "GameCore/Reriv/RerivMove.h"

namespace burraco {

/// The rules of a RERIV turn: draw from the stock or collect the pile, meld any number of times, discard.
///
/// A team that first empties a hand takes a pot: at once after a meld, covered until the partner's discard after a
/// discard. With its pot taken and a burraco on the table, it closes by discarding a last card that is not wild.
class RerivEngine {
public:
    /// Every legal move once, in the ordinal order of the documents' canonical JSON; none after the end.
    static std::vector<RerivMove> LegalMoves(const RerivTurn& turn);
    static std::vector<RerivMove> LegalMoves(const RerivGameState& state);
    static std::vector<ActionV3Dto> LegalActions(const RerivGameState& state);
    /// Replaces `moves` by the same moves in no particular order, some possibly twice: for searches.
    static void GenerateMoves(const RerivTurn& turn, std::vector<RerivMove>& moves);

    /// The reason code of an illegal action; empty for a legal one.
    static std::string_view ValidateAction(const RerivGameState& state, const ActionV3Dto& action);
    static bool IsLegal(const RerivGameState& state, const ActionV3Dto& action);

    /// Raises `InvalidOperationError` with the reason code for an illegal action.
    static RerivGameState Apply(const RerivGameState& state, const ActionV3Dto& action);
    /// For a move that was listed or judged legal in this very state.
    static RerivGameState ApplyLegal(const RerivGameState& state, const RerivMove& move);
    /// The same in place and without history: for searches.
    static void ApplyLegal(RerivPosition& position, const RerivMove& move);

    /// The referee calls time: play ends with the next full round of turns that the first player begins.
    /// Raises `InvalidOperationError` after the end or a prior call.
    static RerivGameState CallTimeout(const RerivGameState& state);
    /// The referee starts counting turns without progress; the fourth ends the round. Raises `InvalidOperationError`
    /// within a turn, during an observation, or when the rules cannot score a stallo.
    static RerivGameState StartStalloObservation(const RerivGameState& state);
};

} // namespace burraco
