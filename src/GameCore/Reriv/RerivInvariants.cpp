/*
 * Decides whether a state document describes a possible round, and raises an error naming the
 * first rule it breaks. The checks run from the raw document, with its sizes, ranges and card
 * zones, to a position built from it, on which the scores, the ending and the legal moves are
 * worked out again and compared. The order matters, since later checks index lists and events that
 * earlier ones have bounded. A much smaller check covers positions that the engine has just
 * changed.
 */
#include "GameCore/Reriv/RerivInvariants.h"

#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivEngine.h"
#include "GameCore/Reriv/RerivScoring.h"

#include <fmt/core.h>

namespace burraco::RerivInvariants {
namespace {

using Kind = PublicEventKindV3;

void Require(bool condition, std::string_view reason) {
    if (!condition) throw ArgumentError(fmt::format("Invalid v3 state: {}", reason));
}

// Serves enumerations too: a document can carry a number that names no enumerator, and the bounds
// rely on the order of declaration.
template <class T>
bool Within(T value, T low, T high) {
    return value >= low && value <= high;
}

void CheckEnvelope(const StateV3Dto& state) {
    const PublicStateV3Dto& open = state.publicState;
    Require(state.version == WireV3::ContractVersion, "envelope");
    Require(open.version == WireV3::ContractVersion, "public envelope");
    // Built only for its constructor, which raises an error for rules that the engine does not
    // implement.
    static_cast<void>(RerivMeldRules(open.rules));
    Require(state.hands.size() == SeatCount && state.potCards.size() == PotCount, "private zones");
    Require(HasZoneSizes(open), "public zones");
}

void CheckTurn(const PublicStateV3Dto& open) {
    Require(IsSeat(open.currentPlayer) && IsTurn(open.turn) && Within(open.phase, Phase::Draw, Phase::Ended) &&
                Within(open.terminalReason, TerminalReason::None, TerminalReason::Stallo),
            "turn/phase");

    const AdministrationV3Dto& record = open.administration;
    // Each finished turn passes play to the next seat, so the turn number fixes the player. With
    // four seats and dealer 3, seat 0 begins, and turn 6 belongs to seat (0 + 6) % 4 = 2.
    Require(IsSeat(record.dealer) && record.firstPlayer == NextSeat(record.dealer) &&
                open.currentPlayer == (record.firstPlayer + open.turn) % SeatCount,
            "deal order");

    // A closing discard leaves currentPlayer on the player who closed, so that seat's team must be
    // the closing team.
    const int closingTeam = open.terminalReason == TerminalReason::Closed ? TeamOf(open.currentPlayer) : -1;
    Require((open.phase == Phase::Ended) == (open.terminalReason != TerminalReason::None) &&
                open.closingTeam == closingTeam,
            "terminal context");
}

void CheckStock(const StateV3Dto& state) {
    const int count = state.publicState.stockCount;
    // A seat about to draw needs one card above the reserve. Once the turn's draw is done, the
    // stock may stand exactly at the reserve.
    const int least = RerivTable::StockReserve + (state.publicState.phase == Phase::Draw ? 1 : 0);
    Require(count == std::ssize(state.stock) && Within(count, least, RerivPosition::InitialStock), "stock");
}

// An untaken pot has no recipient, and a taken one has a seat. A covered pot also needs an empty
// hand, because its recipient gets no cards before the release. Comparing with a rebuilt document
// pins the card count to the status, and the private cards must match that count.
bool IsAllocated(const StateV3Dto& state, int index) {
    const PotV3Dto& pot = state.publicState.pots[index];
    if (pot.status == PotStatusV3::Untaken ? pot.recipient != -1 : !IsSeat(pot.recipient)) return false;
    if (pot.status == PotStatusV3::Covered && !state.hands[pot.recipient].empty()) return false;
    return pot == RerivPot{pot.status, pot.recipient}.ToDto() && std::ssize(state.potCards[index]) == pot.cardCount;
}

void CheckPots(const StateV3Dto& state) {
    const std::vector<PotV3Dto>& pots = state.publicState.pots;
    for (int index = 0; index < PotCount; ++index) {
        Require(Within(pots[index].status, PotStatusV3::Untaken, PotStatusV3::Released), "pot status");
        Require(IsAllocated(state, index), "pot allocation");
    }
    // The second pot can be taken only after the first, and by the other team, so no team ever has
    // both.
    Require(pots[1].status == PotStatusV3::Untaken ||
                (pots[0].status != PotStatusV3::Untaken && TeamOf(pots[0].recipient) != TeamOf(pots[1].recipient)),
            "pot acquisition order");
}

// Hands, pots, melds, stock and discard pile together must make up the whole double deck, so a
// card missing from one zone must turn up in another.
void CheckDeck(const StateV3Dto& state) {
    std::vector<int> cards;
    const auto gather = [&](const std::vector<int>& zone) { cards.insert(cards.end(), zone.begin(), zone.end()); };
    std::ranges::for_each(state.hands, gather);
    std::ranges::for_each(state.potCards, gather);
    std::ranges::for_each(state.publicState.melds, gather, &MeldV3Dto::layout);
    gather(state.stock);
    gather(state.publicState.discard);
    Require(CardSet::OfDistinct(cards) == CardSet::All(), "108 unique cards");
}

// Copies count: two known cards of one face need two such cards in the hand. The sort check stands
// first because the inclusion test needs both lists sorted; the hand is taken by value since it is
// overwritten with faces.
bool KnownFacesFit(const std::vector<int>& known, std::vector<int> hand) {
    std::ranges::transform(hand, hand.begin(), CardFaces::Of);
    std::ranges::sort(hand);
    return std::ranges::is_sorted(known) && std::ranges::includes(hand, known);
}

void CheckSeat(const StateV3Dto& state, int seat) {
    const PublicStateV3Dto& open = state.publicState;
    const std::vector<int>& hand = state.hands[seat];
    Require(std::ranges::is_sorted(hand), "hand order");

    auto held = std::ssize(hand);
    // Only a covered pot adds cards here: an untaken one has no recipient, and a released one has
    // already moved its cards into the hand.
    for (const PotV3Dto& pot : open.pots)
        if (pot.recipient == seat) held += pot.cardCount;
    Require(open.handCounts[seat] == held, "hand count");

    Require(KnownFacesFit(open.knownFaces[seat], hand) &&
                std::ranges::all_of(open.discardsBySeat[seat], CardFaces::IsValid) && IsTurn(open.pickupsBySeat[seat]),
            "public knowledge");
}

// Shared by full validation and the check after each move. A block may exist only between draw and
// discard and must name a card in the acting hand. That hand may be empty only once the round is
// over, since a player without cards could not finish the turn.
void CheckActingHand(const RerivPosition& position) {
    const RerivTurn turn = position.Turn();
    const int blocked = turn.blockedDiscard;
    Require(blocked == -1 ||
                (turn.table.phase == Phase::Play && CardCodes::IsValid(blocked) && turn.hand.Contains(blocked)),
            "blocked singleton");
    Require(position.IsTerminal() || !turn.hand.Empty(), "empty acting hand");
}

void CheckAdministration(const PublicStateV3Dto& open) {
    const AdministrationV3Dto& record = open.administration;
    // With no events this is -1, which leaves -1, meaning no call, as the only index accepted. The
    // range check must precede the lookups below, which use these indices directly.
    const int lastEvent = static_cast<int>(open.events.size()) - 1;
    Require(Within(record.timeoutCallEvent, -1, lastEvent) && Within(record.stalloObservationEvent, -1, lastEvent) &&
                Within(record.stalloQualifyingTurns, 0, RerivTable::StalloTurns),
            "administration indices");
    Require(record.timeoutCallEvent < 0 ? record.timeoutFinalTurn == -1 && !record.firstPlayerHasStartedAtCall
                                        : open.events[record.timeoutCallEvent].kind == Kind::TimeoutCalled &&
                                              record.timeoutFinalTurn >= open.turn,
            "timeout boundary");
    // Without an observation the count must be 0, so that a new one starts from nothing.
    Require(record.stalloObservationEvent < 0
                ? record.stalloQualifyingTurns == 0
                : open.events[record.stalloObservationEvent].kind == Kind::StalloObservationStarted,
            "stallo boundary");
}

void CheckEvent(const PublicEventV3Dto& event, int currentTurn) {
    Require(event.version == WireV3::ContractVersion &&
                Within(event.kind, Kind::DrawStock, Kind::StalloObservationEnded) && Within(event.turn, 0, currentTurn),
            "event envelope");
    Require(event.HasItsContext(), "event context");

    // Drawing and taking or revealing a pot are public acts with hidden cards, so a log that
    // listed cards there would give them away.
    const bool hidden = event.kind == Kind::DrawStock || event.kind == Kind::TakePot || event.kind == Kind::RevealPot;
    Require(!hidden || (event.publicCards.empty() && event.addedCards.empty() && event.resultLayout.empty() &&
                        event.resultRoles.empty()),
            "hidden event cards");
}

/// While the referee watches for a stallo, each turn can only have swapped the lone discard for another card.
void CheckStalloObservation(const PublicStateV3Dto& open) {
    const AdministrationV3Dto& record = open.administration;
    if (record.stalloObservationEvent < 0) return;
    Require(open.rules.stalloScoring != StalloScoringV3::Unresolved,
            "unresolved stallo observation cannot produce a scored state");

    std::vector<const PublicEventV3Dto*> moves;
    // CheckAdministration has already shown that the index lies within the log. If the observation
    // is the last event, the span is empty.
    for (const PublicEventV3Dto& event : std::span(open.events).subspan(record.stalloObservationEvent + 1)) {
        // Relies on the order of the kinds: the moves come first and Discard is the last of them,
        // so pot and referee events are passed over.
        if (event.kind > Kind::Discard) continue;
        Require(event.kind == Kind::Discard || (event.kind == Kind::CollectDiscard && event.publicCards.size() == 1),
                "nonqualifying observation");
        moves.push_back(&event);
    }
    // A pickup still waiting for its discard does not count: five moves are two finished turns and
    // one begun.
    Require(std::ranges::count(moves, Kind::Discard, &PublicEventV3Dto::kind) == record.stalloQualifyingTurns,
            "observed turn count");

    const int firstTurn = open.events[record.stalloObservationEvent].turn;
    for (int index = 0; index < std::ssize(moves); ++index) {
        const PublicEventV3Dto& move = *moves[index];
        // Moves come in pairs, a pickup and then a discard by the same seat. If the observation
        // began on turn 12, the move at index 3 belongs to turn 12 + 3 / 2 = 13 and is a discard.
        Require(move.turn == firstTurn + index / 2 && move.seat == (record.firstPlayer + move.turn) % SeatCount &&
                    move.kind == (index % 2 == 0 ? Kind::CollectDiscard : Kind::Discard),
                "observed swaps");
    }
}

void CheckInitialDeal(const RerivPosition& position) {
    const RerivTable& table = position.table;
    const auto dealt = [](CardSet hand) { return hand.Count() == HandSize; };
    Require(table.stockCount == RerivPosition::InitialStock && std::ranges::all_of(position.hands, dealt) &&
                table.discard.size() == 1 && table.melds.empty() && table.pots[0].status == PotStatusV3::Untaken,
            "initial deal");
}

// Each ending must show the condition that causes it. After a closure the closing player is still
// the one to act, so the turn's hand is the emptied one, and the last card of the pile is the
// discard that closed.
void CheckEnding(const RerivTurn& turn) {
    const RerivTable& table = turn.table;
    switch (table.terminalReason) {
        case TerminalReason::None: return;
        case TerminalReason::Closed:
            return Require(turn.TookPot() && table.HasBurraco(turn.Team()) && turn.hand.Empty() &&
                               !table.discard.empty() && !CardCodes::IsWild(table.discard.back()),
                           "closure");
        case TerminalReason::StockExhausted:
            return Require(table.stockCount == RerivTable::StockReserve, "stock terminal");
        case TerminalReason::Timeout:
            return Require(table.turn == table.administration.timeoutFinalTurn, "timeout terminal");
        case TerminalReason::Stallo:
            return Require(table.administration.stalloQualifyingTurns == RerivTable::StalloTurns, "stallo terminal");
    }
}

} // namespace

RerivPosition Validate(const StateV3Dto& state) {
    const PublicStateV3Dto& open = state.publicState;
    CheckEnvelope(state);
    CheckTurn(open);
    CheckStock(state);
    // A meld must come back unchanged after being read and written again, so each meld has just
    // one accepted form.
    for (const MeldV3Dto& meld : open.melds) Require(RerivMeld::FromDto(meld).ToDto() == meld, "noncanonical meld");
    CheckPots(state);
    CheckDeck(state);
    for (int seat = 0; seat < SeatCount; ++seat) CheckSeat(state, seat);

    // The conversion waits until the sizes, zones and cards are known to fit; the checks from here
    // on can use the game's own types.
    const RerivPosition position = RerivPosition::FromDto(state);
    const RerivTurn turn = position.Turn();
    CheckActingHand(position);
    Require(std::ranges::equal(open.scores, RerivScoring::Calculate(position)), "scores");
    CheckAdministration(open);
    for (const PublicEventV3Dto& event : open.events) CheckEvent(event, open.turn);
    CheckStalloObservation(open);
    // An untouched deal can be checked exactly. After any event, even a referee call before the
    // first draw, this check no longer applies.
    if (open.turn == 0 && open.phase == Phase::Draw && open.events.empty()) CheckInitialDeal(position);
    CheckEnding(turn);
    // A lone card may be blocked or unfit to close with, which would leave the player stuck, so at
    // least one legal move must exist.
    if (open.phase == Phase::Play && turn.hand.Count() == 1)
        Require(!RerivEngine::LegalMoves(turn).empty(), "no singleton continuation.");
    return position;
}

// Checks the acting hand, the block and the stallo count, and nothing else: the deck, the scores
// and the log are not examined again after a move.
void ValidateSuccessor(const RerivPosition& position) {
    CheckActingHand(position);
    Require(position.table.administration.stalloQualifyingTurns <= RerivTable::StalloTurns, "administration indices");
}

// Covers the lists with one entry for each pot, team or seat. Melds, events and the discard pile
// vary in length and are left out.
bool HasZoneSizes(const PublicStateV3Dto& open) {
    return open.pots.size() == PotCount && open.scores.size() == TeamCount && open.handCounts.size() == SeatCount &&
           open.knownFaces.size() == SeatCount && open.discardsBySeat.size() == SeatCount &&
           open.pickupsBySeat.size() == SeatCount;
}

} // namespace burraco::RerivInvariants
