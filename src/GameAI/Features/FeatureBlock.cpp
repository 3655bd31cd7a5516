/*
 * Derives a layout's scales and its two digests.
 */
#include "GameAI/Features/FeatureBlock.h"

#include "Contracts/Wire.h"

#include <bit>

namespace burraco {

std::vector<float> Scales(FeatureLayout layout) {
    std::vector<float> scales;
    for (const FeatureBlock& block : layout) scales.insert(scales.end(), block.size, block.Scale());
    return scales;
}

std::string LayoutJson(FeatureLayout layout) {
    return Wire::Json(layout);
}

std::string LayoutSha256(FeatureLayout layout) {
    return Sha256Hex(LayoutJson(layout));
}

std::string ScaleSha256(FeatureLayout layout) {
    std::string bytes;
    // Shifting fixes the byte order whatever the host's is: a scale of 1.0, bits 0x3F800000, is
    // hashed as 00 00 80 3F.
    for (float scale : Scales(layout))
        for (int shift : {0, 8, 16, 24}) bytes += static_cast<char>(std::bit_cast<std::uint32_t>(scale) >> shift);
    return Sha256Hex(bytes);
}

} // namespace burraco
