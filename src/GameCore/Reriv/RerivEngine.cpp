/*
 * Carries out moves and referee calls on a round. One transition class changes a position in
 * place: inside a fresh copy of a state and with its history, or directly in a search's own
 * position and without one. An outside action is judged first and becomes a packed move, while a
 * move passed straight in is taken as legal; both end in the successor check. Within a turn,
 * control runs from the draw or pickup through melds to the discard, which alone passes the turn
 * on or ends the round.
 */
#include "GameCore/Reriv/RerivEngine.h"

#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivInvariants.h"
#include "GameCore/Reriv/RerivLegality.h"

#include <fmt/core.h>

namespace burraco {
namespace {

using EventKind = PublicEventKindV3;

PublicEventV3Dto RefereeEvent(const RerivTable& table, EventKind kind, TerminalReason reason = TerminalReason::None) {
    return {.kind = kind, .turn = table.turn, .administration = table.administration, .terminalReason = reason};
}

/// Carries out one legal move of the seat to act, and records it when given a history.
class Transition {
public:
    // The seat is copied because EndTurn moves currentPlayer on. Members initialise in declaration
    // order, and that order matters: table_ supplies seat_, and seat_ picks hand_.
    Transition(RerivPosition& position, RerivHistory* history)
        : position_(position),
          table_(position.table),
          history_(history),
          seat_(table_.currentPlayer),
          hand_(position.hands[seat_]) {}

    void Play(const RerivMove& move) {
        // Recorded before anything changes, since collecting clears the pile that the event shows,
        // and so that the move precedes the pot and referee events it causes.
        if (history_) Record(move);
        switch (move.kind) {
            case ActionKind::DrawStock: return Draw();
            case ActionKind::CollectDiscard: return Collect();
            case ActionKind::CreateMeld:
            case ActionKind::ExtendMeld: return Meld(move);
            case ActionKind::Discard: return Discard(move.cards);
        }
    }

private:
    void Draw() {
        // The stock array is not shortened; stockCount marks its live part, next card last. At 40
        // the seat gets stock[39], and 39 cards remain.
        hand_.Add(position_.stock[--table_.stockCount]);
        table_.phase = Phase::Play;
        NoteProgress();
    }

    void Collect() {
        // Swapping the lone discard for another card is the turn a stallo observation counts, so
        // only a larger pile is progress.
        if (table_.discard.size() > 1) NoteProgress();
        position_.blockedDiscard = position_.Turn().BlockedByCollecting();
        for (int card : table_.discard) {
            hand_.Add(card);
            table_.knownFaces[seat_].Learn(CardFaces::Of(card));
        }
        table_.discard.clear();
        table_.phase = Phase::Play;
    }

    void Meld(const RerivMove& move) {
        PlayFromHand(move.cards);
        if (move.kind == ActionKind::CreateMeld)
            table_.melds.push_back(move.result);
        else
            table_.melds[move.meldIndex] = move.result;
        NoteProgress();
        if (hand_.Empty()) TakePot(PotStatusV3::Released);
    }

    void Discard(CardSet card) {
        PlayFromHand(card);
        table_.discard.push_back(card.Lowest());
        position_.blockedDiscard = -1;

        // Settled before TakePot, which gives the team its pot: asked afterwards, a hand that has
        // just earned the pot would count as closing.
        const bool closes = hand_.Empty() && table_.TookPot(TeamOf(seat_));
        if (hand_.Empty() && !closes) TakePot(PotStatusV3::Covered);
        RevealPartnersPot();
        // The reason is chosen before EndTurn counts this turn, so EndAfterDiscard sees
        // stalloQualifyingTurns without it.
        EndTurn(closes ? TerminalReason::Closed : table_.EndAfterDiscard());
    }

    void PlayFromHand(CardSet cards) {
        hand_ -= cards;
        for (int card : cards) {
            table_.knownFaces[seat_].Forget(CardFaces::Of(card));
            // The block names one physical card and lapses when that card leaves the hand;
            // CheckActingHand refuses a block on a card not held.
            if (card == position_.blockedDiscard) position_.blockedDiscard = -1;
        }
    }

    void NoteProgress() {
        AdministrationV3Dto& record = table_.administration;
        if (record.stalloObservationEvent < 0) return;
        record.stalloObservationEvent = -1;
        record.stalloQualifyingTurns = 0;
        Log(RefereeEvent(table_, EventKind::StalloObservationEnded));
    }

    // Pot 0 goes before pot 1. A covered pot keeps its cards in potCards, while a released one
    // moves them into the hand now. Whether the team already has a pot is not checked here, so the
    // move must be legal.
    void TakePot(PotStatusV3 status) {
        const int pot = table_.pots[0].status == PotStatusV3::Untaken ? 0 : 1;
        const bool covered = status == PotStatusV3::Covered;
        table_.pots[pot] = {status, seat_};
        if (!covered) Release(pot);
        Log({.kind = EventKind::TakePot, .turn = table_.turn, .seat = seat_, .pot = pot, .via = covered ? 1 : 0});
    }

