#pragma once

#include "GameCore/Brazil/BrazilMeld.h"
#include "GameCore/Brazil/BrazilProfile.h"
#include "GameCore/TextOrderKey.h"

#include <optional>
#include <vector>

namespace burraco {

/// The members of `BrazilActionDto` in a form that needs no allocation: a position can have tens of thousands.
struct BrazilAction {
    BrazilActionKind kind = BrazilActionKind::DrawStock;
    CardSet addedCards;
    int meldIndex = -1;
    std::optional<BrazilMeld> result;
    int discardCard = -1;
    int pickupTop = -1;

    BrazilActionDto ToDto(const BrazilProfile& profile) const;
    /// The faces of the added cards, ascending.
    std::vector<int> AddedFaces() const;
    /// Sorts the moves of one position as the canonical JSON of their documents does.
    TextOrderKey OrderKey() const;

    bool operator==(const BrazilAction&) const = default;
};

} // namespace burraco
