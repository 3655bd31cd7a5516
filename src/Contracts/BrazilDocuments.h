#pragma once

#include "Contracts/TableDocuments.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The documents of the Brazilian engine. They hold data only: the engine judges what it is handed.

namespace burraco {

/// The Brazilian moves and endings are numbered as those of the table.
using BrazilActionKind = ActionKind;
using BrazilTerminalReason = TerminalReason;

/// The reverse of `MeldKind`.
enum class BrazilMeldKind { Run, Set };

enum class BrazilCardRole { Natural, NaturalTwo, Wild };

enum class BrazilPotStatus {
    Untaken,
    /// Won with a discard; the recipient gets the cards at its next turn.
    Covered,
    Released,
    /// Its cards became the stock.
    Recycled,
};

enum class BrazilEventKind {
    Deal,
    /// Heads a history that does not start at the deal.
    Snapshot,
    DrawStock,
    CollectDiscard,
    CreateMeld,
    ExtendMeld,
    Discard,
    TakePot,
    ReleasePot,
    RecyclePot,
    RoundEnded,
};

/// Names the exact rules that a document was made under.
struct BrazilRulesDto {
    std::string profile;
    std::string revision;
    std::string specificationHash;

    bool operator==(const BrazilRulesDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("profile", self.profile);
        member("revision", self.revision);
        member("specification_sha256", self.specificationHash);
    }
};

struct BrazilCardRoleDto {
    BrazilCardRole role = BrazilCardRole::Natural;
    /// 14 is the Ace above the King.
    int representedRank = 0;

    bool operator==(const BrazilCardRoleDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("role", self.role);
        member("rank", self.representedRank);
    }
};

struct BrazilMeldDto {
    int team = 0;
    BrazilMeldKind kind = BrazilMeldKind::Run;
    /// -1 for a set.
    int suit = -1;
    /// A run by rank, a set ascending.
    std::vector<int> layout;
    /// One for each card of the layout.
    std::vector<BrazilCardRoleDto> roles;

    bool operator==(const BrazilMeldDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("team", self.team);
        member("kind", self.kind);
        member("suit", self.suit);
        member("layout", self.layout);
        member("roles", self.roles);
    }
};

struct BrazilActionDto {
    int version = 1;
    BrazilRulesDto rules;
    BrazilActionKind kind = BrazilActionKind::DrawStock;
    /// Ascending; a pick-up of a closed pile includes its top card.
    std::vector<int> addedCards;
    /// The number of melds on the table for a new meld, -1 for a move without one.
    int meldIndex = -1;
    /// The whole meld after the move.
    std::optional<BrazilMeldDto> result;
    int discardCard = -1;
    int pickupTop = -1;

    bool operator==(const BrazilActionDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("rules", self.rules);
        member("kind", self.kind);
        member("added_cards", self.addedCards);
        member("meld_index", self.meldIndex);
        member("result", self.result);
        member("discard_card", self.discardCard);
        member("pickup_top", self.pickupTop);
    }
};

struct BrazilPotDto {
    BrazilPotStatus status = BrazilPotStatus::Untaken;
    /// The seat that won it.
    int recipient = -1;
    /// The turn at which a covered pot is handed over.
    int releaseTurn = -1;

    bool operator==(const BrazilPotDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("status", self.status);
        member("recipient", self.recipient);
        member("release_turn", self.releaseTurn);
    }
};

struct BrazilEventDto {
    BrazilEventKind kind = BrazilEventKind::Deal;
    int turn = 0;
    int seat = -1;
    /// The faces that the event makes public.
    std::vector<int> cards;
    int pileCount = 0;
    int pot = -1;

    bool operator==(const BrazilEventDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("kind", self.kind);
        member("turn", self.turn);
        member("seat", self.seat);
        member("cards", self.cards);
        member("pile_count", self.pileCount);
        member("pot", self.pot);
    }
};

struct BrazilStateDto {
    int version = 1;
    BrazilRulesDto rules;
    int dealer = 3;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    /// By seat, each ascending.
    std::vector<std::vector<int>> hands;
    /// The first card is drawn next.
    std::vector<int> stock;
    /// Top card last.
    std::vector<int> discard;
    std::vector<BrazilMeldDto> melds;
    std::vector<BrazilPotDto> pots;
    std::vector<std::vector<int>> potCards;
    /// The lone card just taken from an open pile, which may not go back this turn; otherwise -1.
    int blockedDiscard = -1;
    std::vector<BrazilEventDto> events;
    BrazilTerminalReason terminalReason = BrazilTerminalReason::None;
    int closingTeam = -1;

