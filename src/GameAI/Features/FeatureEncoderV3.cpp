/*
 * Turns a face decision into one row of numbers for what the acting seat sees and one row for each
 * class key among its moves. `Encode` checks the envelope first, lets an `ObservationEncoder` fill
 * the observation row, then builds the candidate rows and refuses the decision if two of them are
 * equal. Both kinds of row are written through `FeatureRow`, which clears the row and raises an
 * error for a value outside its block's bounds. The unseen faces are worked out from blocks
 * already written, so the order of the Put calls matters.
 */
#include "GameAI/Features/FeatureEncoderV3.h"

#include "GameAI/Features/FeatureRow.h"
#include "GameAI/Features/FeaturesV3.h"
#include "GameCore/Cards.h"
#include "GameCore/Reriv/RerivInvariants.h"
#include "GameCore/Reriv/RerivObservation.h"
#include "GameCore/Reriv/RerivPerformance.h"

namespace burraco::FeatureEncoderV3 {
namespace {

using FeaturesV3::C;
using FeaturesV3::O;
using Values = std::vector<std::int16_t>;

// Must agree with the layout tables, where `meld_slots` has 504 places, 14 for each of 36 melds,
// and the before and after blocks have 14 each.
constexpr int SlotsPerMeld = RerivMeld::MaximumRunLength;
// The base for a role inside a slot code. It must exceed the greatest role number, or two pairs of
// rank and role would share a code.
constexpr int RoleCount = 4;

/// So that 0 can stand for the -1 of something absent.
std::int64_t FromOne(auto value) {
    // The cast comes first, so that scoped enumerators are accepted and the 1 is added in 64 bits,
    // where the greatest int does not overflow.
    return static_cast<std::int64_t>(value) + 1;
}

void CheckEnvelope(const RerivFaceDecisionV3Dto& decision) {
    const ObservationV3Dto& observation = decision.observation;
    const PublicStateV3Dto& open = observation.publicState;
    const bool version3 = decision.version == WireV3::ContractVersion &&
                          observation.version == WireV3::ContractVersion && open.version == WireV3::ContractVersion;
    // The viewer must be the player to act, because the candidate rows describe that seat's moves.
    // The zone sizes are tested here, before `PutSeats` and `PutPots` index the zones without
    // checks of their own.
    if (!version3 || !IsSeat(observation.viewer) || observation.viewer != open.currentPlayer ||
        !RerivInvariants::HasZoneSizes(open))
        throw ArgumentError("Expected acting-seat v3 face decision.");
    if (open.rules.profile != RuleProfile::Reriv2026Id || open.rules.tableMode != "ordinary")
        throw ArgumentError("Unsupported rules.");
}

void CheckLayout(const std::vector<int>& faces, const std::vector<CardRoleV3Dto>& roles) {
    const auto isRole = [](const CardRoleV3Dto& role) {
        return role.role >= WildRoleV3::Natural && role.role <= WildRoleV3::FixedWild && role.representedRank >= 0 &&
               role.representedRank <= CardCodes::HighAce;
    };
    // Equal sizes matter because the callers walk the faces and use the same slot number for the
    // roles. An empty layout passes, as a move that starts a new meld has nothing before it.
    if (faces.size() > SlotsPerMeld || faces.size() != roles.size() ||
        !std::ranges::all_of(faces, CardFaces::IsValid) || !std::ranges::all_of(roles, isRole))
        throw ArgumentError("Invalid 14-slot face/role/rank layout.");
}

class ObservationEncoder {
public:
    ObservationEncoder(const ObservationV3Dto& observation, Values& values)
        : observation_(observation),
          open_(observation.publicState),
          viewer_(observation.viewer),
          row_(FeaturesV3::ObservationBlocks(), values) {}

    void Encode() {
        PutOwnCards();
        PutMelds();
        PutSeats();
        // Has to follow the three calls above: it subtracts the hand, discard, meld and known-card
        // counts from the copies of each face, and a block not yet filled would count as zero
        // cards seen.
        PutUnseenFaces(row_);
        PutTeams();
        PutTurn();
        PutPots();
        PutAdministration();
    }

private:
    // Places run 0 for the viewer to 3 for the seat before it. With viewer 3, seat 0 gives (0 - 3
    // + 8) % 4 = 1, the next player. Adding twice the seat count keeps the left side of the last
    // remainder positive even for a negative seat.
    int Relative(int seat) const { return (seat % SeatCount - viewer_ + 2 * SeatCount) % SeatCount; }
    // Keeps an absent seat apart from the viewer: a negative seat gives 0, the viewer 1 and the
    // seat before the viewer 4.
    int RelativeFromOne(int seat) const { return seat < 0 ? 0 : 1 + Relative(seat); }
    // Whatever is not the viewer's team becomes 1, even -1, so a caller must deal with an absent
    // team first.
    int RelativeTeam(int team) const { return team == TeamOf(viewer_) ? 0 : 1; }

