#pragma once

#include "GameAI/Features/FeatureBlock.h"

#include <algorithm>

namespace burraco {

[[noreturn]] void RefuseFeature(const FeatureBlock& block);
[[noreturn]] void RefuseFace();

/// A row being filled, all 0 at first. `Block` is the enumeration that numbers its layout's blocks.
/// A position or value outside its block raises `ArgumentError`.
template <class Block>
class FeatureRow {
public:
    explicit FeatureRow(FeatureLayout layout) : layout_(layout), values_(RowSize(layout)) {}

    int Get(Block block, int index = 0) const { return values_[Place(block, index)]; }

    void Put(Block block, std::int64_t value, std::int64_t index = 0) {
        const FeatureBlock& bounds = Bounds(block);
        if (value < bounds.min || value > bounds.max) RefuseFeature(bounds);
        values_[Place(block, index)] = static_cast<std::int16_t>(value);
    }
    void Add(Block block, int amount, int index) { Put(block, Get(block, index) + amount, index); }
    /// Brings a value that is too large or too small to the block's bound.
    void PutClamped(Block block, std::int64_t value, int index = 0) {
        Put(block, std::clamp<std::int64_t>(value, Bounds(block).min, Bounds(block).max), index);
    }
    /// Caps a value that is too large.
    void PutCapped(Block block, std::int64_t value, int index = 0) {
        Put(block, std::min<std::int64_t>(value, Bounds(block).max), index);
    }
    /// A 1 at the position that a number or an enumerator names.
    void Mark(Block block, auto index) { Put(block, 1, static_cast<std::int64_t>(index)); }

    /// Adds 1 at each face's position.
    void Count(Block block, std::span<const int> faces) {
        for (int face : faces) Put(block, CountOf(block, face) + 1, face);
    }
    void CountCapped(Block block, std::span<const int> faces) {
        for (int face : faces) PutCapped(block, CountOf(block, face) + 1, face);
    }

    std::vector<std::int16_t> Take() && { return std::move(values_); }

private:
    const FeatureBlock& Bounds(Block block) const { return layout_[static_cast<std::size_t>(block)]; }

    std::size_t Place(Block block, std::int64_t index) const {
        const FeatureBlock& bounds = Bounds(block);
        if (index < 0 || index >= bounds.size) RefuseFeature(bounds);
        return static_cast<std::size_t>(bounds.offset + index);
    }

    int CountOf(Block block, int face) const {
        if (face < 0 || face >= Bounds(block).size) RefuseFace();
        return Get(block, face);
    }

    FeatureLayout layout_;
    std::vector<std::int16_t> values_;
};

} // namespace burraco
