#include "GameCore/SeededRandom.h"

#include "Contracts/Errors.h"

#include <utility>

namespace burraco {

void IRandomSource::Shuffle(std::span<int> values) {
    for (int last = static_cast<int>(values.size()) - 1; last > 0; --last)
        std::swap(values[last], values[NextInt(last + 1)]);
}

std::uint64_t SeededRandom::NextUInt64() {
    state_ += 0x9E3779B97F4A7C15;
    std::uint64_t mixed = state_;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int SeededRandom::NextInt(int exclusiveMaximum) {
    if (exclusiveMaximum <= 0) throw OutOfRangeError("The bound must be positive.", "exclusiveMaximum");

    const auto bound = static_cast<std::uint64_t>(exclusiveMaximum);
    const std::uint64_t biasedBelow = (0 - bound) % bound;
    std::uint64_t draw = NextUInt64();
    while (draw < biasedBelow) draw = NextUInt64();
    return static_cast<int>(draw % bound);
}

} // namespace burraco
