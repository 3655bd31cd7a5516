#pragma once

#include "Contracts/TableDocuments.h"

#include <optional>
#include <string>
#include <vector>

// The documents of the RERIV engine. Reading one checks only its form and version; whoever uses it checks the rest.
// An index, seat, suit, card or event that is not there is -1.

namespace burraco {

namespace WireV3 {

inline constexpr int ContractVersion = 3;

/// Raises `SerializationError` for any version but `ContractVersion`.
void CheckVersion(int version);

} // namespace WireV3

using ActionKindV3 = ActionKind;
using TerminalReasonV3 = TerminalReason;

/// A wild card is free at either end of a run, and fixed inside a run or in a set.
enum class WildRoleV3 { Natural, NaturalTwo, FreeWild, FixedWild };

/// The first five are the kinds of move; those from `TimeoutCalled` on are the referee's.
enum class PublicEventKindV3 {
    DrawStock,
    CollectDiscard,
    CreateMeld,
    ExtendMeld,
    Discard,
    TakePot,
    RevealPot,
    TimeoutCalled,
    StalloObservationStarted,
    StalloDeclared,
    RoundEnded,
    StalloObservationEnded,
};

/// A pot taken by discarding stays covered until the partner's turn has ended.
enum class PotStatusV3 { Untaken, Covered, Released };

enum class NineCardSetBonusV3 { SemiClean150, Dirty100 };

enum class StalloScoringV3 { OrdinaryCountNoClosureBonus, Unresolved };

struct RulesV3Dto {
    std::string profile = "RERIV_2026";
    std::string revision = "t23-draft-2";
    NineCardSetBonusV3 nineCardSetBonus = NineCardSetBonusV3::SemiClean150;
    bool scoringProvisional = true;
    std::string tableMode = "ordinary";
    StalloScoringV3 stalloScoring = StalloScoringV3::OrdinaryCountNoClosureBonus;

    bool operator==(const RulesV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("profile", self.profile);
        member("revision", self.revision);
        member("nine_card_set_bonus", self.nineCardSetBonus);
        member("scoring_provisional", self.scoringProvisional);
        member("table_mode", self.tableMode);
        member("stallo_scoring", self.stalloScoring);
    }
};

struct CardRoleV3Dto {
    WildRoleV3 role = WildRoleV3::Natural;
    /// 1..14, where 14 is the Ace above the King; 0 only for the wild card of a fourteen-card run.
    int representedRank = 0;

    bool IsWild() const { return role == WildRoleV3::FreeWild || role == WildRoleV3::FixedWild; }
    bool operator==(const CardRoleV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("role", self.role);
        member("represented_rank", self.representedRank);
    }
};

struct MeldV3Dto {
    int team = 0;
    MeldKind meldKind = MeldKind::Set;
    int suit = -1;
    std::vector<int> layout;
    /// One for each card of the layout.
    std::vector<CardRoleV3Dto> roles;

    bool operator==(const MeldV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("team", self.team);
        member("meld_kind", self.meldKind);
        member("suit", self.suit);
        member("layout", self.layout);
        member("roles", self.roles);
    }
};

struct ActionV3Dto {
    int version = WireV3::ContractVersion;
    ActionKindV3 kind = ActionKindV3::DrawStock;
    /// The hand cards laid down, ascending.
    std::vector<int> addedCards;
    /// The meld extended, or the index that a new meld will take.
    int meldIndex = -1;
    MeldKind meldKind = MeldKind::None;
    int suit = -1;
    std::vector<int> resultLayout;
    std::vector<CardRoleV3Dto> resultRoles;
    int discardCard = -1;

    void AfterRead() const { WireV3::CheckVersion(version); }
    bool operator==(const ActionV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("action_kind", self.kind);
        member("added_cards", self.addedCards);
        member("meld_index", self.meldIndex);
        member("meld_kind", self.meldKind);
        member("suit", self.suit);
        member("result_layout", self.resultLayout);
        member("result_roles", self.resultRoles);
        member("discard_card", self.discardCard);
    }
};

struct PotV3Dto {
    PotStatusV3 status = PotStatusV3::Untaken;
    int recipient = -1;
    int cardCount = 11;
    /// The seat whose discard releases a covered pot.
    int revealAfterSeat = -1;

