#pragma once

#include "GameCore/Actions.h"

#include <span>

namespace burraco {

/// All that the guided coaches know of the table, which is no more than the person does.
struct CoachView {
    const ObservationDto& observation;
    std::span<const GameAction> legalActions;
    /// The ids of the cards that the person has selected.
    std::vector<int> selected;
};

} // namespace burraco
