/*
 * Plays a move by copying the position, editing the copy and wrapping it as a new state, so that
 * earlier states stay as they were. A move given to `Apply` first passes the turn rules, which
 * return it as read or give a reason code. The edit moves the cards and then settles what follows
 * in a fixed order: an empty stock, an empty hand, the change of turn. Each step edits the same
 * position and appends its events to it, so the order of the steps is also the order of the public
 * history.
 */
#include "GameCore/Brazil/BrazilEngine.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilTurnRules.h"
#include "GameCore/Cards.h"

#include <utility>

namespace burraco {
namespace {

/// Edits a position by one legal move and all that follows from it.
class Mover {
public:
    explicit Mover(BrazilPosition& position) : position_(position) {}

    // The order matters. A refill that finds no pot ends the round, so the later steps ask again
    // whether it still runs; closing likewise keeps the turn from passing. The pot is taken before
    // `PassTurn`, while the seat that emptied its hand is still the current one.
    void Play(const BrazilAction& action) {
        MoveCards(action);
        // The stock is refilled right after the move that emptied it, not at the next draw;
        // `DrawStock` takes the back card without a check.
        if (position_.stock.empty()) RefillStock();
        const bool discarded = action.kind == BrazilActionKind::Discard;
        if (Running() && Hand().Empty()) TakePotOrClose(discarded);
        if (Running() && discarded) PassTurn();
    }

private:
    CardSet& Hand() { return position_.hands[position_.currentPlayer]; }
    bool Running() const { return position_.phase != Phase::Ended; }

    // Turn and seat are read at the moment of the call. A discard must therefore be recorded
    // before `PassTurn` changes them, and the release of a covered pot after.
    void Record(BrazilEventDto event) {
        event.turn = position_.turn;
        event.seat = position_.currentPlayer;
        position_.events.Append(std::move(event));
    }

    void MoveCards(const BrazilAction& action) {
        position_.phase = Phase::Play;
        switch (action.kind) {
            case BrazilActionKind::DrawStock: DrawStock(); break;
            case BrazilActionKind::CollectDiscard: CollectPile(action); break;
            case BrazilActionKind::CreateMeld:
                Record({.kind = BrazilEventKind::CreateMeld, .cards = action.AddedFaces()});
                break;
            case BrazilActionKind::ExtendMeld:
                Record({.kind = BrazilEventKind::ExtendMeld, .cards = action.AddedFaces()});
                break;
            case BrazilActionKind::Discard: Discard(action.discardCard); break;
        }
        // Comes after the switch because a pickup may bring its own meld: the pile's top card is
        // in the hand only once `CollectPile` has run.
        if (action.result) InstallMeld(action);
    }

    void DrawStock() {
        Record({.kind = BrazilEventKind::DrawStock});
        Hand().Add(position_.stock.back());
        position_.stock.pop_back();
    }

    void CollectPile(const BrazilAction& action) {
        const int count = position_.discard.size();
        Record({.kind = BrazilEventKind::CollectDiscard, .cards = action.AddedFaces(), .pileCount = count});
        // A pile of exactly one card, where the discard is not closed, sets the block to
        // `pickupTop`; a pile of two or more leaves it alone. The count was taken above because
        // the pile is cleared below.
        if (!position_.profile->ClosedDiscard() && count == 1) position_.blockedDiscard = action.pickupTop;
        Hand() |= position_.DiscardSet();
        position_.discard.clear();
    }

    void InstallMeld(const BrazilAction& action) {
        Hand() -= action.addedCards;
        // The block lapses as soon as the blocked card has left the hand for a meld.
        if (position_.blockedDiscard >= 0 && !Hand().Contains(position_.blockedDiscard)) position_.blockedDiscard = -1;
        // An index equal to the number of melds opens a new one, so with three on the table index
        // 3 appends. A smaller index replaces in place and keeps the other indexes valid.
        if (action.meldIndex == position_.melds.size())
            position_.melds.push_back(*action.result);
        else
            position_.melds[action.meldIndex] = *action.result;
    }

    void Discard(int card) {
        Record({.kind = BrazilEventKind::Discard, .cards = {CardFaces::Of(card)}});
        Hand().Remove(card);
        position_.discard.push_back(static_cast<std::uint8_t>(card));
        position_.blockedDiscard = -1;
    }

