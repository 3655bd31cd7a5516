#pragma once

#include "GameAI/Features/FeatureBlock.h"

/// The rows in which a model sees a Brazilian decision. Seats count from the acting one, whose team comes first.
/// Fourteen blocks describe a meld: in the observation each holds its part of all 36 melds in turn.
namespace burraco::BrazilFeatureLayout {

inline constexpr int ObservationSize = 4040;
inline constexpr int CandidateSize = 399;

/// The blocks of the observation row, named as models know them.
enum class O {
    profile_onehot,
    profile_flags,
    phase_onehot,
    dealer_rel,
    turn,
    history_flags,
    own_hand,
    own_blocked_face,
    visible_discard,
    discard_top,
    remembered_discard,
    pile_counts,
    known_hand_faces_rel,
    hand_counts_rel,
    covered_pot_pending_rel,
    discarded_faces_rel,
    pickups_rel,
    picked_cards_rel,
    table_faces_own,
    table_faces_opp,
    unseen_faces,
    team_meld_counts_rel,
    team_closure_flags_rel,
    scores_rel,
    pot_status,
    pot_recipient_rel,
    pot_release_in,
    untaken_pots,
    meld_present,
    meld_team_rel,
    meld_kind,
    meld_run_suit,
    meld_set_rank,
    meld_occupied,
    meld_set_suit_counts,
    meld_wild_rank,
    meld_wild_face,
    meld_natural_two,
    meld_card_count,
    meld_status,
    meld_bonus,
    meld_card_points,
    event_present,
    event_kind,
    event_seat_rel,
    event_faces,
    event_pile_count,
    event_pot,
    event_age,
};

/// The blocks of a candidate row.
enum class C {
    cand_kind,
    added_faces,
    added_count,
    discard_face,
    pickup_top_face,
    pickup_pile_count,
    target_new_meld,
    target_meld_index,
    result_present,
    result_team_rel,
    result_kind,
    result_run_suit,
    result_set_rank,
    result_occupied,
    result_set_suit_counts,
    result_wild_rank,
    result_wild_face,
    result_natural_two,
    result_card_count,
    result_status,
    result_bonus,
    result_card_points,
    before_card_count,
    before_bonus,
    transition_flags,
    table_points_delta,
    bonus_after,
    hand_count_after,
    hand_after_bucket,
    outcome_flags,
    blocked_after,
    own_hand_after_known,
};

FeatureLayout ObservationBlocks();
FeatureLayout CandidateBlocks();

} // namespace burraco::BrazilFeatureLayout
