/*
 * Turns a classic decision into one observation row and one candidate row per class of equivalent
 * legal actions. `CheckDecision` runs first, since the later steps dereference the optional facts
 * and index by seat, team and meld. `ObservationEncoder` then fills the observation block by
 * block, with seats and teams counted from the viewer. `BuildClasses` groups the legal actions by
 * class id and writes a row for the first action of each group.
 */
#include "GameAI/Features/FeatureEncoderV2.h"

#include "GameAI/Features/FeatureRow.h"
#include "GameAI/Features/FeaturesV2.h"
#include "GameCore/Classic/CandidateFacts.h"

#include <fmt/core.h>

#include <unordered_map>

namespace burraco {
namespace {

using FeaturesV2::C;
using FeaturesV2::CandidateSize;
using FeaturesV2::O;

constexpr char NotActing[] = "Encoder v2 encodes the acting seat's decision.";

void Require(bool condition, const char* message) {
    if (!condition) throw ArgumentError(message);
}

// Reads the decision without writing anything. The version is tested first, before the other
// fields are relied on.
void CheckDecision(const DecisionV2Dto& decision) {
    const ObservationV2Dto& seen = decision.observation;
    if (seen.version != WireV2::ContractVersion)
        throw ArgumentError(fmt::format("Encoder v2 needs a contract v{} observation.", WireV2::ContractVersion));
    Require(seen.viewer == seen.currentPlayer, NotActing);
    Require(decision.observationFacts && decision.candidateFacts,
            "Encoder v2 needs a fact-complete decision (observation_facts and candidate_facts).");
    // `BuildClasses` pairs actions and facts by index.
    Require(decision.candidateFacts->size() == decision.legalActions.size(),
            "candidate_facts must align with legal_actions.");
    Require(CandidateFacts::HasZoneSizes(seen), "Malformed v2 observation.");
    // These lists hold faces already, while the other card lists are converted by
    // `CardFaces::OfAll` on the way into the row.
    for (const std::vector<int>& faces : seen.knownFaces)
        Require(std::ranges::all_of(faces, CardFaces::IsValid), "Face out of range.");
    // Phase and terminal reason are later marked without a further range check, and the viewer is
    // the base of the relative seats and teams. A closing team of -1 means that no team has
    // closed.
    Require(IsSeat(seen.viewer) && seen.phase >= Phase::Draw && seen.phase <= Phase::Ended &&
                seen.terminalReason >= TerminalReason::None && seen.terminalReason <= TerminalReason::StockExhausted &&
                (seen.closingTeam == -1 || IsTeam(seen.closingTeam)),
            "Observation field out of range.");
    // The meld count goes along because `PutMelds` reads `meldBonus` by meld index.
    CandidateFacts::CheckObservationFacts(*decision.observationFacts, seen.melds.size());
}

// Keeps references to the decision and its facts, so it must not outlive them.
class ObservationEncoder {
public:
    ObservationEncoder(const DecisionV2Dto& decision, std::span<std::int16_t> values)
        : seen_(decision.observation),
          facts_(*decision.observationFacts),
          row_(FeaturesV2::ObservationBlocks(), values) {}

    void Encode(int partnerType) {
        PutOwnCards();
        PutMelds();
        PutSeats();
        PutFaceFacts();
        PutTeams();
        PutTurn();
        row_.PutClamped(O::partner_type, partnerType);
    }

private:
    int RelativeTeam(int team) const { return team == TeamOf(seen_.viewer) ? 0 : 1; }
    void CountCards(O block, const std::vector<int>& cards) { row_.CountCapped(block, CardFaces::OfAll(cards)); }
    // The row itself holds the running count: read the team's value, add one, write it back under
    // the block's cap.
    void CountMeld(O block, int team) { row_.PutCapped(block, row_.Get(block, team) + 1, team); }

    void PutOwnCards() {
        CountCards(O::own_hand, seen_.ownHand);
        CountCards(O::discard_faces, seen_.discard);
        if (!seen_.discard.empty()) row_.Mark(O::discard_top, CardFaces::Of(seen_.discard.back()));
        if (seen_.blockedDiscard >= 0) row_.Mark(O::own_blocked_face, CardFaces::Of(seen_.blockedDiscard));
        row_.PutClamped(O::own_hand_points, facts_.ownHandPoints);
    }

    void PutMelds() {
        for (std::size_t index = 0; index < seen_.melds.size(); ++index) {
            const MeldDto& meld = seen_.melds[index];
            Require(IsTeam(meld.team), "Malformed meld.");
            const int team = RelativeTeam(meld.team);
            CountCards(team == 0 ? O::own_team_meld_faces : O::opponent_meld_faces, meld.cards);
            CountMeld(O::meld_counts_rel, team);
            // The counts nest: a clean burraco raises all three, one with another bonus the first
            // two, and a shorter meld just the first.
            if (facts_.meldBonus[index] != MeldBonusClass::None) CountMeld(O::burraco_counts_rel, team);
            if (facts_.meldBonus[index] == MeldBonusClass::Clean) CountMeld(O::clean_burraco_counts_rel, team);
        }
    }

