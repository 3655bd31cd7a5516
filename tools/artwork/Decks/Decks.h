#pragma once

#include "Cards/DeckDesign.h"

namespace burraco::artwork::decks {

DeckDesign RosoneJumbo();
DeckDesign RosoneClassico();

} // namespace burraco::artwork::decks
