#pragma once

#include <QPointF>

namespace burraco {

struct PaperPose {
    /// About the x and the y axis.
    double bendX = 0, bendY = 0;
    /// Degrees.
    double tiltX = 0, tiltY = 0;
    /// Metres.
    double lift = 0;

    /// Whether the difference could be seen.
    bool DiffersFrom(const PaperPose& other) const;
};

/// A damped spring that carries a card's pose towards that of a resting, selected or dragged card. It is solved in
/// closed form, so one long step moves it as far as many short ones.
class PaperDynamics {
public:
    static constexpr double MaxLift = 0.004;

    const PaperPose& Pose() const { return pose_; }
    /// Whether further steps would change nothing that could be seen.
    bool AtRest() const;

    void SetSelected(bool selected) { selected_ = selected; }
    /// Holds the card up, and leans it against this velocity for a moment. Ignored unless finite.
    void Drag(double velocityX, double velocityY);
    void Release();
    /// With reduced motion the card snaps to its pose and never leans. A negative or non-finite step is ignored.
    void Step(double seconds, bool reducedMotion);

private:
    /// How long a lean outlasts the last drag input.
    static constexpr double Hold = 0.1;

    PaperPose Goal(QPointF lean) const;
    void Advance(const PaperPose& goal, double seconds);

    PaperPose pose_, rate_;
    QPointF lean_;
    double sinceDrag_ = Hold;
    bool selected_ = false;
    bool held_ = false;
    bool fresh_ = false;
};

} // namespace burraco
