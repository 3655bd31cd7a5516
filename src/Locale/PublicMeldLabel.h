#pragma once

#include "Contracts/TableDocuments.h"
#include "Locale/TableLocale.h"

namespace burraco::PublicMeldLabel {

/// What a player would call the meld: a run by its suit ("Run of hearts"), a set by its rank ("Three aces").
QString Kind(const MeldDto& meld, Language language = TableLocale::Current());

} // namespace burraco::PublicMeldLabel
