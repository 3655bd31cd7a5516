/*
 * Matches a dropped card against the legal moves. DestinationAt converts the screen point to table
 * coordinates and walks the targets in order, asking Resolve whether the drop would mean anything;
 * Resolve filters the legal moves through Means, so neither can yield a move that was not offered.
 */
#include "Table/CardGestures.h"

#include "Table/Geometry.h"

#include <algorithm>

namespace burraco {
namespace {

// The dropped card must be among the move's cards. A new meld must use exactly the selection,
// whereas a meld can also be extended by one card whatever is selected.
bool Means(const GameAction& action, int card, CardDestination destination, const HandSelection& selection) {
    const ActionDto& move = action.ToDto();
    if (std::ranges::find(move.cards, card) == move.cards.end()) return false;
    switch (destination.zone) {
        case CardDropZone::Discard: return move.kind == ActionKind::Discard;
        case CardDropZone::NewMeld: return move.kind == ActionKind::CreateMeld && selection.Matches(action);
        case CardDropZone::Meld:
            return move.kind == ActionKind::ExtendMeld && move.meldIndex == destination.meldIndex &&
                   (move.cards.size() == 1 || selection.Matches(action));
        default: return false;
    }
}

} // namespace

std::string_view NameOf(CardDropZone zone) {
    constexpr std::string_view Names[] = {"None", "Discard", "Meld", "NewMeld"};
    // The names stand in the order of the enumerators, so a new zone needs its name at the same
    // place.
    return Names[static_cast<int>(zone)];
}

std::vector<GameAction> CardGestures::Resolve(int card, CardDestination destination, const HandSelection& selection,
                                              std::span<const GameAction> legal) {
    std::vector<GameAction> moves;
    std::ranges::copy_if(legal, std::back_inserter(moves),
                         [&](const GameAction& action) { return Means(action, card, destination, selection); });
    return moves;
}

CardDestination CardGestures::DestinationAt(const TableViewport& view, QPointF screen, int card,
                                            const HandSelection& selection, std::span<const GameAction> legal,
                                            std::span<const CardDropTarget> targets) {
    const QPointF point = view.ToTable(screen);
    for (const auto& [rect, destination] : targets) {
        // Where targets overlap, one without a matching move does not block those after it.
        if (Holds(rect, point) && !Resolve(card, destination, selection, legal).empty()) return destination;
    }
    return {};
}

} // namespace burraco
