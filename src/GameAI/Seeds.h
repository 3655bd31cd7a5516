#pragma once

#include "GameCore/SeededRandom.h"

#include <cstdint>
#include <string_view>

/// Derives one seed from another. Recorded matches depend on every constant here.
namespace burraco::Seeds {

/// The first output of a generator with this seed.
constexpr std::uint64_t Mix(std::uint64_t seed) {
    return SeededRandom::Scramble(seed + SeededRandom::Step);
}

/// Eight ASCII characters as a big-endian number.
constexpr std::uint64_t Tag(const char (&name)[9]) {
    std::uint64_t tag = 0;
    for (char character : std::string_view(name)) tag = tag << 8 | static_cast<unsigned char>(character);
    return tag;
}

/// The seed of one of many independent streams under a parent seed. Unlike `Mix` it takes no step.
constexpr std::uint64_t Stream(std::uint64_t seed, std::uint64_t stream, std::uint64_t tag) {
    return SeededRandom::Scramble(SeededRandom::Scramble(seed ^ tag) ^ SeededRandom::Scramble(stream + tag));
}

/// The first eight bytes of the text's SHA-256, big-endian.
std::uint64_t Digest(std::string_view text);

/// FNV-1a over the UTF-16 code units of a UTF-8 text.
std::uint64_t Fnv1a(std::string_view text);

} // namespace burraco::Seeds