    void RefillStock() {
        const int pot = position_.FirstUntakenPot();
        if (pot < 0) return End(TerminalReason::StockExhausted);
        // Cards go over from the back, which reverses them: a pot of a, b, c is pushed as c, b, a,
        // and a is drawn first.
        for (auto& cards = position_.potCards[pot]; !cards.empty(); cards.pop_back())
            position_.stock.push_back(cards.back());
        position_.pots[pot] = {BrazilPotStatus::Recycled};
        Record({.kind = BrazilEventKind::RecyclePot, .pot = pot});
    }

    void TakePotOrClose(bool discarded) {
        // Whether the team may close is not asked here; the move has been judged before it is
        // played.
        if (!position_.EmptyHandTakesPot()) return End(TerminalReason::Closed);
        const int pot = position_.FirstUntakenPot();
        // The release falls due when the seat plays again: with four seats, a pot won in turn 5
        // opens in turn 9.
        position_.pots[pot] = {BrazilPotStatus::Covered, position_.currentPlayer, position_.turn + SeatCount};
        Record({.kind = BrazilEventKind::TakePot, .pot = pot});
        // After a meld the turn goes on and the seat needs cards, so the pot is released at once
        // and both events are recorded.
        if (!discarded) ReleasePot(pot);
    }

    // The cards go to the current player, so call this only while the pot's winner is on turn.
    // Writing the status anew also drops the release turn.
    void ReleasePot(int pot) {
        for (int card : std::exchange(position_.potCards[pot], {})) Hand().Add(card);
        position_.pots[pot] = {BrazilPotStatus::Released, position_.currentPlayer};
        Record({.kind = BrazilEventKind::ReleasePot, .pot = pot});
    }

    void PassTurn() {
        ++position_.turn;
        position_.currentPlayer = NextSeat(position_.currentPlayer);
        position_.phase = Phase::Draw;
        // Runs after turn and seat have advanced, so that a pot due now reaches the hand of the
        // seat about to play.
        for (int pot = 0; pot < PotCount; ++pot) {
            if (position_.pots[pot].releaseTurn == position_.turn) ReleasePot(pot);
        }
    }

    void End(TerminalReason reason) {
        position_.phase = Phase::Ended;
        position_.terminalReason = reason;
        position_.closingTeam = reason == TerminalReason::Closed ? position_.ActingTeam() : -1;
        position_.blockedDiscard = -1;
        // This stays the last event, since `Play` does nothing more once the phase is `Ended`;
        // `BrazilKnowledge::Read` refuses a history that goes on after it.
        Record({.kind = BrazilEventKind::RoundEnded});
    }

    BrazilPosition& position_;
};

} // namespace

std::vector<BrazilAction> BrazilEngine::LegalActions(const BrazilGameState& state) {
    return BrazilTurnRules(state.Data()).Moves();
}

BrazilVerdict BrazilEngine::ValidateAction(const BrazilGameState& state, const BrazilActionDto& action) {
    return BrazilTurnRules(state.Data()).Judge(action);
}

bool BrazilEngine::IsLegal(const BrazilGameState& state, const BrazilActionDto& action) {
    return ValidateAction(state, action).action.has_value();
}

BrazilGameState BrazilEngine::Apply(const BrazilGameState& state, const BrazilActionDto& action) {
    const BrazilVerdict verdict = ValidateAction(state, action);
    if (!verdict.action) throw InvalidOperationError("Illegal Brazilian action: " + std::string(verdict.reason));
    return ApplyLegal(state, *verdict.action);
}

// Goes through the document form, so that an action built by hand is judged too; what is played is
// the action as the rules read it back.
BrazilGameState BrazilEngine::Apply(const BrazilGameState& state, const BrazilAction& action) {
    return Apply(state, action.ToDto(state.Profile()));
}

// The copy is needed because states share their position. `Mover` checks nothing, so the move must
// be legal here.
BrazilGameState BrazilEngine::ApplyLegal(const BrazilGameState& state, const BrazilAction& action) {
    auto next = std::make_shared<BrazilPosition>(state.Data());
    Mover(*next).Play(action);
    return BrazilGameState(std::move(next));
}

} // namespace burraco
