#pragma once

#include "Ui/Element.h"

namespace burraco {

class DeckStoreRuntime;
class DeckStoreService;

/// The store's picture of a deck, or a placeholder until that has been fetched. It follows the store by itself.
ui::ElementPtr DeckPreviewView(const ui::ElementPtr& parent, DeckStoreRuntime& store, const std::string& deckId,
                               QSizeF size, double u);

/// A line on the state of the store's catalogue, empty while all is well. It follows the store by itself.
ui::ElementPtr DeckStoreNote(const ui::ElementPtr& parent, DeckStoreService& store, double u);

} // namespace burraco
