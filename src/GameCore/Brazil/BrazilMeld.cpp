/*
 * Derives what each card of a laid meld stands for from the first rank and the wild's place, and
 * writes the meld out as a document.
 */
#include "GameCore/Brazil/BrazilMeld.h"

namespace burraco {

CardSet BrazilMeld::Cards() const {
    CardSet cards;
    for (int card : layout_) cards.Add(card);
    return cards;
}

BrazilCardRole BrazilMeld::RoleAt(int position) const {
    if (position == wildPosition_) return BrazilCardRole::Wild;
    // The wild is ruled out above, so one standing for rank 2 is not taken for a natural Two.
    return RankAt(position) == 2 ? BrazilCardRole::NaturalTwo : BrazilCardRole::Natural;
}

BrazilMeldDto BrazilMeld::ToDto() const {
    BrazilMeldDto dto{.team = team_, .kind = Kind(), .suit = suit_, .layout = {layout_.begin(), layout_.end()}};
    dto.roles.reserve(Size());
    for (int position = 0; position < Size(); ++position) dto.roles.push_back({RoleAt(position), RankAt(position)});
    return dto;
}

} // namespace burraco
