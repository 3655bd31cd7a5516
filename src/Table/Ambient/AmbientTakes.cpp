/*
 * Deals take numbers from a shuffled cycle of them all, and builds a new cycle when that is used
 * up.
 */
#include "Table/Ambient/AmbientTakes.h"

#include <algorithm>

namespace burraco {

AmbientTakes::AmbientTakes(std::vector<int> lively, std::vector<int> calm, std::uint64_t seed)
    : lively_(std::move(lively)), calm_(std::move(calm)), random_(seed) {}

bool AmbientTakes::Contains(int take) const {
    return std::ranges::count(lively_, take) + std::ranges::count(calm_, take) > 0;
}

int AmbientTakes::Next() {
    if (cursor_ == cycle_.size()) BeginCycle();
    return cycle_.at(cursor_++);
}

void AmbientTakes::BeginCycle() {
    random_.Shuffle(lively_);
    random_.Shuffle(calm_);
    // Done before `cycle_` is cleared, as its last take is compared. After a cycle ending in 3, a
    // lively order of 3, 1, 6 becomes 1, 3, 6.
    if (lively_.size() >= 2 && !cycle_.empty() && lively_[0] == cycle_.back()) std::swap(lively_[0], lively_[1]);
    cycle_.clear();
    cursor_ = 0;
    for (std::size_t i = 0; i < std::max(lively_.size(), calm_.size()); ++i) {
        if (i < lively_.size()) cycle_.push_back(lively_[i]);
        if (i < calm_.size()) cycle_.push_back(calm_[i]);
    }
}

} // namespace burraco
