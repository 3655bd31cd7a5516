/*
 * Plain structs that carry one decision: an observation, the candidate moves and the facts about
 * both. Each struct's Members hands its fields, in the order written, to a visitor together with
 * their wire names. Since self is a deduced type, the same list serves constant and changeable
 * objects. A field missing from Members would still take part in comparison but never reach the
 * visitor.
 */
#pragma once

#include "Contracts/ClassicDocumentsV2.h"

// A classic decision as a policy model sees it: faces in place of cards, sorted wherever they have no order of their
// own, as in a hand or a set.

namespace burraco {

namespace PolicyWire {
// Carried by the observation alone; the decision around it has no version field of its own.
inline constexpr int Version = 1;
}

// The counterpart of MeldDto with faces in place of card ids. The defaults describe a set, which
// has no suit.
struct PolicyMeldDto {
    int team = 0;
    MeldKind kind = MeldKind::Set;
    std::vector<int> faces;
    int startRank = 0;
    int suit = -1;

    bool operator==(const PolicyMeldDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("team", self.team);
        member("kind", self.kind);
        member("faces", self.faces);
        member("start_rank", self.startRank);
        member("suit", self.suit);
    }
};

// One struct serves all kinds of event. Members hands over every field whatever the kind, so
// fields that a kind does not use still appear, with whatever value they hold; the defaults are -1
// for an index, suit or pot.
struct PolicyEventDto {
    PublicEventKind kind = PublicEventKind::DrawStock;
    int seat = 0;
    std::vector<int> faces;
    int meldIndex = -1;
    MeldKind meldKind = MeldKind::Set;
    int startRank = 0;
    int suit = -1;
    bool prepend = false;
    int pot = -1;
    PotVia via = PotVia::None;

    bool operator==(const PolicyEventDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("kind", self.kind);
        member("seat", self.seat);
        member("faces", self.faces);
        member("meld_index", self.meldIndex);
        member("meld_kind", self.meldKind);
        member("start_rank", self.startRank);
        member("suit", self.suit);
        member("prepend", self.prepend);
        member("pot", self.pot);
        member("via", self.via);
    }
};

// Repeats the fields of ObservationDto, with faces for cards, and adds what that one lacks: the
// blocked face, the known faces, the discards and pickups by seat, and the events.
struct PolicyObservationDto {
    int policyVersion = PolicyWire::Version;
    std::string ruleProfile;
    int viewer = 0;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    std::vector<int> ownHandFaces;
    std::vector<int> handCounts;
    int stockCount = 0;
    std::vector<int> discardFaces;
    std::vector<PolicyMeldDto> melds;
    std::vector<bool> pozzettoTaken;
    TerminalReason terminalReason = TerminalReason::None;
    int closingTeam = -1;
    std::vector<int> scores;
    // Starts at -1, as closingTeam does, for none.
    int blockedFace = -1;
    std::vector<std::vector<int>> knownFaces;
    std::vector<std::vector<int>> discardFacesBySeat;
    std::vector<int> pickupsBySeat;
    std::vector<PolicyEventDto> events;

    bool operator==(const PolicyObservationDto&) const = default;

    static void Members(auto& self, auto& member) {
        // The keys for the version, the own hand and the pile differ from those of ObservationDto,
        // where they are version, own_hand and discard; the key melds is the same in both, though
        // its entries hold faces here.
        member("policy_version", self.policyVersion);
        member("rule_profile", self.ruleProfile);
        member("viewer", self.viewer);
        member("current_player", self.currentPlayer);
        member("phase", self.phase);
        member("turn", self.turn);
        member("own_hand_faces", self.ownHandFaces);
        member("hand_counts", self.handCounts);
        member("stock_count", self.stockCount);
        member("discard_faces", self.discardFaces);
        member("melds", self.melds);
        member("pozzetto_taken", self.pozzettoTaken);
        member("terminal_reason", self.terminalReason);
        member("closing_team", self.closingTeam);
        member("scores", self.scores);
        member("blocked_face", self.blockedFace);
        member("known_faces", self.knownFaces);
        member("discard_faces_by_seat", self.discardFacesBySeat);
        member("pickups_by_seat", self.pickupsBySeat);
        member("events", self.events);
    }
};

/// A move by its faces, whichever pack the cards come from.
struct PolicyActionDto {
    // The same fields as ActionDto, with faces for card ids, so moves that differ only in the copy
    // of a card can share one candidate.
    ActionKind kind = ActionKind::DrawStock;
    std::vector<int> faces;
    MeldKind meldKind = MeldKind::Set;
    int startRank = 0;
    int suit = -1;
    int meldIndex = -1;
    bool prepend = false;

    // Vectors compare element by element, so two equal moves match only if their faces are listed
    // in the same order.
    bool operator==(const PolicyActionDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("kind", self.kind);
        member("faces", self.faces);
        member("meld_kind", self.meldKind);
        member("start_rank", self.startRank);
        member("suit", self.suit);
        member("meld_index", self.meldIndex);
        member("prepend", self.prepend);
    }
};

// Candidate i belongs to entry i of candidateFacts, so whoever sorts or filters one list must do
// the same to the other.
struct PolicyDecisionDto {
    PolicyObservationDto observation;
    /// One for each class, in the ordinal order of the class keys.
    std::vector<PolicyActionDto> candidates;
    ObservationFactsDto observationFacts;
    /// One for each candidate.
    std::vector<CandidateFactsDto> candidateFacts;

    bool operator==(const PolicyDecisionDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("observation", self.observation);
        member("candidates", self.candidates);
        member("observation_facts", self.observationFacts);
        member("candidate_facts", self.candidateFacts);
    }
};

} // namespace burraco
