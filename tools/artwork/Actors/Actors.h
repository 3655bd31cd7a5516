#pragma once

#include <QImage>

#include <span>
#include <string_view>

namespace burraco::artwork {

enum class Role { Hand, Opponent };

struct Gesture;

/// A short idle movement, played at 24 frames a second, that starts and ends in the poster's pose.
struct Take {
    std::string_view name;
    Role role;
    int frames;
    /// The gestures of the right and the left arm at a time from 0 to 1.
    Gesture (*right)(float time);
    Gesture (*left)(float time);
};

std::span<const Take> Takes();

/// The actor at rest, 768 x 432 with transparency.
QImage DrawPoster(Role role);

/// One frame of a take as it is encoded: premultiplied colour on the left, opacity as grey on the right.
QImage DrawPackedFrame(const Take& take, int frame);

} // namespace burraco::artwork
