#pragma once

#include "GameAI/Features/FeatureBlock.h"
#include "GameCore/Cards.h"

#include <algorithm>

namespace burraco {

[[noreturn]] void RefuseFeature(const FeatureBlock& block);
[[noreturn]] void RefuseFace();

/// Fills a row of its layout's size, which it first clears. `Block` is the enumeration that numbers its layout's
/// blocks. A position or value outside its block raises `ArgumentError`.
template <class Block>
class FeatureRow {
public:
    FeatureRow(FeatureLayout layout, std::span<std::int16_t> values)
        : layout_(layout), values_(values.first(RowSize(layout))) {
        std::ranges::fill(values_, 0);
    }

    const FeatureBlock& Bounds(Block block) const { return layout_[static_cast<std::size_t>(block)]; }
    /// Where a position of a block lies in the row.
    std::size_t Column(Block block, std::int64_t index) const {
        const FeatureBlock& bounds = Bounds(block);
        if (index < 0 || index >= bounds.size) RefuseFeature(bounds);
        return static_cast<std::size_t>(bounds.offset + index);
    }

    int Get(Block block, int index = 0) const { return values_[Column(block, index)]; }

    void Put(Block block, std::int64_t value, std::int64_t index = 0) {
        const FeatureBlock& bounds = Bounds(block);
        if (value < bounds.min || value > bounds.max) RefuseFeature(bounds);
        PutUnbounded(block, static_cast<std::int16_t>(value), index);
    }
    void PutUnbounded(Block block, std::int16_t value, std::int64_t index) { values_[Column(block, index)] = value; }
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

private:
    int CountOf(Block block, int face) const {
        if (face < 0 || face >= Bounds(block).size) RefuseFace();
        return Get(block, face);
    }

    FeatureLayout layout_;
    std::span<std::int16_t> values_;
};

/// For like blocks that follow each other, such as one for each seat.
template <class Block>
constexpr Block BlockAfter(Block first, int steps) {
    return static_cast<Block>(static_cast<int>(first) + steps);
}

/// The copies of each face that none of the blocks of an Italian observation accounts for.
template <class O>
void PutUnseenFaces(FeatureRow<O>& row) {
    for (int face = 0; face < CardFaces::Count; ++face) {
        int unseen = CardFaces::Copies(face);
        for (O seen : {O::own_hand, O::discard_faces, O::own_team_meld_faces, O::opponent_meld_faces, O::known_next,
                       O::known_partner, O::known_previous})
            unseen -= row.Get(seen, face);
        row.PutClamped(O::unseen_faces, unseen, face);
    }
}

} // namespace burraco
