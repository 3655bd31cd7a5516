/*
 * Lists, tests and carries out the moves of a round. During play both the list and the test rely
 * on PlayRules; before it only a draw and a collection are weighed. Apply checks the move, takes
 * over the document, moves the cards, refills an emptied hand from a pot, and ends the turn after
 * a discard. The new state is not validated again, so its validity rests on the legality test and
 * on that order of steps.
 */
#include "GameCore/Classic/GameEngine.h"

#include "Contracts/Wire.h"
#include "GameCore/Cards.h"
#include "GameCore/Classic/MeldRules.h"
#include "GameCore/Classic/PlayRules.h"
#include "GameCore/Seats.h"

#include <algorithm>

namespace burraco {
namespace {

// With a reserve of 2, a stock of 3 still allows a draw and a stock of 2 does not.
bool StockIsSpent(const StateDto& data, const RuleProfile& rules) {
    return std::ssize(data.stock) <= rules.UnplayableStockCards();
}

bool CanPlay(const PlayRules& rules, const ActionDto& move) {
    // The count guards the reads of the first card below, which would be out of bounds for a move
    // without cards.
    const bool oneCard = move.cards.size() == 1;
    switch (move.kind) {
        case ActionKind::CreateMeld: return rules.CanOpen(move.meldKind, move.cards, move.startRank, move.suit);
        case ActionKind::ExtendMeld: return oneCard && rules.CanExtend(move.meldIndex, move.cards[0], move.prepend);
        case ActionKind::Discard: return oneCard && rules.CanDiscard(move.cards[0]);
        default: return false;
    }
}

/// A lone card may not go straight back, unless the hand held its twin already.
void CollectPile(StateDto& data, CardSet& hand) {
    const int top = data.discard.back();
    // The twin has to be looked for before the pile joins the hand; afterwards the collected card
    // itself would be found and nothing would be blocked.
    if (data.discard.size() == 1 && (hand & CardSet::OfFace(CardFaces::Of(top))).Empty()) data.blockedDiscard = top;
    hand |= CardSet::Of(data.discard);
    data.discard.clear();
}

// A draw and a collection add to the hand and return at once. The other kinds go on to the shared
// end, where their cards leave the hand. The current player must still be the one who moved, since
// a new meld takes its team from it.
void MoveCards(StateDto& data, CardSet& hand, const GameAction& action) {
    const ActionDto& move = action.ToDto();
    switch (move.kind) {
        case ActionKind::DrawStock:
            hand.Add(data.stock.front());
            data.stock.erase(data.stock.begin());
            return;
        case ActionKind::CollectDiscard: return CollectPile(data, hand);
        case ActionKind::CreateMeld: data.melds.push_back(action.AsMeld(TeamOf(data.currentPlayer))); break;
        case ActionKind::ExtendMeld: {
            MeldDto& meld = data.melds[move.meldIndex];
            // The longer meld goes back to the same place, so the indexes of the other melds stay
            // good.
            meld = MeldRules::Extend(std::move(meld), move.cards[0], move.prepend);
            break;
        }
        case ActionKind::Discard:
            data.discard.push_back(move.cards[0]);
            data.blockedDiscard = -1;
            break;
    }
    hand -= CardSet::Of(move.cards);
    // The block also ends when the card leaves the hand in a meld, because a valid state may block
    // only a card that the acting hand holds.
    if (data.blockedDiscard >= 0 && !hand.Contains(data.blockedDiscard)) data.blockedDiscard = -1;
}

CardSet TakePot(StateDto& data, int team) {
    data.pozzettoTaken[team] = true;
    // Pot 0 goes first and pot 1 after it, the order that the invariants demand. The exchange
    // leaves the taken pot empty, which marks it as used.
    return CardSet::Of(std::exchange(data.pozzetti[data.pozzetti[0].empty() ? 1 : 0], {}));
}

// Reads the hand after a possible pot has been added, so an empty one means closure. Closure is
// tested first and wins when the stock is spent as well. In both endings the current player stays
// the one who discarded.
void EndTurn(StateDto& data, const RuleProfile& rules) {
    if (data.hands[data.currentPlayer].empty()) {
        data.phase = Phase::Ended;
        data.terminalReason = TerminalReason::Closed;
        data.closingTeam = TeamOf(data.currentPlayer);
    } else if (StockIsSpent(data, rules)) {
        data.phase = Phase::Ended;
        data.terminalReason = TerminalReason::StockExhausted;
    } else {
        data.phase = Phase::Draw;
        data.currentPlayer = NextSeat(data.currentPlayer);
        ++data.turn;
    }
}

} // namespace

std::vector<GameAction> GameEngine::LegalActions(const GameState& state) {
    if (state.Phase() == Phase::Play) return PlayRules(state).Moves();
    std::vector<GameAction> draws{DrawStockAction(), CollectDiscardAction()};
    // In an ended round neither draw is legal, so the list comes out empty.
    std::erase_if(draws, [&](const GameAction& draw) { return !IsLegal(state, draw); });
    return draws;
}

bool GameEngine::IsLegal(const GameState& state, const GameAction& action) {
    const bool ofAnotherEngine = action.Offer().keys != nullptr;
    if (ofAnotherEngine || state.IsTerminal()) return false;
    if (state.Phase() == Phase::Play) return CanPlay(PlayRules(state), action.ToDto());
    if (action.Kind() == ActionKind::DrawStock) return !StockIsSpent(state.Data(), state.Rules());
    return action.Kind() == ActionKind::CollectDiscard && !state.Data().discard.empty();
}

GameState GameEngine::Apply(const GameState& state, const GameAction& action) {
    // The copy shares the document with the caller's state, which makes ReleaseData copy it and
    // leaves that state unchanged.
    return Apply(GameState(state), action);
}

GameState GameEngine::Apply(GameState&& state, const GameAction& action) {
    // Tested before the document is released, so a refused move leaves the given state whole.
    if (!IsLegal(state, action)) throw InvalidOperationError("Illegal action for this state.");

    const RuleProfile& rules = state.Rules();
    StateDto data = std::move(state).ReleaseData();
    const int team = TeamOf(data.currentPlayer);
    CardSet hand = CardSet::Of(data.hands[data.currentPlayer]);
    MoveCards(data, hand, action);
    // A meld can empty the hand as well as a discard. After a discard that wins the pot the hand
    // is full again, so EndTurn passes the turn on instead of closing.
    if (hand.Empty() && !data.pozzettoTaken[team]) hand = TakePot(data, team);
    data.hands[data.currentPlayer] = hand.ToVector();

    // Holds after a draw, a collection or a meld; after a discard EndTurn replaces it.
    data.phase = Phase::Play;
    if (action.Kind() == ActionKind::Discard) EndTurn(data, rules);
    return GameState(std::move(data), rules);
}

DecisionDto GameEngine::Decision(const GameState& state) {
    DecisionDto decision{.observation = state.Observe(state.CurrentPlayer())};
    for (const GameAction& action : LegalActions(state)) decision.legalActions.push_back(action.ToDto());
    return decision;
}

std::string GameEngine::DecisionFingerprint(const GameState& state) {
    // Covers what the acting seat sees and may do, so states that differ only in hidden cards hash
    // alike.
    return Wire::Hash(Decision(state));
}

bool GameEngine::HasBurraco(std::span<const MeldDto> melds, int team) {
    return std::ranges::any_of(melds, [&](const MeldDto& meld) {
        // Wilds count towards the length, whatever bonus the meld earns.
        return meld.team == team && std::ssize(meld.cards) >= MeldRules::BurracoLength;
    });
}

} // namespace burraco
