#include "GameCore/Reriv/RerivEngine.h"

#include "GameCore/Reriv/RerivLegality.h"

namespace burraco {
namespace {

/// Enough for most positions, so that listing their moves allocates once, and few enough for the allocator to hand
/// out that block from its per-thread cache.
constexpr std::size_t UsualMoveCount = 20;

void AddIfLegal(const RerivTurn& turn, const RerivMove& move, std::vector<RerivMove>& moves) {
    if (!RerivLegality::RefuseMove(turn, move)) moves.push_back(move);
}

void AddMeldMoves(const RerivTurn& turn, std::vector<RerivMove>& moves) {
    const auto& melds = turn.table.melds;
    // The shapes of one position are checked and dropped, so the list stays with the thread.
    thread_local std::vector<RerivMeld> results;
    results.clear();
    const auto addResults = [&](ActionKind kind, int index) {
        for (const RerivMeld& result : results)
            AddIfLegal(turn, {kind, index, result.Cards() & turn.hand, result}, moves);
        results.clear();
    };

    RerivMeldRules::AddOpenings(turn.Team(), turn.hand, results);
    addResults(ActionKind::CreateMeld, melds.size());
    for (int index = 0; index < melds.size(); ++index) {
        if (melds[index].Team() != turn.Team()) continue;
        RerivMeldRules::AddExtensions(melds[index], turn.hand, results);
        addResults(ActionKind::ExtendMeld, index);
    }
}

} // namespace

void RerivEngine::GenerateMoves(const RerivTurn& turn, std::vector<RerivMove>& moves) {
    moves.clear();
    if (turn.table.phase == Phase::Draw) {
        moves.reserve(2);
        AddIfLegal(turn, {.kind = ActionKind::DrawStock}, moves);
        AddIfLegal(turn, {.kind = ActionKind::CollectDiscard}, moves);
    } else if (turn.table.phase == Phase::Play) {
        moves.reserve(UsualMoveCount);
        AddMeldMoves(turn, moves);
        for (int card : turn.hand) AddIfLegal(turn, RerivMove::Discard(card), moves);
    }
}

std::vector<RerivMove> RerivEngine::LegalMoves(const RerivTurn& turn) {
    std::vector<RerivMove> moves;
    if (turn.table.phase != Phase::Play) {
        // The draw comes before the collect, and neither repeats.
        GenerateMoves(turn, moves);
        return moves;
    }
    moves.reserve(UsualMoveCount);
    AddMeldMoves(turn, moves);
    SortFirstOfEachKey(moves, &RerivMove::OrderKey);
    // Discards come last, and their keys differ in the card alone.
    TextOrderKey::ForEachInOrder(turn.hand, true, [&](int card) { AddIfLegal(turn, RerivMove::Discard(card), moves); });
    return moves;
}

std::vector<RerivMove> RerivEngine::LegalMoves(const RerivGameState& state) {
    return LegalMoves(state.Position().Turn());
}

std::vector<ActionV3Dto> RerivEngine::LegalActions(const RerivGameState& state) {
    std::vector<ActionV3Dto> actions;
    for (const RerivMove& move : LegalMoves(state)) actions.push_back(move.ToDto());
    return actions;
}

} // namespace burraco
