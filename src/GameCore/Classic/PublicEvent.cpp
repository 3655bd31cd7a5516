/*
 * Builds public events and tells whether a document is one in canonical form. Each factory fills
 * in only the members that its kind uses and checks nothing, while the rest keep the defaults of
 * the document type. `FromDto` relies on this: it rebuilds the event from the members that matter
 * and compares the result with the document it was given.
 */
#include "GameCore/Classic/PublicEvent.h"

#include "Contracts/Errors.h"
#include "GameCore/CardSet.h"
#include "GameCore/Deal.h"

#include <fmt/core.h>

namespace burraco {
namespace {

bool IsOpeningShape(const PublicEventDto& dto) {
    if (dto.meldKind == MeldKind::Set) return dto.startRank == 0 && dto.suit == -1;
    // A new run has three cards, so starting at `HighAce` - 2 it ends exactly at `HighAce`.
    return dto.meldKind == MeldKind::Run && dto.startRank >= 1 && dto.startRank <= CardCodes::HighAce - 2 &&
           dto.suit >= 0 && dto.suit < CardCodes::SuitCount;
}

/// The event made from those members of the document that its kind uses, provided that they are in range.
std::optional<PublicEvent> Rebuild(const PublicEventDto& dto) {
    const std::size_t cards = dto.cards.size();
    // A `break` leads to the empty result below, as does a kind that matches no case. The card
    // counts are tested before `cards[0]` is read.
    switch (dto.kind) {
        case PublicEventKind::DrawStock: return PublicEvent::DrawStock(dto.seat);
        case PublicEventKind::CollectDiscard:
            // There is no such move as collecting an empty pile.
            if (cards == 0) break;
            return PublicEvent::CollectDiscard(dto.seat, dto.cards);
        case PublicEventKind::CreateMeld:
            if (cards != 3 || dto.meldIndex < 0 || !IsOpeningShape(dto)) break;
            return PublicEvent::CreateMeld(dto.seat, dto.cards, dto.meldKind, dto.startRank, dto.suit, dto.meldIndex);
        case PublicEventKind::ExtendMeld:
            if (cards != 1 || dto.meldIndex < 0) break;
            return PublicEvent::ExtendMeld(dto.seat, dto.cards[0], dto.meldIndex, dto.prepend);
        case PublicEventKind::Discard:
            if (cards != 1) break;
            return PublicEvent::Discard(dto.seat, dto.cards[0]);
        case PublicEventKind::TakePot:
            // `via` is compared with both of its accepted values because a document may carry some
            // other number in it.
            if (dto.pot < 0 || dto.pot >= PotCount || (dto.via != PotVia::Meld && dto.via != PotVia::Discard)) break;
            return PublicEvent::TakePot(dto.seat, dto.pot, dto.via);
    }
    return std::nullopt;
}

} // namespace

PublicEvent PublicEvent::DrawStock(int seat) {
    return PublicEvent({.kind = PublicEventKind::DrawStock, .seat = seat});
}

PublicEvent PublicEvent::CollectDiscard(int seat, std::vector<int> pile) {
    return PublicEvent({.kind = PublicEventKind::CollectDiscard, .seat = seat, .cards = std::move(pile)});
}

PublicEvent PublicEvent::CreateMeld(int seat, std::vector<int> cards, MeldKind kind, int startRank, int suit,
                                    int meldIndex) {
    return PublicEvent({.kind = PublicEventKind::CreateMeld,
                        .seat = seat,
                        .cards = std::move(cards),
                        .meldIndex = meldIndex,
                        .meldKind = kind,
                        .startRank = startRank,
                        .suit = suit});
}

PublicEvent PublicEvent::ExtendMeld(int seat, int card, int meldIndex, bool prepend) {
    return PublicEvent({.kind = PublicEventKind::ExtendMeld,
                        .seat = seat,
                        .cards = {card},
                        .meldIndex = meldIndex,
                        .prepend = prepend});
}

PublicEvent PublicEvent::Discard(int seat, int card) {
    return PublicEvent({.kind = PublicEventKind::Discard, .seat = seat, .cards = {card}});
}

PublicEvent PublicEvent::TakePot(int seat, int pot, PotVia via) {
    return PublicEvent({.kind = PublicEventKind::TakePot, .seat = seat, .pot = pot, .via = via});
}

// Accepts a document only if rebuilding it gives the same document back.
PublicEvent PublicEvent::FromDto(const PublicEventDto& dto) {
    std::optional<PublicEvent> event = Rebuild(dto);
    // The empty result is ruled out before the event is read. The comparison catches stray
    // members: a `DrawStock` that carries a card is rebuilt from its seat alone, so the two
    // differ. The seat and repeated cards are tested separately because the rebuilding copies them
    // unchanged.
    if (!event || event->dto_ != dto || !IsSeat(dto.seat) || !CardSet::OfDistinct(dto.cards))
        throw ArgumentError(fmt::format("Noncanonical public event of kind {}.", static_cast<int>(dto.kind)));
    return std::move(*event);
}

} // namespace burraco
