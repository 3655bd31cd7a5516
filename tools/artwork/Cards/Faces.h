#pragma once

#include "Cards/DeckDesign.h"
#include "Cards/Jester.h"

namespace burraco::artwork {

/// The face of a natural card; `rank` runs from 1, the ace, to 13, the king.
QImage DrawFace(const DeckDesign& deck, Suit suit, int rank);

QImage DrawJoker(const DeckDesign& deck, Joker joker);

} // namespace burraco::artwork
