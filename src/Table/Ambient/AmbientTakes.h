#pragma once

#include "GameCore/SeededRandom.h"

#include <vector>

namespace burraco {

/// The order of one actor's takes: all of them, shuffled, lively and calm by turns, and never one twice running.
class AmbientTakes {
public:
    AmbientTakes(std::vector<int> lively, std::vector<int> calm, std::uint64_t seed);

    bool Contains(int take) const;
    int Next();

private:
    void BeginCycle();

    std::vector<int> lively_, calm_;
    SeededRandom random_;
    std::vector<int> cycle_;
    std::size_t cursor_ = 0;
};

} // namespace burraco
