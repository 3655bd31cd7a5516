#pragma once

#include <string>
#include <string_view>

namespace burraco {

/// The SHA-256 digest of the bytes as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace burraco
