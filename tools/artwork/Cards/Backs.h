#pragma once

#include "Cards/DeckDesign.h"

namespace burraco::artwork {

QImage DrawBack(const DeckDesign& deck);

/// The back after some evenings of play; each `variant` is rubbed in other places.
QImage DrawWornBack(const DeckDesign& deck, int variant);

} // namespace burraco::artwork
