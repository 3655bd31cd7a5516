/*
 * Computes both actors' rectangles as fractions of the screen, and draws a still poster stretched
 * over a given one.
 */
#include "Table/AmbientActorLayout.h"

#include "Platform/Resources.h"
#include "Ui/Picture.h"

namespace burraco {
namespace {

constexpr double VideoAspect = 9.0 / 16;

} // namespace

QRectF AmbientActorLayout::Hand(QSizeF screen) {
    const double width = 0.646667 * screen.width(), height = width * VideoAspect;
    // On a screen 1000 wide the hand spans about 434 to 1081, past the right edge, and its bottom
    // meets the screen's.
    return {0.434167 * screen.width(), screen.height() - height, width, height};
}

QRectF AmbientActorLayout::Opponent(double width) {
    return {-0.045 * width, -0.112 * width, 1.09 * width, 1.09 * width * VideoAspect};
}

void ActorHome(const ui::ElementPtr& parent, const std::string& role, const QRectF& pose) {
    if (const auto poster = Resources::LoadTexture("TablePreview/Actors/" + role + "-home")) {
        parent->Add<ui::Picture>(poster, ui::ScaleMode::Stretch, ui::Style().At(pose).PassThrough());
    }
}

} // namespace burraco