    void PutOwnCards() {
        row_.Count(O::own_hand, observation_.ownVisibleHand);
        row_.Count(O::discard_faces, open_.discard);
        // An empty pile has no last card to read, so the block then stays all zero.
        if (!open_.discard.empty()) row_.Mark(O::discard_top, open_.discard.back());
        if (observation_.blockedDiscard >= 0) row_.Mark(O::own_blocked_face, observation_.blockedDiscard);
        row_.Put(O::own_hand_points, CardCodes::TotalPoints(observation_.ownVisibleHand));
    }

    void PutMelds() {
        if (open_.melds.size() > RerivTable::MaximumMelds) throw ArgumentError("Too many melds.");
        for (int index = 0; index < std::ssize(open_.melds); ++index) PutMeld(index, open_.melds[index]);
    }

    void PutMeld(int index, const MeldV3Dto& meld) {
        // Goes first, since the loop below reads a role for each face and the slot mask relies on
        // a length of at most 14.
        CheckLayout(meld.layout, meld.roles);
        const int team = RelativeTeam(meld.team);
        const int length = static_cast<int>(meld.layout.size());
        row_.Count(team == 0 ? O::own_team_meld_faces : O::opponent_meld_faces, meld.layout);
        row_.Mark(O::meld_mask, index);
        row_.Put(O::meld_team_rel, team, index);
        row_.Put(O::meld_kind, FromOne(meld.meldKind), index);
        row_.Put(O::meld_suit, FromOne(meld.suit), index);
        // Sets one low bit for each filled slot: 3 cards give 7, and 14 cards give 16383, the
        // block's upper bound.
        row_.Put(O::meld_slot_mask, (1 << length) - 1, index);
        for (int slot = 0; slot < length; ++slot) {
            const int rankAndRole =
                meld.roles[slot].representedRank * RoleCount + static_cast<int>(meld.roles[slot].role);
            // Packs rank, role and face into one number, with 0 left for an empty slot. With 53
            // faces, rank 5, role 0 and face 10 give (5 * 4 + 0) * 53 + 10 + 1 = 1071; the
            // greatest case, rank 14, role 3 and face 52, gives 3180, the block's bound. Slot 3 of
            // meld 2 lies at 2 * 14 + 3 = 31.
            row_.Put(O::meld_slots, FromOne(rankAndRole * CardFaces::Count + meld.layout[slot]),
                     index * SlotsPerMeld + slot);
        }
        row_.Add(O::meld_counts_rel, 1, team);
        // The comparison adds 1 for a meld that is long enough and 0 for a shorter one.
        row_.Add(O::burraco_counts_rel, length >= RerivMeld::BurracoLength, team);
    }

    void PutSeats() {
        // Totals the cards of each seat's pickups from the event list, as `pickupsBySeat` supplies
        // only the number for `pickups_rel`. It is indexed by table seat and turned to the
        // viewer's order in the loop below.
        std::array<std::int64_t, SeatCount> pickedUp{};
        for (const PublicEventV3Dto& event : open_.events)
            if (event.kind == PublicEventKindV3::CollectDiscard && IsSeat(event.seat))
                pickedUp[event.seat] += std::ssize(event.publicCards);

        for (int place = 0; place < SeatCount; ++place) {
            const int seat = (viewer_ + place) % SeatCount;
            // Place 0 is left out because the viewer's own cards are already in `own_hand`. Places
            // 1 to 3 go to `known_next`, `known_partner` and `known_previous`, which must
            // therefore stay adjacent in the enumeration, as must the four discarded blocks.
            if (place > 0) row_.Count(BlockAfter(O::known_next, place - 1), open_.knownFaces[seat]);
            row_.CountCapped(BlockAfter(O::discarded_self, place), open_.discardsBySeat[seat]);
            row_.Put(O::hand_counts_rel, open_.handCounts[seat], place);
            // Pickup totals can grow with the length of a round, so they stop at the block's
            // bound, while a hand count beyond its bound is refused.
            row_.PutCapped(O::pickups_rel, open_.pickupsBySeat[seat], place);
            row_.PutCapped(O::picked_up_cards_rel, pickedUp[seat], place);
        }
    }

