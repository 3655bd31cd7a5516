#pragma once

#include "GameCore/Deal.h"
#include "GameCore/Reriv/RerivMeldRules.h"
#include "GameCore/RuleProfile.h"
#include "GameCore/Seats.h"

#include <array>

// A RERIV position in packed form, without its history. Copying one allocates nothing.

namespace burraco {

/// The faces known to be in a hand. Each is held as some card that shows it, not necessarily the one in the hand.
class KnownFaces {
public:
    /// Ignored once every copy of the face is known.
    void Learn(int face);
    /// Ignored when the face is not known.
    void Forget(int face);

    CardSet StandIns() const { return standIns_; }
    /// Ascending.
    std::vector<int> ToVector() const;

private:
    CardSet standIns_;
};

struct RerivPot {
    PotStatusV3 status = PotStatusV3::Untaken;
    int recipient = -1;

    PotV3Dto ToDto() const;
};

/// What lies open on the table.
struct RerivTable {
    static constexpr int MaximumMelds = CardCodes::DeckSize / RerivMeld::MinimumLength;
    static constexpr int StockReserve = RuleProfile::Reriv2026.UnplayableStockCards();
    /// A stallo is declared after this many observed turns without progress.
    static constexpr int StalloTurns = 4;

    RerivMeldRules rules;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    int stockCount = 0;
    /// Top card last.
    InlineVector<std::uint8_t, CardCodes::DeckSize> discard;
    InlineVector<RerivMeld, MaximumMelds> melds;
    std::array<RerivPot, PotCount> pots;
    std::array<KnownFaces, SeatCount> knownFaces;
    AdministrationV3Dto administration;
    TerminalReason terminalReason = TerminalReason::None;

    /// For a document whose sizes, cards and faces have been checked.
    static RerivTable FromDto(const PublicStateV3Dto& dto);

    bool TookPot(int team) const;
    bool HasBurraco(int team) const;
    int ClosingTeam() const { return terminalReason == TerminalReason::Closed ? TeamOf(currentPlayer) : -1; }
    /// How the round ends if the seat to act now discards without closing.
    TerminalReason EndAfterDiscard() const;
};

/// All that the seat to act knows of the present, which is all that legality and the heuristic depend on.
/// It refers to its table.
struct RerivTurn {
    const RerivTable& table;
    CardSet hand;
    /// A card of the hand that may not be discarded, or -1.
    int blockedDiscard;

    int Team() const { return TeamOf(table.currentPlayer); }
    bool TookPot() const { return table.TookPot(Team()); }
    /// The card that collecting the pile would block, or -1: a lone card whose face the hand lacks.
    int BlockedByCollecting() const;
};

struct RerivPosition {
    static constexpr int InitialStock = 41;

    RerivTable table;
    std::array<CardSet, SeatCount> hands;
    /// The first `table.stockCount` entries; the last of them is drawn next.
    std::array<std::uint8_t, InitialStock> stock{};
    /// In dealt order; empty once released.
    std::array<InlineVector<std::uint8_t, PotSize>, PotCount> potCards;
    int blockedDiscard = -1;

    /// For a document whose sizes, cards and faces have been checked.
    static RerivPosition FromDto(const StateV3Dto& dto);

    /// `cards` begins with the next card to be drawn.
    void SetStock(std::span<const int> cards);
    void SetPot(int pot, std::span<const int> cards);

    bool IsTerminal() const { return table.phase == Phase::Ended; }
    RerivTurn Turn() const { return {table, hands[table.currentPlayer], blockedDiscard}; }
    /// The seat's cards, a pot covered for it included.
    CardSet HeldBy(int seat) const;
};

} // namespace burraco
