#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What each fuzz target defines.
namespace burraco::fuzz {

/// Valid inputs to start from.
std::vector<std::string> SeedInputs();

/// Catches the errors by which the code may refuse an input. Any other exception is a finding.
void Exercise(std::string_view input);

} // namespace burraco::fuzz