    bool operator==(const PotV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("status", self.status);
        member("recipient", self.recipient);
        member("card_count", self.cardCount);
        member("reveal_after_seat", self.revealAfterSeat);
    }
};

/// The referee's record of a round.
struct AdministrationV3Dto {
    int dealer = 3;
    int firstPlayer = 0;
    /// An index into the public events.
    int timeoutCallEvent = -1;
    bool firstPlayerHasStartedAtCall = false;
    int timeoutFinalTurn = -1;
    /// The index of the event that started the running observation.
    int stalloObservationEvent = -1;
    int stalloQualifyingTurns = 0;

    bool operator==(const AdministrationV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("dealer", self.dealer);
        member("first_player", self.firstPlayer);
        member("timeout_call_event", self.timeoutCallEvent);
        member("first_player_has_started_at_call", self.firstPlayerHasStartedAtCall);
        member("timeout_final_turn", self.timeoutFinalTurn);
        member("stallo_observation_event", self.stalloObservationEvent);
        member("stallo_qualifying_turns", self.stalloQualifyingTurns);
    }
};

struct PublicEventV3Dto {
    int version = WireV3::ContractVersion;
    PublicEventKindV3 kind = PublicEventKindV3::DrawStock;
    int turn = 0;
    int seat = -1;
    /// The pile collected or the card discarded.
    std::vector<int> publicCards;
    std::vector<int> addedCards;
    int meldIndex = -1;
    MeldKind meldKind = MeldKind::None;
    int suit = -1;
    std::vector<int> resultLayout;
    std::vector<CardRoleV3Dto> resultRoles;
    int pot = -1;
    /// How a pot was taken: 0 by melding, 1 by discarding.
    int via = -1;
    /// The record at that moment, in the referee's events only.
    std::optional<AdministrationV3Dto> administration;
    TerminalReasonV3 terminalReason = TerminalReasonV3::None;

    void AfterRead() const { WireV3::CheckVersion(version); }
    /// The referee's events carry the record and no seat; all others a seat and no record.
    bool HasItsContext() const;
    bool operator==(const PublicEventV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("event_kind", self.kind);
        member("turn", self.turn);
        member("seat", self.seat);
        member("public_cards", self.publicCards);
        member("added_cards", self.addedCards);
        member("meld_index", self.meldIndex);
        member("meld_kind", self.meldKind);
        member("suit", self.suit);
        member("result_layout", self.resultLayout);
        member("result_roles", self.resultRoles);
        member("pot", self.pot);
        member("via", self.via);
        member("administration", self.administration);
        member("terminal_reason", self.terminalReason);
    }
};

/// Everything that all four seats may know.
struct PublicStateV3Dto {
    int version = WireV3::ContractVersion;
    RulesV3Dto rules;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    /// By seat, a covered pot included.
    std::vector<int> handCounts;
    int stockCount = 0;
    /// Top card last.
    std::vector<int> discard;
    std::vector<MeldV3Dto> melds;
    std::vector<PotV3Dto> pots;
    /// By seat: the faces collected from the pile and not played since, ascending.
    std::vector<std::vector<int>> knownFaces;
    /// By seat: the faces discarded, in order.
    std::vector<std::vector<int>> discardsBySeat;
    std::vector<int> pickupsBySeat;
    std::vector<PublicEventV3Dto> events;
    AdministrationV3Dto administration;
    TerminalReasonV3 terminalReason = TerminalReasonV3::None;
    int closingTeam = -1;
    std::vector<int> scores;

    void AfterRead() const { WireV3::CheckVersion(version); }
    bool operator==(const PublicStateV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("rules_v3", self.rules);
        member("current_player", self.currentPlayer);
        member("phase", self.phase);
        member("turn", self.turn);
        member("hand_counts", self.handCounts);
        member("stock_count", self.stockCount);
        member("discard", self.discard);
        member("melds_v3", self.melds);
        member("pots_v3", self.pots);
        member("known_faces", self.knownFaces);
        member("discards_by_seat", self.discardsBySeat);
        member("pickups_by_seat", self.pickupsBySeat);
        member("events_v3", self.events);
        member("administration", self.administration);
        member("terminal_reason", self.terminalReason);
        member("closing_team", self.closingTeam);
        member("scores", self.scores);
    }
};

struct StateV3Dto {
    int version = WireV3::ContractVersion;
    PublicStateV3Dto publicState;
    std::vector<std::vector<int>> hands;
    /// The next card to be drawn comes first.
    std::vector<int> stock;
    std::vector<std::vector<int>> potCards;
    /// A lone collected card, which may not go straight back.
    int blockedDiscard = -1;

