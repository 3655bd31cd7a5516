/*
 * Turns text into 64-bit numbers that are the same on every run.
 */
#include "GameAI/Seeds.h"

#include "Contracts/Sha256.h"
#include "Contracts/Utf8.h"

#include <string>

namespace burraco::Seeds {

std::uint64_t Digest(std::string_view text) {
    // Sixteen hex digits make exactly 64 bits, so the conversion cannot overflow.
    return std::stoull(Sha256Hex(text).substr(0, 16), nullptr, 16);
}

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // Each step takes in a whole 16-bit unit, and the product wraps modulo 2^64.
    for (char16_t unit : Utf8::ToUtf16(text)) hash = (hash ^ unit) * 0x100000001B3;
    return hash;
}

} // namespace burraco::Seeds
