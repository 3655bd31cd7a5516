/*
 * Builds Brazilian states from a deal or a document and turns them back into documents and views.
 * A new round is written as a snapshot and goes through `Restore`, just as a document from outside
 * does; one without history first gets an opening event made from its open cards. `Observe` joins
 * the position, freshly calculated scores and, on request, what the events reveal into the view of
 * one seat.
 */
#include "GameCore/Brazil/BrazilGameState.h"

#include "Contracts/Wire.h"
#include "GameCore/Brazil/BrazilEngine.h"
#include "GameCore/Brazil/BrazilKnowledge.h"
#include "GameCore/Brazil/BrazilScoring.h"
#include "GameCore/SeededRandom.h"

namespace burraco {
namespace {

// A closed pile shows its last card alone, an open one all of them: 4, 9, 17 gives 17 or the full
// three. The test for an empty pile keeps `end() - 1` from stepping before the start.
std::vector<int> VisiblePile(const auto& pile, const BrazilProfile& profile) {
    return {profile.ClosedDiscard() && !pile.empty() ? pile.end() - 1 : pile.begin(), pile.end()};
}

// The event carries faces, not card ids, but counts the whole pile. A closed pile of five gives
// one face and a count of 5, from which `BrazilKnowledge::Read` infers four unknown cards.
BrazilEventDto FirstEvent(BrazilEventKind kind, const BrazilStateDto& state, const BrazilProfile& profile) {
    std::vector<int> faces = VisiblePile(state.discard, profile);
    for (int& card : faces) card = BrazilProfile::Face(card);
    return {.kind = kind,
            .turn = state.turn,
            .seat = state.currentPlayer,
            .cards = std::move(faces),
            .pileCount = static_cast<int>(state.discard.size())};
}

void AddHistory(BrazilPublicStateDto& table, const BrazilPosition& position) {
    table.events = position.events.ToVector();
    BrazilKnowledge knowledge = BrazilKnowledge::Read(position, table.events);
    table.rememberedDiscardFaces = std::move(knowledge.pile);
    // Writes into lists that must already exist, one for each seat; `Observe` creates them with
    // the table.
    std::ranges::move(knowledge.hands, table.knownHandFaces.begin());
    table.historyIncluded = true;
    // `front()` is valid here because `BrazilKnowledge::Read` has already refused an empty
    // history.
    table.historyFromDeal = table.events.front().kind == BrazilEventKind::Deal;
}

} // namespace

BrazilGameState BrazilGameState::New(std::uint64_t seed, std::string_view profile, int dealer) {
    if (!IsSeat(dealer)) throw OutOfRangeError("There is no such seat.", "dealer");
    const BrazilProfile& rules = BrazilProfile::Resolve(profile);

    std::vector<int> deck = rules.DeckCards();
    SeededRandom(seed).Shuffle(deck);
    Deal deal = Deal::From(deck, NextSeat(dealer));
    BrazilStateDto state{.rules = rules.Settings(),
                         .dealer = dealer,
                         .currentPlayer = NextSeat(dealer),
                         .hands = std::move(deal.hands),
                         .stock = std::move(deal.stock),
                         .discard = {deal.firstDiscard},
                         .pots = std::vector<BrazilPotDto>(PotCount),
                         .potCards = std::move(deal.pots)};
    // Added last, since it takes the turn, the seat and the open card from the finished state.
    state.events.push_back(FirstEvent(BrazilEventKind::Deal, state, rules));
    return Restore(state);
}

BrazilGameState BrazilGameState::Restore(const BrazilStateDto& snapshot) {
    BrazilGameState state(std::make_shared<const BrazilPosition>(BrazilPosition::Read(snapshot)));
    // Discarding a lone card empties the hand, which has to win a pot or close the round. Where
    // neither that nor a meld is legal, the seat would be stuck, so the snapshot is refused. The
    // moves are listed for this case alone, as that is the costly part.
    const bool holdsOneCard = state.Data().ActingHand().Count() == 1;
    if (state.Phase() == Phase::Play && holdsOneCard && BrazilEngine::LegalActions(state).empty())
        throw ArgumentError("Brazilian snapshot has no legal singleton continuation.");
    return state;
}

BrazilGameState BrazilGameState::RestoreWithoutHistory(BrazilStateDto snapshot) {
    snapshot.events = {FirstEvent(BrazilEventKind::Snapshot, snapshot, BrazilProfile::Resolve(snapshot.rules))};
    // An ended round also gets its closing event, with the same turn as the snapshot, because the
    // turns of a history may not run backwards.
    if (snapshot.phase == Phase::Ended)
        snapshot.events.push_back({BrazilEventKind::RoundEnded, snapshot.turn, snapshot.currentPlayer});
    return Restore(snapshot);
}

BrazilGameState BrazilGameState::FromJson(std::string_view json) {
    return Restore(Wire::Read<BrazilStateDto>(json));
}

std::string BrazilGameState::ToJson() const {
    return Wire::Json(ExportFullState());
}

std::string BrazilGameState::Fingerprint() const {
    return Sha256Hex(ToJson());
}

BrazilObservationDto BrazilGameState::Observe(int viewer, PublicHistory history) const {
    if (!IsSeat(viewer)) throw OutOfRangeError("There is no such seat.", "viewer");

    const BrazilPosition& position = *position_;
    const std::array scores = BrazilScoring::Calculate(*this);
    BrazilPublicStateDto table{.rules = Rules(),
                               .dealer = position.dealer,
                               .currentPlayer = position.currentPlayer,
                               .phase = position.phase,
                               .turn = position.turn,
                               .stockCount = position.stock.size(),
                               .discardCount = position.discard.size(),
                               .visibleDiscard = VisiblePile(position.discard, Profile()),
                               .knownHandFaces = std::vector<std::vector<int>>(SeatCount),
                               .pots = {position.pots.begin(), position.pots.end()},
                               .scores = {scores.begin(), scores.end()},
                               .terminalReason = position.terminalReason,
                               .closingTeam = position.closingTeam};
    // A seat that waits for its covered pot has an empty hand in the position, yet the table
    // counts the pot's cards as its own.
    for (int seat = 0; seat < SeatCount; ++seat)
        table.handCounts.push_back(position.AwaitsCoveredPot(seat) ? PotSize : position.hands[seat].Count());
    table.melds.reserve(position.melds.size());
    for (const BrazilMeld& meld : position.melds) table.melds.push_back(meld.ToDto());
    if (history == PublicHistory::Included) AddHistory(table, position);

    // The viewer's hand comes straight from the position, so it is still empty while a covered pot
    // is awaited. The blocked card is told only to the seat on turn; the others get -1.
    return {.viewer = viewer,
            .ownHand = position.hands[viewer].ToVector(),
            .blockedDiscard = viewer == position.currentPlayer ? position.blockedDiscard : -1,
            .publicState = std::move(table)};
}

} // namespace burraco
