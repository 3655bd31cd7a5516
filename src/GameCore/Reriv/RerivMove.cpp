/*
 * Writes a packed move as its document and as a sort key. JudgePlainMove and JudgeMeld compare
 * that document with the received one, so any change to ToDto also changes which actions are
 * accepted.
 */
#include "GameCore/Reriv/RerivMove.h"

namespace burraco {

ActionV3Dto RerivMove::ToDto() const {
    if (!Melds()) return {.kind = kind, .discardCard = kind == ActionKind::Discard ? cards.Lowest() : -1};
    return {.kind = kind,
            .addedCards = cards.ToVector(),
            .meldIndex = meldIndex,
            .meldKind = result.Kind(),
            .suit = result.Suit(),
            .resultLayout = {result.Layout().begin(), result.Layout().end()},
            .resultRoles = result.Roles()};
}

TextOrderKey RerivMove::OrderKey() const {
    TextOrderKey key;
    key.Add(static_cast<int>(kind));
    // Draws and collections carry no cards, so their key is the kind alone.
    if (!cards.Empty()) key.AddArray(cards);
    if (Melds()) {
        // The suit also tells the kind, and the layout the roles.
        key.Add(meldIndex);
        key.Add(result.Suit());
        key.AddArray(result.Layout());
    }
    return key;
}

} // namespace burraco
