#pragma once

#include "Table/HandFan.h"
#include "Ui/Picture.h"

#include <limits>

namespace burraco {

/// Where the picture of a hand goes so that it holds a fan by its front card.
QRectF HandPhotoPose(const HandCardPose& front);

enum class HandGesture { Select, Draw, Play };

struct HandOffset {
    QPointF shift;
    /// Degrees.
    double angle = 0;
};

/// A gentle sway, and on top of it a short reaction to the latest gesture. Times are in seconds.
class HandMotion {
public:
    void React(HandGesture gesture, double time);
    HandOffset At(double time, bool reducedMotion) const;

private:
    HandGesture gesture_ = HandGesture::Select;
    double started_ = -std::numeric_limits<double>::infinity();
};

/// The picture of a hand in front of the cards, with its shadow. It lets pointers through.
class ForegroundHandView {
public:
    /// `motion` must outlive the view.
    ForegroundHandView(const ui::ElementPtr& stage, const TexturePtr& texture, const QRectF& pose,
                       const HandMotion& motion);

    void Tick(double time, bool reducedMotion);

private:
    QRectF pose_;
    const HandMotion& motion_;
    ui::ElementPtr shadow_, image_;
};

} // namespace burraco
