#pragma once

#include "Contracts/ClassicDocuments.h"

#include <optional>

// A classic decision with everything that the table has made public: the input of the evaluation tools.

namespace burraco {

namespace WireV2 {
inline constexpr int ContractVersion = 2;
}

enum class MeldBonusClass { None, Clean, SemiClean, Dirty };

/// The members of `ObservationDto`, followed by the public knowledge.
struct ObservationV2Dto {
    int version = WireV2::ContractVersion;
    std::string ruleProfile;
    int viewer = 0;
    int currentPlayer = 0;
    Phase phase = Phase::Draw;
    int turn = 0;
    std::vector<int> ownHand;
    std::vector<int> handCounts;
    int stockCount = 0;
    std::vector<int> discard;
    std::vector<MeldDto> melds;
    std::vector<bool> pozzettoTaken;
    TerminalReason terminalReason = TerminalReason::None;
    int closingTeam = -1;
    std::vector<int> scores;
    /// -1 unless the viewer is the seat that plays.
    int blockedDiscard = -1;
    /// By seat: the faces it is known to hold, ascending, one entry a copy.
    std::vector<std::vector<int>> knownFaces;
    std::vector<std::vector<int>> discardsBySeat;
    std::vector<int> pickupsBySeat;
    std::vector<PublicEventDto> events;

    /// The same view without the public knowledge.
    ObservationDto ToV1() const;

    bool operator==(const ObservationV2Dto&) const = default;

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
        member("blocked_discard", self.blockedDiscard);
        member("known_faces", self.knownFaces);
        member("discards_by_seat", self.discardsBySeat);
        member("pickups_by_seat", self.pickupsBySeat);
        member("events", self.events);
    }
};

struct ObservationFactsDto {
    /// By face: 1 when it could extend a meld of the viewer's team.
    std::vector<int> extFacesOwn;
    /// Likewise for the other team.
    std::vector<int> extFacesOpp;
    /// By meld.
    std::vector<MeldBonusClass> meldBonus;
    int ownHandPoints = 0;
    /// By team: it has its pot and a burraco.
    std::vector<bool> canClose;

    bool operator==(const ObservationFactsDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("ext_faces_own", self.extFacesOwn);
        member("ext_faces_opp", self.extFacesOpp);
        member("meld_bonus", self.meldBonus);
        member("own_hand_points", self.ownHandPoints);
        member("can_close", self.canClose);
    }
};

/// What one legal move visibly does. Members that do not apply to its kind keep their defaults.
struct CandidateFactsDto {
    std::string classKey;
    /// The meld that the move extends, as it is before the move; a new meld has the next index and no length.
    int targetMeld = -1;
    MeldKind targetKind = MeldKind::None;
    int targetSuit = -1;
    int targetStart = 0;
    int targetEnd = 0;
    int targetSetRank = 0;
    int targetLength = 0;
    int targetWilds = 0;
    int resultLength = 0;
    int resultWilds = 0;
    bool resultBurraco = false;
    MeldBonusClass resultBonus = MeldBonusClass::None;
    bool wildPlaced = false;
    int pointsDelta = 0;
    int handSizeAfter = 0;
    bool takesPot = false;
    bool closesRound = false;
    bool endsRound = false;
    int pileSizeAfter = 0;
    bool discardWild = false;
    bool discardExtendsOwn = false;
    bool discardExtendsOpp = false;
    /// Copies of a discarded face that the acting seat has not seen.
    int unseenCopies = 0;
    int pileSize = 0;
    int pileExtendsOwn = 0;
    int pileWilds = 0;

    bool operator==(const CandidateFactsDto&) const = default;

    static void Members(auto& self, auto& member) {
        member("class_key", self.classKey);
        member("target_meld", self.targetMeld);
        member("target_kind", self.targetKind);
        member("target_suit", self.targetSuit);
        member("target_start", self.targetStart);
        member("target_end", self.targetEnd);
        member("target_set_rank", self.targetSetRank);
        member("target_length", self.targetLength);
        member("target_wilds", self.targetWilds);
        member("result_length", self.resultLength);
        member("result_wilds", self.resultWilds);
        member("result_burraco", self.resultBurraco);
        member("result_bonus", self.resultBonus);
        member("wild_placed", self.wildPlaced);
        member("points_delta", self.pointsDelta);
        member("hand_size_after", self.handSizeAfter);
        member("takes_pot", self.takesPot);
        member("closes_round", self.closesRound);
        member("ends_round", self.endsRound);
        member("pile_size_after", self.pileSizeAfter);
        member("discard_wild", self.discardWild);
        member("discard_extends_own", self.discardExtendsOwn);
        member("discard_extends_opp", self.discardExtendsOpp);
        member("unseen_copies", self.unseenCopies);
        member("pile_size", self.pileSize);
        member("pile_extends_own", self.pileExtendsOwn);
        member("pile_wilds", self.pileWilds);
    }
};

/// Fact-complete when it has both kinds of facts.
struct DecisionV2Dto {
    ObservationV2Dto observation;
    std::vector<ActionDto> legalActions;
    std::optional<ObservationFactsDto> observationFacts;
    /// One entry for each legal action.
    std::optional<std::vector<CandidateFactsDto>> candidateFacts;

    bool operator==(const DecisionV2Dto&) const = default;

    static void Members(auto& self, auto& member) {
        member("observation", self.observation);
        member("legal_actions", self.legalActions);
        member.OmitDefault("observation_facts", self.observationFacts);
        member.OmitDefault("candidate_facts", self.candidateFacts);
    }
};

} // namespace burraco
