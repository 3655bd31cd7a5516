#pragma once

#include "Cards/DeckDesign.h"

namespace burraco::artwork {

enum class Joker { Black, Red, BlackBotanical, RedHeraldic };

constexpr bool IsRed(Joker joker) {
    return joker == Joker::Red || joker == Joker::RedHeraldic;
}

/// One end of a joker, placed like a `Portrait`: a fool in the deck's colours who carries its emblem.
void DrawJester(const Pen& pen, const DeckDesign& deck, Joker joker);

} // namespace burraco::artwork