    bool operator==(const BrazilStateDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("rules", self.rules);
        member("dealer", self.dealer);
        member("current_player", self.currentPlayer);
        member("phase", self.phase);
        member("turn", self.turn);
        member("hands", self.hands);
        member("stock", self.stock);
        member("discard", self.discard);
        member("melds", self.melds);
        member("pots", self.pots);
        member("pot_cards", self.potCards);
        member("blocked_discard", self.blockedDiscard);
        member("events", self.events);
        member("terminal_reason", self.terminalReason);
        member("closing_team", self.closingTeam);
    }
};

struct BrazilPublicStateDto {
    BrazilRulesDto rules;
    int dealer = 0;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    /// By seat, counting a covered pot that waits for it.
    std::vector<int> handCounts;
    int stockCount = 0;
    int discardCount = 0;
    /// All of an open pile, only the top card of a closed one.
    std::vector<int> visibleDiscard;
    /// The whole pile as the history reveals it, with -1 for a card that nobody saw.
    std::vector<int> rememberedDiscardFaces;
    /// By seat.
    std::vector<std::vector<int>> knownHandFaces;
    bool historyIncluded = false;
    bool historyFromDeal = false;
    std::vector<BrazilMeldDto> melds;
    std::vector<BrazilPotDto> pots;
    std::vector<BrazilEventDto> events;
    std::vector<int> scores;
    BrazilTerminalReason terminalReason = BrazilTerminalReason::None;
    int closingTeam = -1;

    bool operator==(const BrazilPublicStateDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("rules", self.rules);
        member("dealer", self.dealer);
        member("current_player", self.currentPlayer);
        member("phase", self.phase);
        member("turn", self.turn);
        member("hand_counts", self.handCounts);
        member("stock_count", self.stockCount);
        member("discard_count", self.discardCount);
        member("visible_discard", self.visibleDiscard);
        member("remembered_discard_faces", self.rememberedDiscardFaces);
        member("known_hand_faces", self.knownHandFaces);
        member("history_included", self.historyIncluded);
        member("history_from_deal", self.historyFromDeal);
        member("melds", self.melds);
        member("pots", self.pots);
        member("events", self.events);
        member("scores", self.scores);
        member("terminal_reason", self.terminalReason);
        member("closing_team", self.closingTeam);
    }
};

struct BrazilObservationDto {
    static constexpr char FaceEncoding[] = "faces";

    int version = 1;
    /// Whether the hand, the blocked card, the visible pile and the melds hold card ids or faces.
    std::string cardEncoding = "physical";
    int viewer = 0;
    std::vector<int> ownHand;
    int blockedDiscard = -1;
    BrazilPublicStateDto publicState;

    bool operator==(const BrazilObservationDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("card_encoding", self.cardEncoding);
        member("viewer", self.viewer);
        member("own_hand", self.ownHand);
        member("blocked_discard", self.blockedDiscard);
        member("public_state", self.publicState);
    }
};

/// A move by its faces, whichever pack the cards come from, and what it does.
struct BrazilCandidateDto {
    std::string key;
    BrazilActionKind kind = BrazilActionKind::DrawStock;
    std::vector<int> addedFaces;
    int meldIndex = -1;
    std::optional<BrazilMeldDto> result;
    int discardFace = -1;
    int pickupTopFace = -1;
    int tablePointsDelta = 0;
    int bonusAfter = 0;
    int handCountAfter = 0;
    bool takesPot = false;
    bool closes = false;
    int blockedDiscardAfter = -1;

    bool operator==(const BrazilCandidateDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("key", self.key);
        member("kind", self.kind);
        member("added_faces", self.addedFaces);
        member("meld_index", self.meldIndex);
        member("result", self.result);
        member("discard_face", self.discardFace);
        member("pickup_top_face", self.pickupTopFace);
        member("table_points_delta", self.tablePointsDelta);
        member("bonus_after", self.bonusAfter);
        member("hand_count_after", self.handCountAfter);
        member("takes_pot", self.takesPot);
        member("closes", self.closes);
        member("blocked_discard_after", self.blockedDiscardAfter);
    }
};

struct BrazilDecisionDto {
    int version = 1;
    std::string decisionKey;
    BrazilObservationDto observation;
    /// In key order.
    std::vector<BrazilCandidateDto> candidates;

    bool operator==(const BrazilDecisionDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("decision_key", self.decisionKey);
        member("observation", self.observation);
        member("candidates", self.candidates);
    }
};

struct BrazilReplayDto {
    int version = 1;
    BrazilRulesDto rules;
    std::uint64_t seed = 0;
    int dealer = 3;
    std::vector<BrazilActionDto> actions;
    /// The fingerprint of the final state; empty to skip that check.
    std::string finalHash;

    bool operator==(const BrazilReplayDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("rules", self.rules);
        member("seed", self.seed);
        member("dealer", self.dealer);
        member("actions", self.actions);
        member("final_hash", self.finalHash);
    }
};

} // namespace burraco
