#pragma once

namespace burraco {

enum class TableIntentKind { SelectCard, DrawStock, CollectDiscard, Confirm, Cancel, Inspect, AccessibilityAction };

/// What the person asks of the prototype table, by whatever means.
struct TableIntent {
    TableIntentKind kind;
    /// -1 when it concerns no card.
    int cardId = -1;
};

} // namespace burraco
