#pragma once

#include "GameAI/Features/FeatureBlock.h"

/// The rows in which a model sees a classic decision. Seats count from the viewer (self, next, partner, previous), and
/// the viewer's team comes first.
namespace burraco::FeaturesV2 {

inline constexpr int EncoderVersion = 2;
inline constexpr int ObservationSize = 889;
inline constexpr int CandidateSize = 111;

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
    ext_faces_own,
    ext_faces_opp,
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
    clean_burraco_counts_rel,
    pickups_rel,
    picked_up_cards_rel,
    can_close_rel,
    own_hand_points,
    partner_type,
};

/// The blocks of a candidate row.
enum class C {
    kind,
    card_faces,
    create_meld_kind,
    create_start_rank,
    create_suit,
    extend_target_kind,
    extend_target_length,
    extend_prepend,
    target_suit,
    target_start,
    target_end,
    target_set_rank,
    target_wilds,
    target_meld_index,
    result_length,
    result_wilds,
    result_burraco,
    result_bonus,
    wild_placed,
    points_delta,
    hand_size_after,
    takes_pot,
    closes_round,
    ends_round,
    pile_size_after,
    discard_wild,
    discard_extends_own,
    discard_extends_opp,
    unseen_copies,
    pile_size,
    pile_extends_own,
    pile_wilds,
};

FeatureLayout ObservationBlocks();
FeatureLayout CandidateBlocks();

} // namespace burraco::FeaturesV2
