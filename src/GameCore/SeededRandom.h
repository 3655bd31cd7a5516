#pragma once

#include <cstdint>
#include <span>

namespace burraco {

/// The source of chance for deals and computer players.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    /// An integer in 0 .. exclusiveMaximum - 1.
    virtual int NextInt(int exclusiveMaximum) = 0;

    /// Fisher-Yates from the last position down: one draw for each position but the first.
    void Shuffle(std::span<int> values);
};

/// SplitMix64. Replays depend on its exact sequence.
class SeededRandom final : public IRandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextUInt64();
    /// Unbiased, and takes at least one step. Raises `OutOfRangeError` unless the bound is positive.
    int NextInt(int exclusiveMaximum) override;

private:
    std::uint64_t state_;
};

} // namespace burraco
