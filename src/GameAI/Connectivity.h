#pragma once

#include "GameCore/CardSet.h"

namespace burraco {

/// How many of `cards` could share a meld with a card or face: those of its rank, and those of its suit at most two
/// ranks away. Ranks do not wrap, and a joker connects only to jokers.
int Connectivity(int card, CardSet cards);

} // namespace burraco
