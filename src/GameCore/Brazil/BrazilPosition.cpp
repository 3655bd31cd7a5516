/*
 * Converts a state document into a compact position and back, and refuses documents that break the
 * rules of a consistent round. Read checks in two stages: CheckZones looks at the raw document, so
 * that its seats, pots and cards can then be indexed and packed, and CheckProgress looks at the
 * filled position, because it relies on the position's own queries and on its event log. The
 * queries at the end derive their answers from the pots and melds each time, so there is no cached
 * result to keep up to date.
 */
#include "GameCore/Brazil/BrazilPosition.h"

#include "Contracts/Errors.h"
#include "GameCore/Brazil/BrazilKnowledge.h"
#include "GameCore/Brazil/BrazilMeldRules.h"

#include <algorithm>

namespace burraco {
namespace {

void Require(bool holds, const char* message) {
    if (!holds) throw ArgumentError(message);
}

// Turn 0 belongs to the seat after the dealer. With four seats and dealer 3, turn 0 gives (3 + 0 +
// 1) % 4 = 0 and turn 5 gives seat 1.
int SeatAtTurn(int dealer, int turn) {
    return (dealer + turn + 1) % SeatCount;
}

// The order matters: the dealer is checked before the seat at turn is derived from it, and the
// sizes checked here let later code index hands and pots directly. Equal neighbours count as
// sorted, so this is no check for duplicates. A round has a terminal reason exactly when its phase
// is Ended.
bool IsWellFormed(const BrazilStateDto& dto) {
    return dto.version == 1 && IsSeat(dto.dealer) && dto.phase >= Phase::Draw && dto.phase <= Phase::Ended &&
           IsTurn(dto.turn) && dto.currentPlayer == SeatAtTurn(dto.dealer, dto.turn) && dto.hands.size() == SeatCount &&
           std::ranges::all_of(dto.hands, std::ranges::is_sorted) && dto.pots.size() == PotCount &&
           dto.potCards.size() == PotCount && dto.terminalReason >= TerminalReason::None &&
           dto.terminalReason <= TerminalReason::StockExhausted &&
           (dto.phase == Phase::Ended) == (dto.terminalReason != TerminalReason::None);
}

// Gathers the cards of the stock, the pile, the hands, the pots and the melds, and compares them
// with the profile's whole deck. A lost card is refused, and so is a joker in a profile that plays
// without them.
bool CardsConserved(const BrazilStateDto& dto, const BrazilProfile& profile) {
    std::vector<int> cards = dto.stock;
    const auto add = [&](const std::vector<int>& zone) { cards.insert(cards.end(), zone.begin(), zone.end()); };
    add(dto.discard);
    std::ranges::for_each(dto.hands, add);
    std::ranges::for_each(dto.potCards, add);
    std::ranges::for_each(dto.melds, add, &BrazilMeldDto::layout);
    return CardSet::OfDistinct(cards) == profile.Deck();
}

bool IsValidPot(const BrazilStateDto& dto, const BrazilPotDto& pot, std::size_t cards) {
    switch (pot.status) {
        case BrazilPotStatus::Untaken: return pot.recipient == -1 && pot.releaseTurn == -1 && cards == PotSize;
        // A covered pot waits for its recipient's next turn, and a window of SeatCount turns holds
        // each seat once. With dealer 3 and turn 5, the window is turns 6 to 9, and seat 1 fits
        // only turn 9. The recipient is matched with a computed seat before it is used as an
        // index, and that seat's hand must still be empty.
        case BrazilPotStatus::Covered:
            return cards == PotSize && pot.releaseTurn > dto.turn && pot.releaseTurn <= dto.turn + SeatCount &&
                   pot.recipient == SeatAtTurn(dto.dealer, pot.releaseTurn) && dto.hands[pot.recipient].empty();
        case BrazilPotStatus::Released: return IsSeat(pot.recipient) && pot.releaseTurn == -1 && cards == 0;
        case BrazilPotStatus::Recycled: return pot.recipient == -1 && pot.releaseTurn == -1 && cards == 0;
    }
    // Reached only by a status value outside the four cases, which is refused like any other bad
    // pot.
    return false;
}

/// What must hold before the document's zones fit a position.
void CheckZones(const BrazilStateDto& dto, const BrazilMeldRules& rules) {
    Require(IsWellFormed(dto), "Malformed Brazilian state.");
    // The result is dropped, as the call is made here only for what it refuses. Read converts the
    // melds again when it fills the position.
    for (const BrazilMeldDto& meld : dto.melds) rules.Read(meld);
    Require(CardsConserved(dto, rules.Profile()), "Brazilian physical card conservation failed.");
    for (int pot = 0; pot < PotCount; ++pot) {
        Require(IsValidPot(dto, dto.pots[pot], dto.potCards[pot].size()),
                "Invalid Brazilian pot allocation or visibility.");
    }
    // A recipient of -1 means that nobody has the pot, so the teams are compared only when both
    // pots have a recipient. Covered pots count here too.
    const int first = dto.pots[0].recipient;
    const int second = dto.pots[1].recipient;
    Require(first < 0 || second < 0 || TeamOf(first) != TeamOf(second), "A team cannot take two pots.");
}

// Between moves a hand may be empty only while its seat waits for a covered pot. The acting seat
// gets no such exception, and the stock must still hold a card to draw.
bool IsLiveBoundary(const BrazilPosition& position) {
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (position.hands[seat].Empty() && !position.AwaitsCoveredPot(seat)) return false;
    }
    return position.closingTeam == -1 && !position.stock.empty() && !position.ActingHand().Empty();
}

// An exhausted stock ends the round only if no pot is left to refill it, and then no team has
// closed. Any other reason is held to the conditions of a closing: the acting team closed with an
// empty hand, a pot condition that is met and a qualifying canastra.
bool IsValidEnding(const BrazilPosition& position) {
    if (position.terminalReason == TerminalReason::StockExhausted)
        return position.stock.empty() && position.FirstUntakenPot() < 0 && position.closingTeam == -1;
    const int team = position.ActingTeam();
    return position.closingTeam == team && position.ActingHand().Empty() && position.PotAllowsClosure(team) &&
           position.HasClosingCanastra(team);
}

void CheckProgress(const BrazilPosition& position) {
    if (position.phase == Phase::Ended) {
        Require(!position.events.Empty() && position.events.Back().kind == BrazilEventKind::RoundEnded,
                "Terminal snapshot lacks RoundEnded.");
        Require(IsValidEnding(position), "Invalid Brazilian terminal condition.");
    } else {
        Require(IsLiveBoundary(position), "Invalid live turn boundary.");
    }
    const int blocked = position.blockedDiscard;
    // A block exists only with an open pile and in the Play phase, and the acting hand must hold
    // the card. The id is checked for validity before the hand is asked about it.
    Require(blocked == -1 || (!position.profile->ClosedDiscard() && position.phase == Phase::Play &&
                              CardCodes::IsValid(blocked) && position.ActingHand().Contains(blocked)),
            "Invalid singleton pickup restriction.");
}

// Ids are narrowed to a byte without a check, so the zones must have passed CheckZones first.
void Pack(auto&& cards, auto& packed) {
    for (int card : cards) packed.push_back(static_cast<std::uint8_t>(card));
}

} // namespace

