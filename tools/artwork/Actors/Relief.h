#pragma once

#include "Drawing/Colour.h"

#include <QImage>
#include <QVector3D>

#include <vector>

namespace burraco::artwork {

/// A sphere in picture pixels; z rises from the table towards the viewer.
struct Ball {
    QVector3D centre;
    float radius;
};

struct Material {
    Colour colour;
    float gloss;
};

/// A soft figure modelled from rounded limbs as seen from above, and lit by the room's lamp.
class Relief {
public:
    Relief(int width, int height);

    /// Adds the limb swept between two balls. It melts into what it meets over `blend` pixels of height, and is
    /// `flatness` times as deep as it is wide.
    void Limb(Ball from, Ball to, const Material& material, float blend, float flatness = 1);
    /// Recolours what is already there within the limb's outline, as a nail does a finger.
    void Tint(Ball from, Ball to, const Material& material);

    /// Premultiplied, with `brightness` scaling the light.
    [[nodiscard]] QImage Render(double brightness) const;

private:
    struct Sample {
        bool covered = false;
        float height = 0;
        Material material{};
    };

    template <typename Visit>
    void ForEachUnder(Ball from, Ball to, Visit visit);
    [[nodiscard]] float HeightAt(int x, int y, float outside) const;
    [[nodiscard]] Colour Shade(int x, int y) const;

    int width_, height_;
    std::vector<Sample> samples_;
};

} // namespace burraco::artwork
