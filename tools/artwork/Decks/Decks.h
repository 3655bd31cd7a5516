/*
 * Declares the factory functions that callers use to get a deck; each takes no arguments and
 * returns its DeckDesign by value.
 */
#pragma once

#include "Cards/DeckDesign.h"

namespace burraco::artwork::decks {

DeckDesign RosoneJumbo();
DeckDesign RosoneClassico();

DeckDesign Olimpo();
DeckDesign Venezia();
DeckDesign Brasil();
DeckDesign Amazonia();
DeckDesign RioDeLaPlata();
DeckDesign Celeste();
DeckDesign Andes();
DeckDesign Valparaiso();
DeckDesign Nebula();
DeckDesign Egitto();

} // namespace burraco::artwork::decks