    void PutSeats() {
        for (int place = 0; place < SeatCount; ++place) {
            // Place 0 is the viewer. With four seats, viewer 3 and place 2 give seat (3 + 2) % 4 =
            // 1.
            const int seat = (seen_.viewer + place) % SeatCount;
            // The viewer's own cards are in `own_hand`, so the known faces start at place 1, which
            // falls on `known_next` itself.
            if (place > 0) row_.CountCapped(BlockAfter(O::known_next, place - 1), seen_.knownFaces[seat]);
            CountCards(BlockAfter(O::discarded_self, place), seen_.discardsBySeat[seat]);
            row_.PutClamped(O::hand_counts_rel, seen_.handCounts[seat], place);
            row_.PutClamped(O::pickups_rel, seen_.pickupsBySeat[seat], place);

            // Sums the cards over the seat's pickups, whereas `pickups_rel` takes the number given
            // in the observation.
            std::int64_t pickedUp = 0;
            for (const PublicEventDto& event : seen_.events)
                if (event.kind == PublicEventKind::CollectDiscard && event.seat == seat)
                    pickedUp += std::ssize(event.cards);
            row_.PutClamped(O::picked_up_cards_rel, pickedUp, place);
        }
    }

    void PutFaceFacts() {
        // Gets nothing but the row, so it can draw only on blocks written by then. Keep it after
        // the own cards, the melds and the seats.
        PutUnseenFaces(row_);
        for (int face = 0; face < CardFaces::Count; ++face) {
            row_.PutClamped(O::ext_faces_own, facts_.extFacesOwn[face], face);
            row_.PutClamped(O::ext_faces_opp, facts_.extFacesOpp[face], face);
        }
    }

    void PutTeams() {
        // The source is indexed by absolute team and the row by relative team, so the viewer's
        // team lands in slot 0 whichever number it has.
        for (int team = 0; team < TeamCount; ++team) {
            row_.Put(O::pozzetto_taken_rel, seen_.pozzettoTaken[team], RelativeTeam(team));
            row_.PutClamped(O::scores_rel, seen_.scores[team], RelativeTeam(team));
            row_.Put(O::can_close_rel, facts_.canClose[team], RelativeTeam(team));
        }
    }

    void PutTurn() {
        row_.Mark(O::phase, seen_.phase);
        // `CheckDecision` has made sure that the viewer is the current player, so the relative
        // seat is 0.
        row_.Mark(O::current_player_rel, 0);
        row_.PutClamped(O::stock_count, seen_.stockCount);
        row_.PutClamped(O::discard_count, std::ssize(seen_.discard));
        row_.Mark(O::terminal_reason, seen_.terminalReason);
        // Slot 0 stands for no closing team, 1 for the viewer's team and 2 for the opponents.
        row_.Mark(O::closing_team_rel, seen_.closingTeam < 0 ? 0 : 1 + RelativeTeam(seen_.closingTeam));
    }

