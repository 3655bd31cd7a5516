#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace burraco {

/// A named stretch of a feature row. Rows hold raw integers; a model may scale them by the divisor.
struct FeatureBlock {
    std::string_view name;
    int size;
    int divisor;
    /// Inclusive bounds of every value.
    int min;
    int max;
    /// Set by `Tiled`.
    int offset = 0;

    float Scale() const { return 1.0F / static_cast<float>(divisor); }
    bool FitsUInt8() const { return min >= 0 && max < 256; }
    /// The narrowest type that stores the values.
    std::string_view DType() const { return FitsUInt8() ? "uint8" : "int16"; }

    static void Members(auto& self, auto& member) {
        member("name", self.name);
        member("offset", self.offset);
        member("size", self.size);
        member("divisor", self.divisor);
    }
};

/// The blocks of a row, which follow each other without gaps.
using FeatureLayout = std::span<const FeatureBlock>;

template <std::size_t Count>
constexpr std::array<FeatureBlock, Count> Tiled(const FeatureBlock (&blocks)[Count]) {
    std::array<FeatureBlock, Count> layout = std::to_array(blocks);
    for (std::size_t index = 1; index < Count; ++index)
        layout[index].offset = layout[index - 1].offset + layout[index - 1].size;
    return layout;
}

constexpr int RowSize(FeatureLayout layout) {
    return layout.back().offset + layout.back().size;
}

/// The scale of each position of a row.
std::vector<float> Scales(FeatureLayout layout);

/// The name, offset, size and divisor of each block, as a JSON array.
std::string LayoutJson(FeatureLayout layout);
/// The digests by which a model is checked against the encoder that feeds it: of `LayoutJson`, and of the scales as
/// little-endian floats.
std::string LayoutSha256(FeatureLayout layout);
std::string ScaleSha256(FeatureLayout layout);

} // namespace burraco
