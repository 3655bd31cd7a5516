/*
 * Gives a Brazilian move its forms for other uses: a document that carries the rules of the
 * profile, the sorted faces of its added cards, and a key for ordering moves.
 */
#include "GameCore/Brazil/BrazilAction.h"

#include "GameCore/Cards.h"

#include <algorithm>

namespace burraco {

BrazilActionDto BrazilAction::ToDto(const BrazilProfile& profile) const {
    return {.rules = profile.Settings(),
            .kind = kind,
            .addedCards = addedCards.ToVector(),
            .meldIndex = meldIndex,
            .result = result ? std::optional(result->ToDto()) : std::nullopt,
            .discardCard = discardCard,
            .pickupTop = pickupTop};
}

std::vector<int> BrazilAction::AddedFaces() const {
    std::vector<int> faces = addedCards.ToVector();
    for (int& card : faces) card = CardFaces::Of(card);
    // Overwriting ids with faces can break the order, so the faces are sorted afresh.
    std::ranges::sort(faces);
    return faces;
}

TextOrderKey BrazilAction::OrderKey() const {
    TextOrderKey key;
    key.Add(static_cast<int>(kind));
    // The cards of a meld and their order settle its suit and its roles.
    if (result) {
        // The meld index enters the key only along with a resulting meld; without one, the kind
        // and the discard alone decide the order.
        key.AddArray(addedCards);
        key.Add(meldIndex);
        key.AddArray(result->Layout());
    }
    key.Add(discardCard);
    return key;
}

} // namespace burraco
