#include "GameCore/Reriv/RerivPosition.h"

#include "GameCore/Cards.h"

namespace burraco {

void KnownFaces::Learn(int face) {
    const CardSet unknown = CardSet::OfFace(face) - standIns_;
    if (!unknown.Empty()) standIns_.Add(unknown.Lowest());
}

void KnownFaces::Forget(int face) {
    const CardSet known = CardSet::OfFace(face) & standIns_;
    if (!known.Empty()) standIns_.Remove(known.Lowest());
}

std::vector<int> KnownFaces::ToVector() const {
    std::vector<int> faces = CardFaces::OfAll(standIns_.ToVector());
    std::ranges::sort(faces);
    return faces;
}

PotV3Dto RerivPot::ToDto() const {
    return {.status = status,
            .recipient = recipient,
            .cardCount = status == PotStatusV3::Released ? 0 : PotSize,
            .revealAfterSeat = status == PotStatusV3::Covered ? PartnerOf(recipient) : -1};
}

RerivTable RerivTable::FromDto(const PublicStateV3Dto& dto) {
    RerivTable table{.rules = RerivMeldRules(dto.rules),
                     .currentPlayer = dto.currentPlayer,
                     .phase = dto.phase,
                     .turn = dto.turn,
                     .stockCount = dto.stockCount,
                     .administration = dto.administration,
                     .terminalReason = dto.terminalReason};
    for (int card : dto.discard) table.discard.push_back(card);
    for (const MeldV3Dto& meld : dto.melds) table.melds.push_back(RerivMeld::FromDto(meld));
    for (int pot = 0; pot < PotCount; ++pot) table.pots[pot] = {dto.pots[pot].status, dto.pots[pot].recipient};
    for (int seat = 0; seat < SeatCount; ++seat)
        for (int face : dto.knownFaces[seat]) table.knownFaces[seat].Learn(face);
    return table;
}

bool RerivTable::TookPot(int team) const {
    return std::ranges::any_of(
        pots, [&](const RerivPot& pot) { return pot.status != PotStatusV3::Untaken && TeamOf(pot.recipient) == team; });
}

bool RerivTable::HasBurraco(int team) const {
    return std::ranges::any_of(melds, [&](const RerivMeld& meld) { return meld.Team() == team && meld.IsBurraco(); });
}

TerminalReason RerivTable::EndAfterDiscard() const {
    if (stockCount == StockReserve) return TerminalReason::StockExhausted;
    if (turn == administration.timeoutFinalTurn) return TerminalReason::Timeout;
    if (administration.stalloObservationEvent >= 0 && administration.stalloQualifyingTurns == StalloTurns - 1)
        return TerminalReason::Stallo;
    return TerminalReason::None;
}

int RerivTurn::BlockedByCollecting() const {
    if (table.discard.size() != 1) return -1;
    const int card = table.discard.front();
    return (hand & CardSet::OfFace(CardFaces::Of(card))).Empty() ? card : -1;
}

RerivPosition RerivPosition::FromDto(const StateV3Dto& dto) {
    RerivPosition position{.table = RerivTable::FromDto(dto.publicState), .blockedDiscard = dto.blockedDiscard};
    for (int seat = 0; seat < SeatCount; ++seat) position.hands[seat] = CardSet::Of(dto.hands[seat]);
    for (int pot = 0; pot < PotCount; ++pot) position.SetPot(pot, dto.potCards[pot]);
    position.SetStock(dto.stock);
    return position;
}

void RerivPosition::SetStock(std::span<const int> cards) {
    table.stockCount = static_cast<int>(cards.size());
    std::ranges::reverse_copy(cards, stock.begin());
}

void RerivPosition::SetPot(int pot, std::span<const int> cards) {
    potCards[pot].clear();
    for (int card : cards) potCards[pot].push_back(card);
}

CardSet RerivPosition::HeldBy(int seat) const {
    CardSet cards = hands[seat];
    for (int pot = 0; pot < PotCount; ++pot)
        if (table.pots[pot].recipient == seat)
            for (int card : potCards[pot]) cards.Add(card);
    return cards;
}

} // namespace burraco
