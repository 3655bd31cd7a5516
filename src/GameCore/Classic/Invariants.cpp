/*
 * Decides whether a document is a possible position, and raises an error that names the first rule
 * it breaks. The checks go from shape to cards, hands, pots, melds and finally the progress of the
 * round. That order matters, because later checks index by seat and team and search the hands by
 * halving, which is sound only after the earlier ones have passed. The limits match what the
 * engine leaves behind after a legal move.
 */
#include "GameCore/Classic/Invariants.h"

#include "GameCore/CardSet.h"
#include "GameCore/Classic/GameEngine.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Deal.h"

#include <algorithm>

namespace burraco::Invariants {
namespace {

void Require(bool holds, const char* rule) {
    if (!holds) throw ArgumentError(std::string("Invalid game state: ") + rule);
}

void CheckShape(const StateDto& state) {
    Require(state.version == 1 && state.engineVersion == GameState::EngineVersion, "version");
    Require(IsSeat(state.currentPlayer) && IsTurn(state.turn), "turn/player");
    // An enum read from a document can hold a number outside its named values, so both ends of
    // each range are tested.
    Require(state.phase >= Phase::Draw && state.phase <= Phase::Ended && state.terminalReason >= TerminalReason::None &&
                state.terminalReason <= TerminalReason::StockExhausted,
            "phase/reason");
    Require(
        state.hands.size() == SeatCount && state.pozzetti.size() == PotCount && state.pozzettoTaken.size() == TeamCount,
        "seats/teams/pots");
}

// Pools the cards of every zone and compares them with the full deck. A card missing from all
// zones makes the set smaller than the deck, and OfDistinct is used so that a card found twice is
// not merged unnoticed.
bool CardsConserved(const StateDto& state) {
    std::vector<int> cards = state.stock;
    const auto add = [&](const std::vector<int>& zone) { cards.insert(cards.end(), zone.begin(), zone.end()); };
    add(state.discard);
    std::ranges::for_each(state.hands, add);
    std::ranges::for_each(state.pozzetti, add);
    std::ranges::for_each(state.melds, add, &MeldDto::cards);
    return CardSet::OfDistinct(cards) == CardSet::All();
}

void CheckHands(const StateDto& state) {
    // The order is more than form: the search for the blocked card in CheckProgress needs sorted
    // hands.
    Require(std::ranges::all_of(state.hands, std::ranges::is_sorted), "canonical hand order");
    for (int seat = 0; seat < SeatCount; ++seat)
        Require(seat == state.currentPlayer || !state.hands[seat].empty(), "nonacting hand cannot be empty");
    // The engine refills an emptied hand from a pot unless the team has had one, so an empty hand
    // can remain only when the round was closed.
    Require(!state.hands[state.currentPlayer].empty() || state.terminalReason == TerminalReason::Closed,
            "empty hand outside closure");
}

void CheckPots(const StateDto& state) {
    const auto potsOfSize = [&](std::size_t size) {
        return std::ranges::count(state.pozzetti, size, [](const std::vector<int>& pot) { return pot.size(); });
    };
    const auto taken = std::count(state.pozzettoTaken.begin(), state.pozzettoTaken.end(), true);
    // Each team that has taken a pot accounts for one empty pot, and the rest are untouched. With
    // one team served, one pot has 0 cards and the other PotSize.
    Require(potsOfSize(0) == taken && potsOfSize(PotSize) == PotCount - taken, "pozzetti ownership");
    // The engine hands out pot 0 first, so pot 1 may not be empty while pot 0 is full.
    Require(state.pozzetti[0].empty() || !state.pozzetti[1].empty(), "pozzetto order");
}

// Can use the current player as the closer because the turn is not passed on when a round ends.
// The top of the pile is then the last discard, which must be natural.
bool IsValidClosure(const StateDto& state) {
    const int team = TeamOf(state.currentPlayer);
    return state.closingTeam == team && state.pozzettoTaken[team] && state.hands[state.currentPlayer].empty() &&
           GameEngine::HasBurraco(state.melds, team) && !state.discard.empty() &&
           !CardCodes::IsWild(state.discard.back());
}

void CheckProgress(const StateDto& state, int stockReserve) {
    const std::vector<int>& hand = state.hands[state.currentPlayer];
    Require((state.terminalReason != TerminalReason::None) == (state.phase == Phase::Ended), "terminal consistency");
    Require(state.blockedDiscard == -1 ||
                (state.phase == Phase::Play && std::ranges::binary_search(hand, state.blockedDiscard)),
            "pickup restriction");
    if (state.terminalReason == TerminalReason::Closed)
        Require(IsValidClosure(state), "valid closure");
    else
        Require(state.closingTeam == -1, "no false closing team");
    // A discard ends the round as soon as the stock is down to the reserve, so it stops at exactly
    // that size.
    Require(state.terminalReason != TerminalReason::StockExhausted || std::ssize(state.stock) == stockReserve,
            "stock exhaustion");
    // The comparison is strict for the same reason: with a reserve of 2, a seat about to draw must
    // find at least 3 cards.
    Require(state.phase != Phase::Draw || std::ssize(state.stock) > stockReserve, "draw stock boundary");
    Require(state.phase != Phase::Play || !hand.empty(), "play hand cannot be empty");
}

} // namespace

void Validate(const StateDto& state, const RuleProfile& profile) {
    CheckShape(state);
    Require(CardsConserved(state), "physical card conservation");
    CheckHands(state);
    Require(std::ssize(state.stock) >= profile.UnplayableStockCards(), "stock reserve");
    CheckPots(state);
    for (const MeldDto& meld : state.melds) Require(MeldRules::IsValid(meld, profile), "meld shape");
    CheckProgress(state, profile.UnplayableStockCards());
}

} // namespace burraco::Invariants
