#pragma once

#include "DeckStore/DeckStoreTrust.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace burraco::lab {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

struct Console {
    std::ostream& out;
    std::ostream& errors;
    /// `errors` is a terminal, on which progress may be shown.
    bool interactive = false;
};

/// Runs one command of `burraco-lab` and returns the exit status. A failure is one line on `errors`. The deck store's
/// folder is checked against `store`.
int Run(std::vector<std::string> arguments, const Console& console,
        const DeckStoreTrust& store = DeckStoreTrust::Shipped());

} // namespace burraco::lab
