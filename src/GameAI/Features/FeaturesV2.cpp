/*
 * Lays out the observation and candidate rows of a classic decision as two constant tables. An
 * enumerator's number is its block's index in the table, and `FeatureRow` looks up offset and
 * bounds by it, so table and enumeration must change together. The assertions after each table
 * compare its total size and its last name with the header.
 */
#include "GameAI/Features/FeaturesV2.h"

namespace burraco::FeaturesV2 {
namespace {

// Name, size, divisor, least and greatest value, in the order of the enumerations.

constexpr auto Observation = Tiled({
    {"own_hand", 53, 1, 0, 4},
    {"discard_faces", 53, 1, 0, 4},
    {"discard_top", 53, 1, 0, 1},
    {"own_team_meld_faces", 53, 1, 0, 4},
    {"opponent_meld_faces", 53, 1, 0, 4},
    {"known_next", 53, 1, 0, 4},
    {"known_partner", 53, 1, 0, 4},
    {"known_previous", 53, 1, 0, 4},
    {"unseen_faces", 53, 1, 0, 4},
    {"discarded_self", 53, 1, 0, 255},
    {"discarded_next", 53, 1, 0, 255},
    {"discarded_partner", 53, 1, 0, 255},
    {"discarded_previous", 53, 1, 0, 255},
    {"ext_faces_own", 53, 1, 0, 1},
    {"ext_faces_opp", 53, 1, 0, 1},
    {"own_blocked_face", 53, 1, 0, 1},
    {"phase", 3, 1, 0, 1},
    {"current_player_rel", 4, 1, 0, 1},
    {"hand_counts_rel", 4, 11, 0, 108},
    {"stock_count", 1, 11, 0, 108},
    {"discard_count", 1, 11, 0, 108},
    {"meld_counts_rel", 2, 1, 0, 36},
    {"burraco_counts_rel", 2, 1, 0, 36},
    {"pozzetto_taken_rel", 2, 1, 0, 1},
    {"scores_rel", 2, 1000, -32768, 32767},
    {"terminal_reason", 3, 1, 0, 1},
    {"closing_team_rel", 3, 1, 0, 1},
    {"clean_burraco_counts_rel", 2, 1, 0, 36},
    {"pickups_rel", 4, 4, 0, 255},
    {"picked_up_cards_rel", 4, 11, 0, 32767},
    {"can_close_rel", 2, 1, 0, 1},
    {"own_hand_points", 1, 100, 0, 32767},
    {"partner_type", 1, 1, 0, 255},
});
// Sixteen blocks of 53 make 848, and the smaller ones add 41, which gives 889.
static_assert(RowSize(Observation) == ObservationSize);
// Fails when a block is added to or dropped from only one of table and enumeration. Two blocks
// swapped in the middle keep both size and last name, so their order needs care.
static_assert(Observation[static_cast<int>(O::partner_type)].name == "partner_type");

// Holds one move. Choices such as kind or suit take a place for each option, while lengths and
// counts take one place with a wider range.
constexpr auto Candidate = Tiled({
    {"kind", 5, 1, 0, 1},
    {"card_faces", 53, 1, 0, 3},
    {"create_meld_kind", 2, 1, 0, 1},
    {"create_start_rank", 1, 14, 0, 14},
    {"create_suit", 4, 1, 0, 1},
    {"extend_target_kind", 2, 1, 0, 1},
    {"extend_target_length", 1, 11, 0, 15},
    {"extend_prepend", 1, 1, 0, 1},
    {"target_suit", 4, 1, 0, 1},
    {"target_start", 1, 14, 0, 14},
    {"target_end", 1, 14, 0, 14},
    {"target_set_rank", 13, 1, 0, 1},
    {"target_wilds", 1, 1, 0, 3},
    {"target_meld_index", 1, 16, 0, 127},
    {"result_length", 1, 11, 0, 15},
    {"result_wilds", 1, 1, 0, 3},
    {"result_burraco", 1, 1, 0, 1},
    {"result_bonus", 4, 1, 0, 1},
    {"wild_placed", 1, 1, 0, 1},
    {"points_delta", 1, 100, -32768, 32767},
    {"hand_size_after", 1, 11, 0, 108},
    {"takes_pot", 1, 1, 0, 1},
    {"closes_round", 1, 1, 0, 1},
    {"ends_round", 1, 1, 0, 1},
    {"pile_size_after", 1, 11, 0, 108},
    {"discard_wild", 1, 1, 0, 1},
    {"discard_extends_own", 1, 1, 0, 1},
    {"discard_extends_opp", 1, 1, 0, 1},
    {"unseen_copies", 1, 1, 0, 4},
    {"pile_size", 1, 11, 0, 108},
    {"pile_extends_own", 1, 11, 0, 108},
    {"pile_wilds", 1, 1, 0, 12},
});
// The faces take 53 places, the set ranks 13 and the other blocks 45, together 111.
static_assert(RowSize(Candidate) == CandidateSize);
static_assert(Candidate[static_cast<int>(C::pile_wilds)].name == "pile_wilds");

} // namespace

FeatureLayout ObservationBlocks() {
    return Observation;
}

FeatureLayout CandidateBlocks() {
    return Candidate;
}

} // namespace burraco::FeaturesV2
