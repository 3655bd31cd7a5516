#pragma once

#include "GameCore/Brazil/BrazilMeld.h"
#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/Deal.h"
#include "GameCore/SharedLog.h"

#include <array>

namespace burraco {

/// The members of `BrazilStateDto` in a form that is cheap to copy. The engine edits a copy into the next state.
struct BrazilPosition {
    using Pile = InlineVector<std::uint8_t, CardCodes::DeckSize>;

    const BrazilProfile* profile = nullptr;
    int dealer = 3;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    std::array<CardSet, SeatCount> hands;
    /// Both with the top card last.
    Pile stock;
    Pile discard;
    InlineVector<BrazilMeld, CardCodes::DeckSize / 3> melds;
    std::array<BrazilPotDto, PotCount> pots;
    std::array<InlineVector<std::uint8_t, PotSize>, PotCount> potCards;
    int blockedDiscard = -1;
    SharedLog<BrazilEventDto> events;
    TerminalReason terminalReason = TerminalReason::None;
    int closingTeam = -1;

    /// Raises `ArgumentError` for the first invariant that the document breaks.
    static BrazilPosition Read(const BrazilStateDto& dto);
    BrazilStateDto ToDto() const;

    int ActingTeam() const { return TeamOf(currentPlayer); }
    CardSet ActingHand() const { return hands[currentPlayer]; }
    CardSet DiscardSet() const;

    /// The index of the next pot to go, or -1.
    int FirstUntakenPot() const;
    /// A covered pot counts.
    bool TookPot(int team) const;
    /// Whether the acting seat wins a pot, rather than closing, when its hand runs out.
    bool EmptyHandTakesPot() const { return !TookPot(ActingTeam()) && FirstUntakenPot() >= 0; }
    /// The team has a pot, or none is left to win because one became the stock.
    bool PotAllowsClosure(int team) const;
    bool AwaitsCoveredPot(int seat) const;
    bool HasClosingCanastra(int team) const;
};

} // namespace burraco
