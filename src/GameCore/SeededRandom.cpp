/*
 * Derives bounded integers, fractions and shuffles from a single stream of draws, so an added or
 * reordered draw changes the results after it.
 */
#include "GameCore/SeededRandom.h"

#include "Contracts/Errors.h"

#include <utility>

namespace burraco {

double IRandomSource::NextUnit() {
    // Separate statements fix the order of the two draws. The sum stays below 2^53, so a double
    // holds it exactly.
    const double high = NextInt(1 << 26);
    const double low = NextInt(1 << 27);
    return (high * 0x1p27 + low) * 0x1p-53;
}

void IRandomSource::Shuffle(std::span<int> values) {
    for (int last = static_cast<int>(values.size()) - 1; last > 0; --last)
        std::swap(values[last], values[NextInt(last + 1)]);
}

std::uint64_t SeededRandom::NextUInt64() {
    state_ += Step;
    return Scramble(state_);
}

int SeededRandom::NextInt(int exclusiveMaximum) {
    if (exclusiveMaximum <= 0) throw OutOfRangeError("The bound must be positive.", "exclusiveMaximum");

    const auto bound = static_cast<std::uint64_t>(exclusiveMaximum);
    // This is 2^64 mod bound. For a bound of 6 it is 4, so draws 0 to 3 are repeated and every
    // remainder stays equally likely.
    const std::uint64_t biasedBelow = (0 - bound) % bound;
    std::uint64_t draw = NextUInt64();
    while (draw < biasedBelow) draw = NextUInt64();
    return static_cast<int>(draw % bound);
}

} // namespace burraco
