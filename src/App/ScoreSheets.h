#pragma once

#include "Contracts/TableDocuments.h"
#include "Screens/Menus/ScoreScreen.h"

namespace burraco {

/// The score so far, in the current language.
ScoreSheet RunningScore(const ObservationDto& o);
/// The same with the verdict on an ended round.
ScoreSheet RoundResult(const ObservationDto& o, ui::Action newRound);

} // namespace burraco
