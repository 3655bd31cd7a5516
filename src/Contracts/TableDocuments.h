#pragma once

#include <string>
#include <vector>

// A game as one seat sees it, in the form that every engine can produce. The table draws from these documents alone.

namespace burraco {

enum class Phase { Draw, Play, Ended };

/// Only a RERIV round ends by timeout or stallo.
enum class TerminalReason { None, Closed, StockExhausted, Timeout, Stallo };

enum class ActionKind { DrawStock, CollectDiscard, CreateMeld, ExtendMeld, Discard };

/// `None` is what a RERIV move that touches no meld reports.
enum class MeldKind { None = -1, Set, Run };

struct MeldDto {
    int team = 0;
    MeldKind kind = MeldKind::Set;
    /// Card ids in table order.
    std::vector<int> cards;
    /// The rank that the first card stands for; 0 for a set of the classic engine.
    int startRank = 0;
    /// -1 for a set.
    int suit = -1;

    bool operator==(const MeldDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("team", self.team);
        member("kind", self.kind);
        member("cards", self.cards);
        member("start_rank", self.startRank);
        member("suit", self.suit);
    }
};

struct ActionDto {
    ActionKind kind = ActionKind::DrawStock;
    /// The cards that the move lays down or discards.
    std::vector<int> cards;
    MeldKind meldKind = MeldKind::Set;
    int startRank = 0;
    int suit = -1;
    /// The position in the observation's melds of the meld that an extension adds to.
    int meldIndex = -1;
    /// The extension goes before the meld's first card.
    bool prepend = false;

    bool operator==(const ActionDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("kind", self.kind);
        member("cards", self.cards);
        member("meld_kind", self.meldKind);
        member("start_rank", self.startRank);
        member("suit", self.suit);
        member("meld_index", self.meldIndex);
        member("prepend", self.prepend);
    }
};

struct ObservationDto {
    int version = 1;
    std::string ruleProfile;
    int viewer = 0;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    std::vector<int> ownHand;
    /// By seat.
    std::vector<int> handCounts;
    int stockCount = 0;
    /// The visible pile, top card last.
    std::vector<int> discard;
    /// The melds of both teams; moves name them by their position here.
    std::vector<MeldDto> melds;
    /// By team: whether it has taken a pot.
    std::vector<bool> pozzettoTaken;
    TerminalReason terminalReason = TerminalReason::None;
    int closingTeam = -1;
    /// By team.
    std::vector<int> scores;

    bool operator==(const ObservationDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("rule_profile", self.ruleProfile);
        member("viewer", self.viewer);
        member("current_player", self.currentPlayer);
        member("phase", self.phase);
        member("turn", self.turn);
        member("own_hand", self.ownHand);
        member("hand_counts", self.handCounts);
        member("stock_count", self.stockCount);
        member("discard", self.discard);
        member("melds", self.melds);
        member("pozzetto_taken", self.pozzettoTaken);
        member("terminal_reason", self.terminalReason);
        member("closing_team", self.closingTeam);
        member("scores", self.scores);
    }
};

/// The acting seat's observation with its legal moves in key order.
struct DecisionDto {
    ObservationDto observation;
    std::vector<ActionDto> legalActions;

    bool operator==(const DecisionDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("observation", self.observation);
        member("legal_actions", self.legalActions);
    }
};

} // namespace burraco
