#pragma once

#include "Locale/TableLocale.h"

/// The names of a card. Each raises `OutOfRangeError` for an id that is no card.
namespace burraco::CardLabel {

/// "10♠"
QString Short(int id, Language language = TableLocale::Current());
/// The rank above the suit, or "JK", in any language.
QString Face(int id);
/// "Queen of hearts"
QString Spoken(int id, Language language = TableLocale::Current());

/// A name followed by a suit 0..3 in words: "Run of hearts".
QString OfSuit(const QString& name, int suit, Language language);

} // namespace burraco::CardLabel