BrazilPosition BrazilPosition::Read(const BrazilStateDto& dto) {
    const BrazilMeldRules rules(BrazilProfile::Resolve(dto.rules));
    CheckZones(dto, rules);

    // The profile pointer outlives the local rules object, because profiles are static and cannot
    // be copied.
    BrazilPosition position{.profile = &rules.Profile(),
                            .dealer = dto.dealer,
                            .currentPlayer = dto.currentPlayer,
                            .phase = dto.phase,
                            .turn = dto.turn,
                            .pots = {dto.pots[0], dto.pots[1]},
                            .blockedDiscard = dto.blockedDiscard,
                            .terminalReason = dto.terminalReason,
                            .closingTeam = dto.closingTeam};
    for (int seat = 0; seat < SeatCount; ++seat) position.hands[seat] = CardSet::Of(dto.hands[seat]);
    Pack(dto.stock, position.stock);
    // The document lists the stock from the top down, while a Pile keeps its top card last. A
    // document stock of 7, 3, 9 becomes 9, 3, 7, so that 7 is drawn first. The discard pile has
    // the same order in both forms.
    std::ranges::reverse(position.stock);
    Pack(dto.discard, position.discard);
    for (int pot = 0; pot < PotCount; ++pot) Pack(dto.potCards[pot], position.potCards[pot]);
    for (const BrazilMeldDto& meld : dto.melds) position.melds.push_back(rules.Read(meld));
    for (const BrazilEventDto& event : dto.events) position.events.Append(event);

    // Needs the events already appended, since an ended round is recognised by its last one.
    CheckProgress(position);
    BrazilKnowledge::Read(position, dto.events);
    return position;
}