    void AfterRead() const { WireV3::CheckVersion(version); }
    bool operator==(const StateV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("public_state_v3", self.publicState);
        member("hands", self.hands);
        member("stock", self.stock);
        member("pot_cards", self.potCards);
        member("blocked_discard", self.blockedDiscard);
    }
};

struct ObservationV3Dto {
    int version = WireV3::ContractVersion;
    PublicStateV3Dto publicState;
    int viewer = 0;
    std::vector<int> ownVisibleHand;
    /// Shown only to the seat to act.
    int blockedDiscard = -1;

    void AfterRead() const { WireV3::CheckVersion(version); }
    bool operator==(const ObservationV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("public_state_v3", self.publicState);
        member("viewer", self.viewer);
        member("own_visible_hand", self.ownVisibleHand);
        member("blocked_discard", self.blockedDiscard);
    }
};

/// A move in faces. A set's faces are ascending.
struct CandidateClassKeyV3Dto {
    ActionKindV3 kind = ActionKindV3::DrawStock;
    int meldIndex = -1;
    MeldKind meldKind = MeldKind::None;
    int suit = -1;
    std::vector<int> addedFaces;
    std::vector<int> resultFaces;
    std::vector<CardRoleV3Dto> resultRoles;
    int discardFace = -1;

    bool operator==(const CandidateClassKeyV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("action_kind", self.kind);
        member("meld_index", self.meldIndex);
        member("meld_kind", self.meldKind);
        member("suit", self.suit);
        member("added_faces", self.addedFaces);
        member("result_faces", self.resultFaces);
        member("result_roles", self.resultRoles);
        member("discard_face", self.discardFace);
    }
};

/// What the seat to act can see of the consequences of a move.
struct CandidateFactsV3Dto {
    CandidateClassKeyV3Dto classKey;
    std::vector<int> beforeFaces;
    std::vector<CardRoleV3Dto> beforeRoles;
    int resultBonusPoints = 0;
    int pointsDelta = 0;
    bool wildAdded = false;
    bool wildRelocated = false;
    bool naturalTwoConverted = false;
    int handSizeAfter = 0;
    int visibleHandSizeAfter = 0;
    bool takesPot = false;
    bool potCoveredAfter = false;
    TerminalReasonV3 terminalReasonAfter = TerminalReasonV3::None;
    int pileSizeAfter = 0;

    bool operator==(const CandidateFactsV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("class_key", self.classKey);
        member("before_faces", self.beforeFaces);
        member("before_roles", self.beforeRoles);
        member("result_bonus_points", self.resultBonusPoints);
        member("points_delta", self.pointsDelta);
        member("wild_added", self.wildAdded);
        member("wild_relocated", self.wildRelocated);
        member("natural_two_converted", self.naturalTwoConverted);
        member("hand_size_after", self.handSizeAfter);
        member("visible_hand_size_after", self.visibleHandSizeAfter);
        member("takes_pot", self.takesPot);
        member("pot_covered_after", self.potCoveredAfter);
        member("terminal_reason_after", self.terminalReasonAfter);
        member("pile_size_after", self.pileSizeAfter);
    }
};

struct DecisionV3Dto {
    int version = WireV3::ContractVersion;
    ObservationV3Dto observation;
    std::vector<ActionV3Dto> legalActions;
    /// One for each legal action.
    std::vector<CandidateFactsV3Dto> candidateFacts;

    void AfterRead() const { WireV3::CheckVersion(version); }
    bool operator==(const DecisionV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("observation_v3", self.observation);
        member("legal_actions_v3", self.legalActions);
        member("candidate_facts_v3", self.candidateFacts);
    }
};

/// The legal moves that differ only in which copy of a card they use.
struct RerivCandidateClassV3Dto {
    CandidateFactsV3Dto facts;
    int handReduction = 0;
    int blockedFaceAfter = -1;

    /// The canonical JSON of the class.
    std::string Key() const;
    bool Closes() const { return facts.terminalReasonAfter == TerminalReasonV3::Closed; }
    bool operator==(const RerivCandidateClassV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("facts", self.facts);
        member("hand_reduction", self.handReduction);
        member("blocked_face_after", self.blockedFaceAfter);
    }
};

/// A decision with every card turned into its face. Its hash is the face fingerprint of the position.
struct RerivFaceDecisionV3Dto {
    int version = WireV3::ContractVersion;
    ObservationV3Dto observation;
    /// In the ordinal order of their keys.
    std::vector<RerivCandidateClassV3Dto> classes;

    void AfterRead() const;
    bool operator==(const RerivFaceDecisionV3Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("version", self.version);
        member("face_observation_v3", self.observation);
        member("classes", self.classes);
    }
};

} // namespace burraco