    void PutTeams() {
        // A mark is set to 1, not added up, so a team that has received both pots still shows 1.
        for (const PotV3Dto& pot : open_.pots)
            if (pot.status != PotStatusV3::Untaken && pot.recipient >= 0)
                row_.Mark(O::pozzetto_taken_rel, RelativeTeam(TeamOf(pot.recipient)));
        for (int team = 0; team < TeamCount; ++team)
            row_.PutClamped(O::scores_rel, open_.scores[team], RelativeTeam(team));
    }

    void PutTurn() {
        row_.Mark(O::phase, open_.phase);
        // `CheckEnvelope` has made the current player the viewer, so this marks place 0.
        row_.Mark(O::current_player_rel, Relative(open_.currentPlayer));
        row_.Put(O::stock_count, open_.stockCount);
        row_.Put(O::discard_count, std::ssize(open_.discard));
        row_.Mark(O::terminal_reason, open_.terminalReason);
        // Position 0 is the viewer's team, 1 the other team and 2 a round that no team has closed.
        // The test for a negative team is needed because `RelativeTeam` would report it as the
        // opponents.
        row_.Mark(O::closing_team_rel, open_.closingTeam < 0 ? TeamCount : RelativeTeam(open_.closingTeam));
    }

    void PutPots() {
        for (int index = 0; index < PotCount; ++index) {
            const PotV3Dto& pot = open_.pots[index];
            row_.Put(O::pot_status, static_cast<int>(pot.status), index);
            row_.Put(O::pot_recipient_rel, RelativeFromOne(pot.recipient), index);
            row_.Put(O::pot_card_count, pot.cardCount, index);
            row_.Put(O::pot_reveal_after_rel, RelativeFromOne(pot.revealAfterSeat), index);
        }
    }

    void PutAdministration() {
        const AdministrationV3Dto& record = open_.administration;
        const bool timeout = record.timeoutCallEvent >= 0;
        row_.Put(O::dealer_rel, Relative(record.dealer));
        row_.Put(O::first_player_rel, Relative(record.firstPlayer));
        row_.Put(O::timeout_called, timeout);
        row_.Put(O::first_started_at_call, record.firstPlayerHasStartedAtCall);
        // The turns left are the final turn less the current one: final turn 20 at turn 15 gives
        // 5. A result outside 0 to 7 is refused, and without a call the value is 0, which
        // `timeout_called` tells apart from a last turn.
        row_.Put(O::timeout_turns_remaining, timeout ? std::int64_t{record.timeoutFinalTurn} - open_.turn : 0);
        row_.Put(O::stallo_active, record.stalloObservationEvent >= 0);
        row_.Put(O::stallo_qualifying_turns, record.stalloQualifyingTurns);
        row_.Put(O::nine_card_set_bonus, static_cast<int>(open_.rules.nineCardSetBonus));
        row_.Put(O::scoring_provisional, open_.rules.scoringProvisional);
        row_.Put(O::stallo_scoring, static_cast<int>(open_.rules.stalloScoring));
    }

