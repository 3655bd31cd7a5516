/*
 * Animates arms as functions of time and draws them as images. A take names a gesture function for
 * each arm; a frame's number becomes a time from 0 to 1, the functions turn it into gestures, and
 * the arms are modelled into one relief, rendered and, for the opponent, faded at the top. The
 * movements are built from curves that are 0 at both ends, so every take begins and ends in the
 * pose of the poster, which uses empty gestures.
 */
#include "Actors/Actors.h"

#include "Actors/Arm.h"
#include "Drawing/Noise.h"

#include <QPainter>

#include <numbers>

namespace burraco::artwork {
namespace {

constexpr int Width = 768, Height = 432;

// Headings turn clockwise from straight up. The player's hand therefore points up and to the left,
// while the opponent's arms point down the picture and towards each other, and are drawn at about
// half the scale.
constexpr Arm OwnArm = {Arm::Side::Right, {624, 378}, -38, 1.3f, 0xDCA684, 0x27303F};
constexpr Arm OpponentsRightArm = {Arm::Side::Right, {254, 182}, 146, 0.68f, 0xD29C78, 0x3A2F2C};
constexpr Arm OpponentsLeftArm = {Arm::Side::Left, {520, 180}, -140, 0.68f, 0xD29C78, 0x3A2F2C};

/// Rises smoothly from 0 at `from` to 1 and falls back to 0 at `to`.
float Swell(float time, float from, float to) {
    // Each slope takes 40% of the span. From 0 to 1 the value climbs until 0.4, stays at 1 until
    // 0.6 and then falls.
    const float edge = (to - from) * 0.4f;
    return static_cast<float>(Ease(from, from + edge, time) - Ease(to - edge, to, time));
}

float Sway(float time, float cycles) {
    // The swell damps the sine at both ends, so the swing starts and stops without a jerk even if
    // `cycles` is not whole.
    return Swell(time, 0, 1) * std::sin(2 * std::numbers::pi_v<float> * cycles * time);
}

Gesture Rest(float) {
    return {};
}

Gesture Drum(float time) {
    Gesture gesture;
    for (const float roll : {0.1f, 0.34f, 0.58f}) {
        for (int finger = 0; finger < 4; ++finger) {
            // Finger 3, the one farthest from the thumb, starts each roll and the others follow
            // 0.03 apart. The last roll ends at 0.58 + 0.09 + 0.16 = 0.83, well inside the take.
            const float start = roll + 0.03f * static_cast<float>(3 - finger);
            gesture.curl[finger] += 1.1f * Swell(time, start, start + 0.16f);
        }
    }
    gesture.turn = -2 * Swell(time, 0, 1);
    return gesture;
}

Gesture Tap(float time) {
    const float taps = Swell(time, 0.2f, 0.34f) + Swell(time, 0.36f, 0.5f) + Swell(time, 0.62f, 0.78f);
    const float ready = Swell(time, 0, 1);
    // The first finger is held raised at -0.5 and comes down to 1.1 - 0.5 = 0.6 in the second tap,
    // while the others stay slightly bent.
    return {.turn = 3 * ready, .curl = {1.1f * taps - 0.5f * ready, 0.5f * ready, 0.7f * ready, 0.8f * ready}};
}

Gesture Stretch(float time) {
    // The hand closes to a curl of 1.5 and opens to -0.6. The two swells overlap from 0.42 to 0.5,
    // so it does not stop in between.
    const float close = 1.5f * Swell(time, 0.02f, 0.5f);
    const float open = Swell(time, 0.42f, 0.98f);
    const float curl = close - 0.6f * open;
    return {.reach = -5 * close,
            .curl = {curl, curl, curl, curl},
            .spread = 1.1f * open,
            .thumb = 0.6f * close - 0.4f * open};
}

Gesture RubThumb(float time) {
    const float held = Swell(time, 0, 1);
    // While held, the thumb swings around 0.7 between 0.4 and 1, three times in a take.
    return {.turn = 4 * held,
            .curl = {0.9f * held, 0.6f * held, 0.4f * held, 0.3f * held},
            .thumb = 0.7f * held + 0.3f * Sway(time, 3)};
}

Gesture Settle(float time) {
    const float moved = Swell(time, 0, 1);
    return {.slide = 7 * moved,
            .reach = -12 * moved,
            .turn = 6 * moved,
            .curl = {0.3f * moved, 0.4f * moved, 0.5f * moved, 0.6f * moved}};
}

Gesture Smooth(float time) {
    return {.slide = 7 * Sway(time, 1.5f), .turn = 6 * Sway(time, 1.5f), .spread = 0.5f * Swell(time, 0, 1)};
}

/// The app cuts the hand's takes 3 to 5 at frame 186 and take 6 at frame 184, so those are their last frames.
constexpr std::array<Take, 11> AllTakes = {{{"hand-01", Role::Hand, 132, Settle, Rest},
                                            {"hand-02", Role::Hand, 120, Tap, Rest},
                                            {"hand-03", Role::Hand, 187, Drum, Rest},
                                            {"hand-04", Role::Hand, 187, RubThumb, Rest},
                                            {"hand-05", Role::Hand, 187, Stretch, Rest},
                                            {"hand-06", Role::Hand, 185, Smooth, Rest},
                                            {"opponent-01", Role::Opponent, 132, Drum, Rest},
                                            {"opponent-02", Role::Opponent, 120, Rest, Tap},
                                            {"opponent-03", Role::Opponent, 156, Stretch, Stretch},
                                            {"opponent-04", Role::Opponent, 144, RubThumb, Settle},
                                            {"opponent-06", Role::Opponent, 156, Smooth, Drum}}};

/// The opponent's sleeves come out of the dark beyond the table.
void FadeUpwards(QImage& image) {
    // Opacity grows from nothing at row 70 to full at row 215. DestinationIn multiplies the image
    // by it and keeps the image's own colours.
    QLinearGradient opacity(0, 70, 0, 215);
    opacity.setStops({{0, Qt::transparent}, {1, Qt::black}});
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(image.rect(), opacity);
}

/// Dim, because buttons and texts lie over both actors.
QImage DrawActor(Role role, const Gesture& right, const Gesture& left) {
    Relief relief(Width, Height);
    // The player shows a single arm, so `left` has no effect for this role.
    if (role == Role::Hand) {
        Model(relief, OwnArm, right);
        return relief.Render(0.54);
    }
    Model(relief, OpponentsRightArm, right);
    Model(relief, OpponentsLeftArm, left);
    QImage image = relief.Render(0.52);
    FadeUpwards(image);
    return image;
}

} // namespace

std::span<const Take> Takes() {
    return AllTakes;
}

QImage DrawPoster(Role role) {
    // Empty gestures are also what the takes yield at times 0 and 1.
    return DrawActor(role, {}, {});
}

QImage DrawPackedFrame(const Take& take, int frame) {
    // Dividing by one less than the count puts the last frame exactly at 1: frame 186 of 187 gives
    // 186 / 186. A take therefore needs at least two frames.
    const float time = static_cast<float>(frame) / static_cast<float>(take.frames - 1);
    const QImage actor = DrawActor(take.role, take.right(time), take.left(time));
    QImage packed(2 * Width, Height, QImage::Format_RGB888);
    for (int y = 0; y < Height; ++y) {
        // Reading the row as QRgb relies on the rendered image having 32 bits a pixel.
        const auto* row = reinterpret_cast<const QRgb*>(actor.constScanLine(y));
        for (int x = 0; x < Width; ++x) {
            const int opacity = qAlpha(row[x]);
            // RGB888 has no alpha, so the colour is stored as it stands in the row and the opacity
            // goes into the right half as grey.
            packed.setPixel(x, y, row[x]);
            packed.setPixel(Width + x, y, qRgb(opacity, opacity, opacity));
        }
    }
    return packed;
}

} // namespace burraco::artwork
