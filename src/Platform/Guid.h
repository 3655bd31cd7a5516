#pragma once

#include <string>

/// The 128-bit ids of the backend. One is written as 32 hexadecimal digits of either case, or as their five
/// hyphenated groups, bare or in braces or parentheses.
namespace burraco::Guid {

/// A random one, in lower case and hyphenated.
std::string New();

bool IsValid(const std::string& text);
/// Whether both texts are valid and name the same id.
bool Equal(const std::string& first, const std::string& second);

} // namespace burraco::Guid
