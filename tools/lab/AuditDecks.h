#pragma once

#include "DeckStore/DeckStoreTrust.h"

#include <iosfwd>
#include <string>

namespace burraco::lab {

/// Checks a copy of the store's deck folder as a device would, and writes each problem on a line of `out`. Raises
/// when there is one, so that the command fails.
void AuditDecks(const std::string& folder, const DeckStoreTrust& trust, std::ostream& out);

} // namespace burraco::lab