    // Runs after each discard, a closing one included. If seat 0 covers a pot on turn 8, its
    // partner, seat 2, releases it by discarding on turn 10. A pot covered by the present discard
    // stays covered, because its recipient is seat_ itself.
    void RevealPartnersPot() {
        for (int pot = 0; pot < PotCount; ++pot) {
            const auto [status, recipient] = table_.pots[pot];
            if (status != PotStatusV3::Covered || recipient != PartnerOf(seat_)) continue;
            Release(pot);
            Log({.kind = EventKind::RevealPot, .turn = table_.turn, .seat = seat_, .pot = pot});
        }
    }

    void Release(int pot) {
        for (int card : position_.potCards[pot]) position_.hands[table_.pots[pot].recipient].Add(card);
        position_.potCards[pot].clear();
        table_.pots[pot].status = PotStatusV3::Released;
    }

    void EndTurn(TerminalReason reason) {
        // An observation still open here has seen no draw, meld or larger pile this turn, so the
        // turn qualifies.
        if (table_.administration.stalloObservationEvent >= 0) ++table_.administration.stalloQualifyingTurns;
        if (reason == TerminalReason::None) {
            table_.phase = Phase::Draw;
            table_.currentPlayer = NextSeat(seat_);
            ++table_.turn;
            return;
        }
        // The turn and currentPlayer stay with the last player, from whom the invariants derive
        // the closing team.
        table_.phase = Phase::Ended;
        table_.terminalReason = reason;
        if (reason == TerminalReason::Stallo) Log(RefereeEvent(table_, EventKind::StalloDeclared, reason));
        Log(RefereeEvent(table_, EventKind::RoundEnded, reason));
    }

    void Record(const RerivMove& move) {
        history_->events.Append(RerivHistory::Event(move, table_.turn, seat_, table_.discard));
        if (move.kind == ActionKind::CollectDiscard)
            ++history_->pickups[seat_];
        else if (move.kind == ActionKind::Discard)
            history_->discards.Append({seat_, CardFaces::Of(move.cards.Lowest())});
    }

    void Log(PublicEventV3Dto event) {
        if (history_) history_->events.Append(RerivHistory::Event(std::move(event)));
    }

    RerivPosition& position_;
    RerivTable& table_;
    RerivHistory* history_;
    int seat_;
    CardSet& hand_;
};

} // namespace

std::string_view RerivEngine::ValidateAction(const RerivGameState& state, const ActionV3Dto& action) {
    return RerivLegality::Judge(state.Position().Turn(), action).refusal.reason;
}

bool RerivEngine::IsLegal(const RerivGameState& state, const ActionV3Dto& action) {
    return ValidateAction(state, action).empty();
}

RerivGameState RerivEngine::Apply(const RerivGameState& state, const ActionV3Dto& action) {
    const RerivLegality::Verdict verdict = RerivLegality::Judge(state.Position().Turn(), action);
    if (!verdict.move) throw InvalidOperationError(fmt::format("Illegal v3 action: {}", verdict.refusal.reason));
    return ApplyLegal(state, *verdict.move);
}

RerivGameState RerivEngine::ApplyLegal(const RerivGameState& state, const RerivMove& move) {
    RerivGameState next = state;
    Transition(next.position_, &next.history_).Play(move);
    RerivInvariants::ValidateSuccessor(next.position_);
    return next;
}

void RerivEngine::ApplyLegal(RerivPosition& position, const RerivMove& move) {
    Transition(position, nullptr).Play(move);
    RerivInvariants::ValidateSuccessor(position);
}

RerivGameState RerivEngine::CallTimeout(const RerivGameState& state) {
    RerivGameState next = state;
    RerivTable& table = next.position_.table;
    AdministrationV3Dto& record = table.administration;
    if (state.IsTerminal() || record.timeoutCallEvent >= 0)
        throw InvalidOperationError("Timeout requires an active deal without a prior call.");

    // The present size is the index that the event appended below will get.
    record.timeoutCallEvent = next.history_.events.Size();
    record.firstPlayerHasStartedAtCall = table.currentPlayer == record.firstPlayer && table.phase != Phase::Draw;
    // With four seats and first player 0, a call in seat 2's turn 6 leaves 2 turns until the last
    // round, which ends with turn 6 + 2 + 4 - 1 = 11. In turn 8, a call before seat 0 draws also
    // gives 11; after the draw, that round no longer counts, and the last turn is 15.
    const int untilLastRound = record.firstPlayerHasStartedAtCall
                                   ? SeatCount
                                   : (record.firstPlayer - table.currentPlayer + SeatCount) % SeatCount;
    record.timeoutFinalTurn = table.turn + untilLastRound + SeatCount - 1;
    next.history_.events.Append(RerivHistory::Event(RefereeEvent(table, EventKind::TimeoutCalled)));
    return next;
}

RerivGameState RerivEngine::StartStalloObservation(const RerivGameState& state) {
    RerivGameState next = state;
    RerivTable& table = next.position_.table;
    if (table.phase != Phase::Draw || table.administration.stalloObservationEvent >= 0)
        throw InvalidOperationError("Referee observation requires a new turn boundary.");
    if (table.rules.StalloScoring() == StalloScoringV3::Unresolved)
        throw InvalidOperationError("Resolve stallo scoring before starting referee observation.");

    table.administration.stalloObservationEvent = next.history_.events.Size();
    next.history_.events.Append(RerivHistory::Event(RefereeEvent(table, EventKind::StalloObservationStarted)));
    return next;
}

} // namespace burraco
