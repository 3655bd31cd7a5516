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

    /// A number in [0, 1) with 53 random bits, from two draws.
    double NextUnit();
    /// Fisher-Yates from the last position down: one draw for each position but the first.
    void Shuffle(std::span<int> values);
};

/// SplitMix64. Replays depend on its exact sequence.
class SeededRandom final : public IRandomSource {
public:
    static constexpr std::uint64_t Step = 0x9E3779B97F4A7C15;

    /// Turns a state into an output. It leaves 0 at 0.
    static constexpr std::uint64_t Scramble(std::uint64_t state) {
        state = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9;
        state = (state ^ (state >> 27)) * 0x94D049BB133111EB;
        return state ^ (state >> 31);
    }

    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextUInt64();
    /// Unbiased, and takes at least one step. Raises `OutOfRangeError` unless the bound is positive.
    int NextInt(int exclusiveMaximum) override;

private:
    std::uint64_t state_;
};

} // namespace burraco
