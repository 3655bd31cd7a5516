/*
 * Reduces the second observation format to the first by copying the members they share.
 */
#include "Contracts/ClassicDocumentsV2.h"

namespace burraco {

ObservationDto ObservationV2Dto::ToV1() const {
    // The version is left out because it is 2 here. Designated initializers must follow the
    // declaration order of ObservationDto.
    return {.ruleProfile = ruleProfile,
            .viewer = viewer,
            .currentPlayer = currentPlayer,
            .phase = phase,
            .turn = turn,
            .ownHand = ownHand,
            .handCounts = handCounts,
            .stockCount = stockCount,
            .discard = discard,
            .melds = melds,
            .pozzettoTaken = pozzettoTaken,
            .terminalReason = terminalReason,
            .closingTeam = closingTeam,
            .scores = scores};
}

} // namespace burraco
