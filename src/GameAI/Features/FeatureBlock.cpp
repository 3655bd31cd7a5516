#include "GameAI/Features/FeatureBlock.h"

namespace burraco {

std::vector<float> Scales(FeatureLayout layout) {
    std::vector<float> scales;
    for (const FeatureBlock& block : layout) scales.insert(scales.end(), block.size, block.Scale());
    return scales;
}

} // namespace burraco
