/*
 * Makes states and turns them back into documents. A new round is dealt from a seed, while a
 * restored one passes the full validation before its history is copied. Exports combine the
 * position, which holds the present, with the history logs, which hold past events, discards and
 * pickups; scores are calculated afresh each time. The full document builds on the public one, and
 * JSON and fingerprint build on the full one.
 */
#include "GameCore/Reriv/RerivGameState.h"

#include "Contracts/Wire.h"
#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivInvariants.h"
#include "GameCore/Reriv/RerivScoring.h"
#include "GameCore/SeededRandom.h"

namespace burraco {
namespace {

RerivPosition DealtPosition(std::uint64_t seed, const RulesV3Dto& rules, int dealer) {
    const int first = NextSeat(dealer);
    RerivPosition position{.table = {.rules = RerivMeldRules(rules),
                                     .currentPlayer = first,
                                     .administration = {.dealer = dealer, .firstPlayer = first}}};

    // The seed is the only source of chance, so equal arguments deal the same round.
    SeededRandom random(seed);
    const Deal deal = Deal::From(Deck::Shuffle(random), first);
    std::ranges::transform(deal.hands, position.hands.begin(), CardSet::Of);
    for (int pot = 0; pot < PotCount; ++pot) position.SetPot(pot, deal.pots[pot]);
    position.table.discard.push_back(deal.firstDiscard);
    position.SetStock(deal.stock);
    return position;
}

} // namespace

PublicEventV3Dto RerivHistory::Event::ToDto() const {
    // An entry that came in as a document, such as a referee event or one from a restored state,
    // goes out as it is.
    const auto* played = std::get_if<Played>(&entry_);
    if (!played) return std::get<PublicEventV3Dto>(entry_);

    const RerivMove& move = played->move;
    ActionV3Dto action = move.ToDto();
    // The cast needs the move kinds to have the same numeric values in both enumerations.
    PublicEventV3Dto event{.kind = static_cast<PublicEventKindV3>(move.kind),
                           .turn = played->turn,
                           .seat = played->seat,
                           .addedCards = std::move(action.addedCards),
                           .meldIndex = action.meldIndex,
                           .meldKind = action.meldKind,
                           .suit = action.suit,
                           .resultLayout = std::move(action.resultLayout),
                           .resultRoles = std::move(action.resultRoles)};
    if (move.kind == ActionKind::CollectDiscard)
        event.publicCards.assign(played->pile.begin(), played->pile.end());
    else if (move.kind == ActionKind::Discard)
        event.publicCards = {action.discardCard};
    return event;
}

RerivGameState RerivGameState::New(std::uint64_t seed, const RulesV3Dto& rules, int dealer) {
    if (!IsSeat(dealer)) throw OutOfRangeError("The dealer must be a seat.", "dealer");
    RerivGameState state;
    state.position_ = DealtPosition(seed, rules, dealer);
    return state;
}

RerivGameState RerivGameState::Restore(const StateV3Dto& snapshot) {
    RerivGameState state;
    // Validation comes first because it also fixes the list sizes, without which the indexing by
    // seat below could run past the end.
    state.position_ = RerivInvariants::Validate(snapshot);

    const PublicStateV3Dto& open = snapshot.publicState;
    for (const PublicEventV3Dto& event : open.events) state.history_.events.Append(RerivHistory::Event(event));
    for (int seat = 0; seat < SeatCount; ++seat) {
        // The document groups discards by seat, so the order between seats is not recovered. Each
        // seat's own order is, and the export needs no more, since it groups them by seat again.
        for (int face : open.discardsBySeat[seat]) state.history_.discards.Append({seat, face});
        state.history_.pickups[seat] = open.pickupsBySeat[seat];
    }
    return state;
}

RerivGameState RerivGameState::FromJson(std::string_view json) {
    return Restore(Wire::Read<StateV3Dto>(json));
}

PublicStateV3Dto RerivGameState::ExportPublicState() const {
    const RerivTable& table = position_.table;
    const RerivScoring::TeamScores scores = RerivScoring::Calculate(position_);
    PublicStateV3Dto dto{.rules = Rules(),
                         .currentPlayer = table.currentPlayer,
                         .phase = table.phase,
                         .turn = table.turn,
                         .stockCount = table.stockCount,
                         .discard = {table.discard.begin(), table.discard.end()},
                         .discardsBySeat = std::vector<std::vector<int>>(SeatCount),
                         .pickupsBySeat = {history_.pickups.begin(), history_.pickups.end()},
                         .events = history_.events.ToVector(&RerivHistory::Event::ToDto),
                         .administration = table.administration,
                         .terminalReason = table.terminalReason,
                         .closingTeam = table.ClosingTeam(),
                         .scores = {scores.begin(), scores.end()}};
    for (int seat = 0; seat < SeatCount; ++seat) {
        // The count includes a covered pot, which belongs to its recipient although its cards are
        // not yet in the hand; CheckSeat expects the same sum.
        dto.handCounts.push_back(position_.HeldBy(seat).Count());
        dto.knownFaces.push_back(table.knownFaces[seat].ToVector());
    }
    for (const RerivMeld& meld : table.melds) dto.melds.push_back(meld.ToDto());
    for (const RerivPot& pot : table.pots) dto.pots.push_back(pot.ToDto());
    for (const auto& [seat, face] : history_.discards.ToVector()) dto.discardsBySeat[seat].push_back(face);
    return dto;
}

StateV3Dto RerivGameState::ExportFullState() const {
    // Cards are drawn from the end of the live part, so reading it backwards lists the next card
    // first. With 40 left, the list runs from stock[39] down to stock[0].
    StateV3Dto dto{.publicState = ExportPublicState(),
                   .stock = {position_.stock.rend() - position_.table.stockCount, position_.stock.rend()},
                   .blockedDiscard = position_.blockedDiscard};
    for (CardSet hand : position_.hands) dto.hands.push_back(hand.ToVector());
    for (const auto& cards : position_.potCards) dto.potCards.emplace_back(cards.begin(), cards.end());
    return dto;
}

std::string RerivGameState::ToJson() const {
    return Wire::Json(ExportFullState());
}

std::string RerivGameState::Fingerprint() const {
    // The document contains the event log, so two equal positions reached by different moves have
    // different fingerprints.
    return Sha256Hex(ToJson());
}

ObservationV3Dto RerivGameState::Observe(int viewer) const {
    if (!IsSeat(viewer)) throw OutOfRangeError("The viewer must be a seat.", "viewer");
    // Only the acting seat learns which card it may not discard; another viewer gets -1, the same
    // value as for no block.
    return {.publicState = ExportPublicState(),
            .viewer = viewer,
            .ownVisibleHand = position_.hands[viewer].ToVector(),
            .blockedDiscard = viewer == CurrentPlayer() ? position_.blockedDiscard : -1};
}

} // namespace burraco
