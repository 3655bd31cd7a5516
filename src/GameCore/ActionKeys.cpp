/*
 * Builds the key of a classic move from the move itself, so unused fields get the same defaults as
 * in a real action and the text matches what `GameAction::Key` returns.
 */
#include "GameCore/ActionKeys.h"

#include "Contracts/Wire.h"
#include "GameCore/Actions.h"

namespace burraco::ActionKeys {

std::string Write(const ActionDto& action) {
    return Wire::Json(action);
}

std::string Discard(int card) {
    return DiscardAction(card).Key();
}

std::string Extend(int meldIndex, int card, bool prepend) {
    return ExtendMeldAction(meldIndex, card, prepend).Key();
}

std::string Create(MeldKind meldKind, std::span<const int> cards, int startRank, int suit) {
    return CreateMeldAction(meldKind, {cards.begin(), cards.end()}, startRank, suit).Key();
}

} // namespace burraco::ActionKeys
