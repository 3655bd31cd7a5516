#pragma once

#include "Table/HandFan.h"
#include "Table/TableViewport.h"

#include <string_view>

namespace burraco {

enum class CardDropZone { None, Discard, Meld, NewMeld };

std::string_view NameOf(CardDropZone zone);

struct CardDestination {
    CardDropZone zone = CardDropZone::None;
    int meldIndex = -1;
    bool operator==(const CardDestination&) const = default;
};

struct CardDropTarget {
    /// In table coordinates.
    QRectF rect;
    CardDestination destination;
};

/// What releasing a dragged hand card means.
namespace CardGestures {

/// The legal moves, in their order, that a release of `card` on `destination` stands for. A card on its own can be
/// discarded or added to a meld; one of the selection also brings the rest of it along.
std::vector<GameAction> Resolve(int card, CardDestination destination, const HandSelection& selection,
                                std::span<const GameAction> legal);

/// The first target under the screen point that means a move; the others let the point fall through. Whether
/// something covers the table there is for the caller to know.
CardDestination DestinationAt(const TableViewport& view, QPointF screen, int card, const HandSelection& selection,
                              std::span<const GameAction> legal, std::span<const CardDropTarget> targets);

} // namespace CardGestures

} // namespace burraco
