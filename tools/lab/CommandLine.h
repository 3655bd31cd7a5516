#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace burraco::lab {

inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

/// Runs one command of `burraco-lab` and returns the exit status. A failure is one line on `errors`.
int Run(std::vector<std::string> arguments, std::ostream& out, std::ostream& errors);

} // namespace burraco::lab