    // These refer to the caller's document, which must outlive the encoder.
    const ObservationV3Dto& observation_;
    const PublicStateV3Dto& open_;
    int viewer_;
    FeatureRow<O> row_;
};

// The four parallel blocks of one layout, so that `PutLayout` can write a meld both before and
// after a move.
struct LayoutBlocks {
    C mask, faces, roles, ranks;
};

void PutLayout(FeatureRow<C>& row, LayoutBlocks blocks, const std::vector<int>& faces,
               const std::vector<CardRoleV3Dto>& roles) {
    CheckLayout(faces, roles);
    for (int slot = 0; slot < std::ssize(faces); ++slot) {
        // Face 0 is stored as a plain 0, so only the mask tells a slot that holds it from an empty
        // one.
        row.Mark(blocks.mask, slot);
        row.Put(blocks.faces, faces[slot], slot);
        row.Put(blocks.roles, static_cast<int>(roles[slot].role), slot);
        row.Put(blocks.ranks, roles[slot].representedRank, slot);
    }
}

// Looks for a rank that a wild stood for before the move and a card that is not wild stands for
// after it. A wild standing for 7 is replaced when the result has a natural 7, even if the wild
// now stands for 8. Rank 0 does not count, and a meld other than a run gives false.
bool ReplacesWild(const CandidateFactsV3Dto& facts) {
    const auto isReplaced = [&](const CardRoleV3Dto& wild) {
        return wild.IsWild() && wild.representedRank > 0 &&
               std::ranges::any_of(facts.classKey.resultRoles, [&](const CardRoleV3Dto& role) {
                   return !role.IsWild() && role.representedRank == wild.representedRank;
               });
    };
    return facts.classKey.meldKind == MeldKind::Run && std::ranges::any_of(facts.beforeRoles, isReplaced);
}

void PutMove(FeatureRow<C>& row, const CandidateFactsV3Dto& facts) {
    const CandidateClassKeyV3Dto& move = facts.classKey;
    row.Mark(C::kind, move.kind);
    row.Count(C::added_faces, move.addedFaces);
    row.Put(C::discard_face, FromOne(move.discardFace));
    row.Put(C::target_meld_index, FromOne(move.meldIndex));
    if (move.meldKind != MeldKind::None) row.Mark(C::target_meld_kind, move.meldKind);
    // A suit of -1 is no position of the block and `Mark` would refuse it, so the block stays all
    // zero.
    if (move.suit != -1) row.Mark(C::target_suit, move.suit);
    PutLayout(row, {C::before_mask, C::before_faces, C::before_roles, C::before_ranks}, facts.beforeFaces,
              facts.beforeRoles);
    PutLayout(row, {C::after_mask, C::after_faces, C::after_roles, C::after_ranks}, move.resultFaces, move.resultRoles);
}

Values Candidate(const RerivCandidateClassV3Dto& candidate) {
    const CandidateFactsV3Dto& facts = candidate.facts;
    // The parentheses ask for a row of that many zeros; braces would make a single element with
    // the size as its value.
    Values values(FeaturesV3::CandidateSize);
    FeatureRow<C> row(FeaturesV3::CandidateBlocks(), values);
    PutMove(row, facts);
    row.Put(C::result_bonus_points, facts.resultBonusPoints);
    row.Put(C::points_delta, facts.pointsDelta);
    row.Put(C::wild_added, facts.wildAdded);
    row.Put(C::wild_replaced, ReplacesWild(facts));
    row.Put(C::wild_relocated, facts.wildRelocated);
    row.Put(C::natural_two_converted, facts.naturalTwoConverted);
    row.Put(C::hand_reduction, candidate.handReduction);
    row.Put(C::hand_size_after, facts.handSizeAfter);
    row.Put(C::visible_hand_size_after, facts.visibleHandSizeAfter);
    row.Put(C::takes_pot, facts.takesPot);
    row.Put(C::pot_covered_after, facts.potCoveredAfter);
    row.Mark(C::terminal_reason_after, facts.terminalReasonAfter);
    row.Put(C::closes_round, candidate.Closes());
    // Set for whatever reason ends the round, whereas `closes_round` follows the candidate's own
    // `Closes`.
    row.Put(C::ends_round, facts.terminalReasonAfter != TerminalReason::None);
    row.Put(C::pile_size_after, facts.pileSizeAfter);
    row.Put(C::blocked_face_after, FromOne(candidate.blockedFaceAfter));
    return values;
}

} // namespace

EncodedDecisionV3 Encode(const RerivFaceDecisionV3Dto& decision) {
    const auto timing = RerivPerformance::Measure(RerivPerformance::Category::Encoding);
    CheckEnvelope(decision);
    Values observation(FeaturesV3::ObservationSize);
    // The encoder writes through a span into `observation`, which must keep its size and buffer
    // until the call is over.
    ObservationEncoder(decision.observation, observation).Encode();

    RowsByClassKey rows;
    for (const RerivCandidateClassV3Dto& candidate : decision.classes) rows[candidate.Key()] = Candidate(candidate);
    // A model sees only the rows, so it could not tell apart two classes whose rows are equal.
    if (HasEqualRows(rows)) throw ArgumentError("Distinct structural classes collided.");
    return EncodedDecision::From(std::move(observation), std::move(rows));
}

// Projects the decision to faces and takes the same path, so the checks above hold for it too.
EncodedDecisionV3 Encode(const DecisionV3Dto& decision) {
    return Encode(RerivObservation::ProjectFaces(decision));
}

} // namespace burraco::FeatureEncoderV3
