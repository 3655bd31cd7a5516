/*
 * Models a figure as a grid of heights finer than the picture, then lights it. Limb and Tint both
 * walk the samples under a tapering limb through ForEachUnder: Limb raises the surface and may
 * replace its material, while Tint changes the colour alone. Calls build on one another, so a Tint
 * has to follow the limbs that it colours. Render shades the covered samples from the heights
 * around them and shrinks the result to picture size.
 */
#include "Actors/Relief.h"

#include "Drawing/Noise.h"

#include <QVector2D>

#include <algorithm>

namespace burraco::artwork {
namespace {

/// Samples along a pixel's side; averaging them smooths the outline.
constexpr int Fineness = 2;

const QVector3D Lamp = QVector3D(0.42f, -0.46f, 0.78f).normalized();
const QVector3D Halfway = (Lamp + QVector3D(0, 0, 1)).normalized();

} // namespace

Relief::Relief(int width, int height)
    : width_(width * Fineness), height_(height * Fineness), samples_(static_cast<std::size_t>(width_) * height_) {}

/// Calls `visit(sample, axisHeight, rise, radius)`, where `rise` is how far the limb's round surface lies above its
/// axis.
template <typename Visit>
void Relief::ForEachUnder(Ball from, Ball to, Visit visit) {
    const QVector2D start = from.centre.toVector2D();
    const QVector2D axis = to.centre.toVector2D() - start;
    const float reach = std::max(from.radius, to.radius) * Fineness;
    const QRect bounds = QRectF(start.toPointF() * Fineness, to.centre.toPointF() * Fineness)
                             .normalized()
                             .adjusted(-reach, -reach, reach, reach)
                             .toAlignedRect()
                             .intersected({0, 0, width_, height_});
    // The floor avoids a division by zero when one centre lies straight above the other; `along`
    // is then 0 and only the first ball counts.
    const float squaredLength = std::max(axis.lengthSquared(), 1e-3f);
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            const QVector2D offset = QVector2D(x + 0.5f, y + 0.5f) / Fineness - start;
            const float along = std::clamp(QVector2D::dotProduct(offset, axis) / squaredLength, 0.f, 1.f);
            const float radius = std::lerp(from.radius, to.radius, along);
            // By Pythagoras, a sample 3 pixels from the axis of a limb of radius 5 rises 4. A
            // radius of zero is never visited, so callers may divide by it.
            const float squaredRise = radius * radius - (offset - along * axis).lengthSquared();
            if (squaredRise <= 0) continue;
            visit(samples_[y * width_ + x], std::lerp(from.centre.z(), to.centre.z(), along), std::sqrt(squaredRise),
                  radius);
        }
    }
}

void Relief::Limb(Ball from, Ball to, const Material& material, float blend, float flatness) {
    ForEachUnder(from, to, [&](Sample& sample, float axisHeight, float rise, float radius) {
        const float height = axisHeight + rise * flatness;
        if (!sample.covered) {
            sample = {true, height, material};
            return;
        }
        // The fillet thins out towards the limb's rim, or the rim would show as a step on what lies beside it.
        const float reach = std::max(blend * rise / radius, 1e-3f);
        // The fillet is strongest where both heights agree and ends where they differ by `reach`.
        // With a reach of 8 and a difference of 4, `overlap` is 0.5 and the surface gains 0.25 * 8
        // / 4 = 0.5.
        const float overlap = std::max(reach - std::abs(height - sample.height), 0.f) / reach;
        // This has to come before the height is updated, or the new limb would never count as the
        // higher one.
        if (height > sample.height) sample.material = material;
        sample.height = std::max(height, sample.height) + overlap * overlap * reach / 4;
    });
}

void Relief::Tint(Ball from, Ball to, const Material& material) {
    ForEachUnder(from, to, [&](Sample& sample, float, float rise, float radius) {
        const double share = Ease(0, 0.6, rise / radius);
        // Uncovered samples take the colour too but stay uncovered, so Render leaves them out. The
        // gloss stays as it was.
        sample.material = {sample.material.colour.Towards(material.colour, share), material.gloss};
    });
}

float Relief::HeightAt(int x, int y, float outside) const {
    const Sample& sample = samples_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
    return sample.covered ? sample.height : outside;
}

Colour Relief::Shade(int x, int y) const {
    const Sample& sample = samples_[y * width_ + x];
    // Beyond the outline the ground counts as 4 lower than this sample, whatever its height, which
    // keeps the slope at the rim bounded.
    const auto rise = [&](int dx, int dy) { return HeightAt(x + dx, y + dy, sample.height - 4) - sample.height; };
    constexpr int Step = 3;
    // The differences span 6 samples, which are 3 pixels. A surface that climbs 3 to the right
    // gives (-3, 0, 3), a normal tilted 45 degrees to the left.
    const QVector3D normal =
        QVector3D(rise(-Step, 0) - rise(Step, 0), rise(0, -Step) - rise(0, Step), 2.f * Step / Fineness).normalized();

    float hollow = 0;
    for (const int distance : {6, 14, 26}) {
        const float around = rise(distance, 0) + rise(-distance, 0) + rise(0, distance) + rise(0, -distance);
        hollow += std::clamp(around / static_cast<float>(distance), 0.f, 1.f) / 3;
    }
    const double light = Ease(-0.5, 1.15, QVector3D::dotProduct(normal, Lamp)) * (1 - 0.6 * hollow);
    const double sheen = std::pow(std::max(QVector3D::dotProduct(normal, Halfway), 0.f), 22.f) * sample.material.gloss;
    const Colour shadow = sample.material.colour.Towards(0x24090A, 0.74);
    return shadow.Towards(sample.material.colour, light).Towards(0xFFEBCB, sheen);
}

QImage Relief::Render(double brightness) const {
    // With premultiplied alpha the final scaling weighs colours by coverage, so transparent
    // samples do not discolour the outline.
    QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const auto channel = [=](double value) { return static_cast<int>(value * brightness * 255); };
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            if (!samples_[y * width_ + x].covered) continue;
            const Colour colour = Shade(x, y);
            row[x] = qRgb(channel(colour.red), channel(colour.green), channel(colour.blue));
        }
    }
    return image.scaled(image.size() / Fineness, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace burraco::artwork
