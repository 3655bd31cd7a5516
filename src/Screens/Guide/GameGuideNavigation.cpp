/*
 * Decides whether a finished drag turns a page, and in which direction.
 */
#include "Screens/Guide/GameGuideNavigation.h"

#include <cmath>

namespace burraco {

// With a unit of 1, dx -90 and dy 50 give 1, as 90 reaches 64 and exceeds 75. With dy 60 the limit
// is 90 as well, so the drag counts as too steep.
int GameGuideNavigation::SwipePage(double dx, double dy, double unit) {
    constexpr double ShortestSwipe = 64;
    constexpr double Flatness = 1.5;
    if (std::abs(dx) < ShortestSwipe * unit || std::abs(dx) <= Flatness * std::abs(dy)) return 0;
    return dx < 0 ? 1 : -1;
}

} // namespace burraco
