#pragma once

#include "GameAI/Features/FeatureBlock.h"

/// The rows in which a model sees a RERIV decision. Seats count from the viewer (self, next, partner, previous), and
/// the viewer's team comes first, so that one model serves every seat.
namespace burraco::FeaturesV3 {

inline constexpr int EncoderVersion = 3;
inline constexpr int ObservationSize = 1482;
inline constexpr int CandidateSize = 198;

/// The blocks of the observation row, named as models know them.
enum class O {
    own_hand,
    discard_faces,
    discard_top,
    own_team_meld_faces,
    opponent_meld_faces,
    known_next,
    known_partner,
    known_previous,
    unseen_faces,
    discarded_self,
    discarded_next,
    discarded_partner,
    discarded_previous,
    own_blocked_face,
    phase,
    current_player_rel,
    hand_counts_rel,
    stock_count,
    discard_count,
    meld_counts_rel,
    burraco_counts_rel,
    pozzetto_taken_rel,
    scores_rel,
    terminal_reason,
    closing_team_rel,
    pickups_rel,
    picked_up_cards_rel,
    own_hand_points,
    meld_mask,
    meld_team_rel,
    meld_kind,
    meld_suit,
    meld_slot_mask,
    meld_slots,
    pot_status,
    pot_recipient_rel,
    pot_card_count,
    pot_reveal_after_rel,
    dealer_rel,
    first_player_rel,
    timeout_called,
    first_started_at_call,
    timeout_turns_remaining,
    stallo_active,
    stallo_qualifying_turns,
    nine_card_set_bonus,
    scoring_provisional,
    stallo_scoring,
};

/// The blocks of a candidate row.
enum class C {
    kind,
    added_faces,
    discard_face,
    target_meld_index,
    target_meld_kind,
    target_suit,
    before_mask,
    before_faces,
    before_roles,
    before_ranks,
    after_mask,
    after_faces,
    after_roles,
    after_ranks,
    result_bonus_points,
    points_delta,
    wild_added,
    wild_replaced,
    wild_relocated,
    natural_two_converted,
    hand_reduction,
    hand_size_after,
    visible_hand_size_after,
    takes_pot,
    pot_covered_after,
    terminal_reason_after,
    closes_round,
    ends_round,
    pile_size_after,
    blocked_face_after,
};

FeatureLayout ObservationBlocks();
FeatureLayout CandidateBlocks();

} // namespace burraco::FeaturesV3
