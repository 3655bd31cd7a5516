#pragma once

#include "Actors/Relief.h"

#include <array>

namespace burraco::artwork {

/// How an arm departs from lying at rest, palm down. All zero is the rest pose.
struct Gesture {
    /// In the arm's own units: sideways away from the thumb, and forwards.
    float slide = 0, reach = 0;
    /// Degrees that the hand turns at the wrist.
    float turn = 0;
    /// From the index to the little finger: 1 tucks a finger under, -1 raises it straight.
    std::array<float, 4> curl{};
    /// 1 fans the fingers out.
    float spread = 0;
    /// 1 brings the thumb against the index.
    float thumb = 0;
};

/// Where an arm lies in the picture, and what it wears.
struct Arm {
    enum class Side { Left, Right };

    Side side;
    QPointF wrist;
    /// Where the fingers point, in degrees clockwise from straight up.
    float heading;
    /// Pixels to the arm's unit; a hand is about 190 units long.
    float scale;
    Colour skin;
    Colour sleeve;
};

void Model(Relief& relief, const Arm& arm, const Gesture& gesture);

} // namespace burraco::artwork