    const ObservationV2Dto& seen_;
    const ObservationFactsDto& facts_;
    FeatureRow<O> row_;
};

// Refuses a category outside the block instead of clamping it, since a clamped one would pass for
// a different, valid category.
void OneHot(FeatureRow<C>& row, C block, auto category) {
    const auto index = static_cast<std::int64_t>(category);
    Require(index >= 0 && index < row.Bounds(block).size, "Categorical feature out of range.");
    row.Mark(block, index);
}

void PutMeldMove(FeatureRow<C>& row, const PolicyActionDto& action, const CandidateFactsDto& facts) {
    if (action.kind == ActionKind::ExtendMeld) {
        OneHot(row, C::extend_target_kind, facts.targetKind);
        row.PutClamped(C::extend_target_length, facts.targetLength);
        row.Put(C::extend_prepend, action.prepend);
        // The `create_` blocks describe a new meld and are not written for an extension.
        return;
    }
    OneHot(row, C::create_meld_kind, action.meldKind);
    row.Put(C::create_start_rank, action.startRank);
    // The suit is checked and marked for runs alone, so a set's suit field does not matter.
    if (action.meldKind == MeldKind::Run) OneHot(row, C::create_suit, action.suit);
}

void PutMeldFacts(FeatureRow<C>& row, const CandidateFactsDto& facts) {
    if (facts.targetKind == MeldKind::Run) {
        OneHot(row, C::target_suit, facts.targetSuit);
        row.PutClamped(C::target_start, facts.targetStart);
        row.PutClamped(C::target_end, facts.targetEnd);
    } else {
        // Ranks start at 1 and slots at 0: rank 1 marks slot 0. A rank of 0 becomes -1, which
        // `OneHot` refuses.
        OneHot(row, C::target_set_rank, std::int64_t{facts.targetSetRank} - 1);
    }
    row.PutClamped(C::target_wilds, facts.targetWilds);
    row.PutClamped(C::target_meld_index, facts.targetMeld);
    row.Put(C::result_length, facts.resultLength);
    row.Put(C::result_wilds, facts.resultWilds);
    row.Put(C::result_burraco, facts.resultBurraco);
    OneHot(row, C::result_bonus, facts.resultBonus);
    row.Put(C::wild_placed, facts.wildPlaced);
}

void WriteCandidateRow(const CandidateFact& fact, std::span<std::int16_t> values) {
    const CandidateFactsDto& facts = fact.facts;
    FeatureRow<C> row(FeaturesV2::CandidateBlocks(), values);
    OneHot(row, C::kind, fact.action.kind);
    row.Count(C::card_faces, fact.action.faces);
    // For other moves the meld facts are neither read nor checked.
    if (fact.IsMeld()) {
        PutMeldMove(row, fact.action, facts);
        PutMeldFacts(row, facts);
    }
    row.PutClamped(C::points_delta, facts.pointsDelta);
    row.PutClamped(C::hand_size_after, facts.handSizeAfter);
    row.Put(C::takes_pot, facts.takesPot);
    row.Put(C::closes_round, facts.closesRound);
    row.Put(C::ends_round, facts.endsRound);
    row.PutClamped(C::pile_size_after, facts.pileSizeAfter);
    row.Put(C::discard_wild, facts.discardWild);
    row.Put(C::discard_extends_own, facts.discardExtendsOwn);
    row.Put(C::discard_extends_opp, facts.discardExtendsOpp);
    row.PutClamped(C::unseen_copies, facts.unseenCopies);
    row.PutClamped(C::pile_size, facts.pileSize);
    row.PutClamped(C::pile_extends_own, facts.pileExtendsOwn);
    row.PutClamped(C::pile_wilds, facts.pileWilds);
}

// Clearing first lets one output serve many decisions and keep its capacity. Class ids A, B, A
// give representatives 0, 1, multiplicities 2, 1 and `classOf` 0, 1, 0.
void BuildClasses(const DecisionV2Dto& decision, EncodedDecisionV2& output) {
    output.classRows.clear();
    output.representatives.clear();
    output.multiplicities.clear();
    output.classOf.clear();

    std::unordered_map<std::uint64_t, int> classById;
    for (int index = 0; index < std::ssize(decision.legalActions); ++index) {
        const auto fact = CandidateFact::FromDto(decision.legalActions[index], (*decision.candidateFacts)[index]);
        // `ClassCount()` is the number of representatives so far, hence the next free class
        // number. It must be read before the push below. For a known id `emplace` changes nothing
        // and `entry` leads to the number given earlier.
        const auto [entry, fresh] = classById.emplace(fact.ClassId(), output.ClassCount());
        if (fresh) {
            output.representatives.push_back(index);
            output.multiplicities.push_back(0);
            // Grow first and take the span afterwards, because growing may move the storage. Later
            // actions of the class write no row, so actions that share a class id must also share
            // their features.
            output.classRows.resize(output.classRows.size() + CandidateSize);
            WriteCandidateRow(fact, std::span(output.classRows).last(CandidateSize));
        }
        ++output.multiplicities[entry->second];
        output.classOf.push_back(entry->second);
    }
}

} // namespace

std::span<const std::int16_t> EncodedDecisionV2::ClassRow(int index) const {
    if (index < 0 || index >= ClassCount()) throw OutOfRangeError("There is no such class.", "index");
    return std::span(classRows).subspan(index * CandidateSize, CandidateSize);
}

void FeatureEncoderV2::Encode(const DecisionV2Dto& decision, EncodedDecisionV2& output, int partnerType) {
    // Runs before the output is touched, so a decision refused here leaves it as it was. An error
    // raised by the later steps can leave it partly rewritten.
    CheckDecision(decision);
    output.observation.resize(FeaturesV2::ObservationSize);
    ObservationEncoder(decision, output.observation).Encode(partnerType);
    BuildClasses(decision, output);
}

EncodedDecisionV2 FeatureEncoderV2::Encode(const DecisionV2Dto& decision, int partnerType) {
    EncodedDecisionV2 output;
    Encode(decision, output, partnerType);
    return output;
}

EncodedDecisionV2 FeatureEncoderV2::Encode(const TrackedGame& game, int viewer, int partnerType) {
    // `DecisionV2()` takes no viewer, so a request for a seat that is not to act has to be turned
    // down here.
    if (viewer != game.State().CurrentPlayer()) throw ArgumentError(NotActing, "viewer");
    return Encode(game.DecisionV2(), partnerType);
}

} // namespace burraco
