#pragma once

#include "Contracts/TableDocuments.h"

#include <cstdint>
#include <string>
#include <vector>

// The state, the replay and the public events of a round under the classic rules.

namespace burraco {

struct StateDto {
    int version = 1;
    std::string engineVersion = "0.1.0";
    std::string ruleProfile = "EXPERIMENTAL_BURRACO_V1";
    std::uint64_t seed = 0;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    /// Completed turns.
    int turn = 0;
    /// By seat, each ascending.
    std::vector<std::vector<int>> hands;
    /// The first card is drawn next.
    std::vector<int> stock;
    /// Top card last.
    std::vector<int> discard;
    /// The two pots; one that was taken is empty.
    std::vector<std::vector<int>> pozzetti;
    /// By team.
    std::vector<bool> pozzettoTaken;
    std::vector<MeldDto> melds;
    /// The card that the current player may not discard this turn, or -1.
    int blockedDiscard = -1;
    TerminalReason terminalReason = TerminalReason::None;
    int closingTeam = -1;

    bool operator==(const StateDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("engine_version", self.engineVersion);
        member("rule_profile", self.ruleProfile);
        member("seed", self.seed);
        member("current_player", self.currentPlayer);
        member("phase", self.phase);
        member("turn", self.turn);
        member("hands", self.hands);
        member("stock", self.stock);
        member("discard", self.discard);
        member("pozzetti", self.pozzetti);
        member("pozzetto_taken", self.pozzettoTaken);
        member("melds", self.melds);
        member("blocked_discard", self.blockedDiscard);
        member("terminal_reason", self.terminalReason);
        member("closing_team", self.closingTeam);
    }
};

struct ReplayDto {
    int version = 1;
    StateDto initialState;
    std::vector<ActionDto> actions;
    /// The fingerprint of the initial state, then that of the state after each move.
    std::vector<std::string> stateHashes;

    bool operator==(const ReplayDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("initial_state", self.initialState);
        member("actions", self.actions);
        member("state_hashes", self.stateHashes);
    }
};

enum class PublicEventKind { DrawStock, CollectDiscard, CreateMeld, ExtendMeld, Discard, TakePot };

/// The kind of move that emptied the hand of a seat that takes a pot.
enum class PotVia { None = -1, Meld, Discard };

/// Members that an event's kind does not use keep their defaults.
struct PublicEventDto {
    PublicEventKind kind = PublicEventKind::DrawStock;
    int seat = 0;
    std::vector<int> cards;
    int meldIndex = -1;
    MeldKind meldKind = MeldKind::Set;
    int startRank = 0;
    int suit = -1;
    bool prepend = false;
    int pot = -1;
    PotVia via = PotVia::None;

    bool operator==(const PublicEventDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("kind", self.kind);
        member("seat", self.seat);
        member("cards", self.cards);
        member("meld_index", self.meldIndex);
        member("meld_kind", self.meldKind);
        member("start_rank", self.startRank);
        member("suit", self.suit);
        member("prepend", self.prepend);
        member("pot", self.pot);
        member("via", self.via);
    }
};

struct PublicLogDto {
    int version = 2;
    std::vector<PublicEventDto> events;

    bool operator==(const PublicLogDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("events", self.events);
    }
};

} // namespace burraco