// Undoes the conversions of Read, so the stock is written from its end to its beginning to put the
// top card first again.
BrazilStateDto BrazilPosition::ToDto() const {
    BrazilStateDto dto{.rules = profile->Settings(),
                       .dealer = dealer,
                       .currentPlayer = currentPlayer,
                       .phase = phase,
                       .turn = turn,
                       .stock = {std::reverse_iterator(stock.end()), std::reverse_iterator(stock.begin())},
                       .discard = {discard.begin(), discard.end()},
                       .pots = {pots.begin(), pots.end()},
                       .blockedDiscard = blockedDiscard,
                       .events = events.ToVector(),
                       .terminalReason = terminalReason,
                       .closingTeam = closingTeam};
    for (CardSet hand : hands) dto.hands.push_back(hand.ToVector());
    for (const BrazilMeld& meld : melds) dto.melds.push_back(meld.ToDto());
    for (const auto& cards : potCards) dto.potCards.emplace_back(cards.begin(), cards.end());
    return dto;
}

CardSet BrazilPosition::DiscardSet() const {
    CardSet cards;
    for (int card : discard) cards.Add(card);
    return cards;
}

// Pots go in index order, so the lowest untaken index is the next one.
int BrazilPosition::FirstUntakenPot() const {
    for (int pot = 0; pot < PotCount; ++pot) {
        if (pots[pot].status == BrazilPotStatus::Untaken) return pot;
    }
    return -1;
}

// The recipient is tested first because -1 is not a seat and has no team.
bool BrazilPosition::TookPot(int team) const {
    return std::ranges::any_of(
        pots, [&](const BrazilPotDto& pot) { return pot.recipient >= 0 && TeamOf(pot.recipient) == team; });
}

// If the other team took one pot and the second was recycled into the stock, a team without a pot
// may still close. While a pot is untaken it may not, since it would win that pot instead.
bool BrazilPosition::PotAllowsClosure(int team) const {
    return TookPot(team) ||
           (FirstUntakenPot() < 0 && std::ranges::count(pots, BrazilPotStatus::Recycled, &BrazilPotDto::status) > 0);
}

bool BrazilPosition::AwaitsCoveredPot(int seat) const {
    return std::ranges::any_of(
        pots, [&](const BrazilPotDto& pot) { return pot.status == BrazilPotStatus::Covered && pot.recipient == seat; });
}

bool BrazilPosition::HasClosingCanastra(int team) const {
    const BrazilMeldRules rules(*profile);
    return std::ranges::any_of(
        melds, [&](const BrazilMeld& meld) { return meld.Team() == team && rules.QualifiesForClosure(meld); });
}

} // namespace burraco
