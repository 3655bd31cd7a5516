/*
 * Lays out the observation row and the candidate row as compile-time tables of named blocks. An
 * enumerator of `O` or `C` serves as the index of its block, so a table and its enumeration have
 * to change together, at the same place. The assertions below tie the tables to the published row
 * sizes and to the last enumerators.
 */
#include "GameAI/Features/BrazilFeatureLayout.h"

namespace burraco::BrazilFeatureLayout {
namespace {

// Name, size, divisor, least and greatest value, in the order of the enumerations.

constexpr auto Observation = Tiled({
    {"profile_onehot", 3, 1, 0, 1},
    {"profile_flags", 4, 1, 0, 1},
    {"phase_onehot", 2, 1, 0, 1},
    {"dealer_rel", 4, 1, 0, 1},
    {"turn", 1, 128, 0, 32767},
    {"history_flags", 2, 1, 0, 1},
    {"own_hand", 53, 2, 0, 4},
    {"own_blocked_face", 53, 1, 0, 1},
    {"visible_discard", 53, 2, 0, 4},
    {"discard_top", 53, 1, 0, 1},
    {"remembered_discard", 53, 2, 0, 4},
    {"pile_counts", 3, 108, 0, 108},
    {"known_hand_faces_rel", 212, 2, 0, 4},
    {"hand_counts_rel", 4, 11, 0, 108},
    {"covered_pot_pending_rel", 4, 1, 0, 1},
    {"discarded_faces_rel", 212, 4, 0, 32767},
    {"pickups_rel", 4, 4, 0, 32767},
    {"picked_cards_rel", 4, 22, 0, 32767},
    {"table_faces_own", 53, 2, 0, 4},
    {"table_faces_opp", 53, 2, 0, 4},
    {"unseen_faces", 53, 2, 0, 4},
    {"team_meld_counts_rel", 12, 8, 0, 36},
    {"team_closure_flags_rel", 8, 1, 0, 1},
    {"scores_rel", 2, 1000, -32768, 32767},
    {"pot_status", 8, 1, 0, 1},
    {"pot_recipient_rel", 8, 1, 0, 1},
    {"pot_release_in", 2, 4, 0, 4},
    {"untaken_pots", 1, 2, 0, 2},
    {"meld_present", 36, 1, 0, 1},
    {"meld_team_rel", 72, 1, 0, 1},
    {"meld_kind", 72, 1, 0, 1},
    {"meld_run_suit", 144, 1, 0, 1},
    {"meld_set_rank", 468, 1, 0, 1},
    {"meld_occupied", 504, 1, 0, 1},
    {"meld_set_suit_counts", 144, 2, 0, 2},
    {"meld_wild_rank", 504, 1, 0, 1},
    {"meld_wild_face", 180, 1, 0, 1},
    {"meld_natural_two", 36, 1, 0, 1},
    {"meld_card_count", 36, 14, 0, 14},
    {"meld_status", 144, 1, 0, 1},
    {"meld_bonus", 180, 1, 0, 1},
    {"meld_card_points", 36, 100, 0, 32767},
    {"event_present", 8, 1, 0, 1},
    {"event_kind", 64, 1, 0, 1},
    {"event_seat_rel", 32, 1, 0, 1},
    {"event_faces", 424, 2, 0, 108},
    {"event_pile_count", 8, 22, 0, 108},
    {"event_pot", 16, 1, 0, 1},
    {"event_age", 8, 8, 0, 32767},
});
// The blocks before the melds take 924 positions, the melds 36 * 71 = 2556 and the events 8 * 70 =
// 560, which makes 4040. Resizing a block means changing the constant as well.
static_assert(RowSize(Observation) == ObservationSize);
// An entry missing from the table or from `O` would shift the last name away from its index and
// stop the build.
static_assert(Observation[static_cast<int>(O::event_age)].name == "event_age");

// The blocks from `result_present` to `result_card_points` repeat the observation's meld blocks in
// the same order, with room for one meld instead of 36. Code that finds a meld block by its
// distance from the first one works for both rows only while the two orders agree.
constexpr auto Candidate = Tiled({
    {"cand_kind", 5, 1, 0, 1},
    {"added_faces", 53, 2, 0, 4},
    {"added_count", 1, 14, 0, 14},
    {"discard_face", 53, 1, 0, 1},
    {"pickup_top_face", 53, 1, 0, 1},
    {"pickup_pile_count", 1, 22, 0, 108},
    {"target_new_meld", 1, 1, 0, 1},
    {"target_meld_index", 36, 1, 0, 1},
    {"result_present", 1, 1, 0, 1},
    {"result_team_rel", 2, 1, 0, 1},
    {"result_kind", 2, 1, 0, 1},
    {"result_run_suit", 4, 1, 0, 1},
    {"result_set_rank", 13, 1, 0, 1},
    {"result_occupied", 14, 1, 0, 1},
    {"result_set_suit_counts", 4, 2, 0, 2},
    {"result_wild_rank", 14, 1, 0, 1},
    {"result_wild_face", 5, 1, 0, 1},
    {"result_natural_two", 1, 1, 0, 1},
    {"result_card_count", 1, 14, 0, 14},
    {"result_status", 4, 1, 0, 1},
    {"result_bonus", 5, 1, 0, 1},
    {"result_card_points", 1, 100, 0, 32767},
    {"before_card_count", 1, 14, 0, 14},
    {"before_bonus", 5, 1, 0, 1},
    {"transition_flags", 4, 1, 0, 1},
    {"table_points_delta", 1, 100, -32768, 32767},
    {"bonus_after", 1, 1000, 0, 1000},
    {"hand_count_after", 1, 11, 0, 108},
    {"hand_after_bucket", 4, 1, 0, 1},
    {"outcome_flags", 2, 1, 0, 1},
    {"blocked_after", 53, 1, 0, 1},
    {"own_hand_after_known", 53, 2, 0, 4},
});
// There are 203 positions before the result blocks, 71 in them and 125 after them, 399 together.
static_assert(RowSize(Candidate) == CandidateSize);
// As above, this fails when the table and `C` differ in length.
static_assert(Candidate[static_cast<int>(C::own_hand_after_known)].name == "own_hand_after_known");

} // namespace

FeatureLayout ObservationBlocks() {
    return Observation;
}

FeatureLayout CandidateBlocks() {
    return Candidate;
}

} // namespace burraco::BrazilFeatureLayout
