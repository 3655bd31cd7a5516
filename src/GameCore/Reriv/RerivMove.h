#pragma once

#include "GameCore/Reriv/RerivMeld.h"
#include "GameCore/TextOrderKey.h"

namespace burraco {

/// A move in the packed form that the engine and the computer players work with; `ActionV3Dto` is its document.
struct RerivMove {
    ActionKind kind = ActionKind::DrawStock;
    /// The meld extended, or the index that a new meld will take.
    int meldIndex = -1;
    /// The cards that leave the hand: those laid down, or the one discarded.
    CardSet cards;
    /// The meld after a creation or an extension.
    RerivMeld result;

    static RerivMove Discard(int card) { return {.kind = ActionKind::Discard, .cards = CardSet::Single(card)}; }

    bool Melds() const { return kind == ActionKind::CreateMeld || kind == ActionKind::ExtendMeld; }
    ActionV3Dto ToDto() const;
    /// Sorts the moves of one position as the canonical JSON of their documents does.
    TextOrderKey OrderKey() const;

    bool operator==(const RerivMove&) const = default;
};

} // namespace burraco
