/*
 * Lays out the observation and candidate rows that `FeatureEncoderV3` fills, as two constant
 * tables indexed by the enumerators `O` and `C`. The bounds listed here are what `FeatureRow`
 * enforces, so a value that may grow beyond them has to be capped or clamped by the encoder, or
 * the decision is refused. The divisor plays no part in that writing: rows hold undivided values.
 */
#include "GameAI/Features/FeaturesV3.h"

namespace burraco::FeaturesV3 {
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
    {"terminal_reason", 5, 1, 0, 1},
    {"closing_team_rel", 3, 1, 0, 1},
    {"pickups_rel", 4, 4, 0, 255},
    {"picked_up_cards_rel", 4, 11, 0, 32767},
    {"own_hand_points", 1, 100, 0, 32767},
    {"meld_mask", 36, 1, 0, 1},
    {"meld_team_rel", 36, 1, 0, 1},
    {"meld_kind", 36, 1, 0, 2},
    {"meld_suit", 36, 4, 0, 4},
    {"meld_slot_mask", 36, 16383, 0, 16383},
    {"meld_slots", 504, 3180, 0, 3180},
    {"pot_status", 2, 1, 0, 2},
    {"pot_recipient_rel", 2, 4, 0, 4},
    {"pot_card_count", 2, 11, 0, 11},
    {"pot_reveal_after_rel", 2, 4, 0, 4},
    {"dealer_rel", 1, 3, 0, 3},
    {"first_player_rel", 1, 3, 0, 3},
    {"timeout_called", 1, 1, 0, 1},
    {"first_started_at_call", 1, 1, 0, 1},
    {"timeout_turns_remaining", 1, 7, 0, 7},
    {"stallo_active", 1, 1, 0, 1},
    {"stallo_qualifying_turns", 1, 4, 0, 4},
    {"nine_card_set_bonus", 1, 1, 0, 1},
    {"scoring_provisional", 1, 1, 0, 1},
    {"stallo_scoring", 1, 1, 0, 1},
});
// Fourteen blocks of 53 make 742, the five blocks with a place for each meld 180 and the meld
// slots 504; the remaining 56 places bring the row to 1482.
static_assert(RowSize(Observation) == ObservationSize);
// The last enumerator must find its own name, which ties the number of table entries to the
// enumeration.
static_assert(Observation[static_cast<int>(O::stallo_scoring)].name == "stallo_scoring");

// Where the encoder adds 1 to make room for something absent, the upper bound is one more than the
// greatest index: 53 for faces 0 to 52, and 36 for melds 0 to 35. `hand_reduction` also allows
// negative values, for a move that leaves more cards in hand.
constexpr auto Candidate = Tiled({
    {"kind", 5, 1, 0, 1},
    {"added_faces", 53, 1, 0, 4},
    {"discard_face", 1, 53, 0, 53},
    {"target_meld_index", 1, 36, 0, 36},
    {"target_meld_kind", 2, 1, 0, 1},
    {"target_suit", 4, 1, 0, 1},
    {"before_mask", 14, 1, 0, 1},
    {"before_faces", 14, 52, 0, 52},
    {"before_roles", 14, 3, 0, 3},
    {"before_ranks", 14, 14, 0, 14},
    {"after_mask", 14, 1, 0, 1},
    {"after_faces", 14, 52, 0, 52},
    {"after_roles", 14, 3, 0, 3},
    {"after_ranks", 14, 14, 0, 14},
    {"result_bonus_points", 1, 200, 0, 200},
    {"points_delta", 1, 100, -32768, 32767},
    {"wild_added", 1, 1, 0, 1},
    {"wild_replaced", 1, 1, 0, 1},
    {"wild_relocated", 1, 1, 0, 1},
    {"natural_two_converted", 1, 1, 0, 1},
    {"hand_reduction", 1, 11, -108, 108},
    {"hand_size_after", 1, 11, 0, 108},
    {"visible_hand_size_after", 1, 11, 0, 108},
    {"takes_pot", 1, 1, 0, 1},
    {"pot_covered_after", 1, 1, 0, 1},
    {"terminal_reason_after", 5, 1, 0, 1},
    {"closes_round", 1, 1, 0, 1},
    {"ends_round", 1, 1, 0, 1},
    {"pile_size_after", 1, 11, 0, 108},
    {"blocked_face_after", 1, 53, 0, 53},
});
// The eight before and after blocks take 14 places each, 112 in all, and the other blocks 86,
// which makes 198.
static_assert(RowSize(Candidate) == CandidateSize);
static_assert(Candidate[static_cast<int>(C::blocked_face_after)].name == "blocked_face_after");

} // namespace

// The table is a constant of the namespace and lasts as long as the program, so a layout that
// refers to it stays valid.
FeatureLayout ObservationBlocks() {
    return Observation;
}

FeatureLayout CandidateBlocks() {
    return Candidate;
}

} // namespace burraco::FeaturesV3
