#pragma once

#include "DeckStore/DeckStoreFailure.h"

#include <QString>

/// What the gallery says about the store, in the current language.
namespace burraco::DeckStoreText {

QString Failure(DeckStoreFailure failure);
QString NeedsConnection();
QString CheckForDecks();

} // namespace burraco::DeckStoreText
