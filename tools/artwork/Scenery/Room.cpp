/*
 * Computes the background picture pixel by pixel, with no drawing primitives. Depth turns a
 * position into a signed distance from the curved edge of the felt, and RoomAt uses it to choose
 * felt, rail or the dark beyond, blending them at the borders. The material functions multiply
 * smooth light, built from Bump, with noise. Brightness may pass 1 on the way and is limited only
 * in Channel.
 */
#include "Scenery/Room.h"

#include "Drawing/Colour.h"
#include "Drawing/Noise.h"

#include <algorithm>

namespace burraco::artwork {
namespace {

constexpr int Width = 1080, Height = 2400;

/// Where the rail meets the felt in the middle of the picture, and how wide the rail is.
constexpr double FeltTop = 352, RailWidth = 124;

Colour Lit(Colour colour, double light) {
    colour.red *= light;
    colour.green *= light;
    colour.blue *= light;
    return colour;
}

// 1 at the centre, about 0.37 one width away and 0.02 at two widths.
double Bump(double x, double centre, double width) {
    const double distance = (x - centre) / width;
    return std::exp(-distance * distance);
}

/// How far a point lies on the felt's side of the rail, whose ends curve towards the player.
double Depth(double x, double y) {
    // -1 at the left edge, 0 in the middle and 1 at the right. At either side the felt starts 46 +
    // 16 = 62 pixels lower, at 414 instead of 352.
    const double across = (x - Width / 2.0) / (Width / 2.0);
    return y - FeltTop - 46 * across * across - 16 * across * across * across * across;
}

Colour Felt(int x, int y, double depth) {
    const double pool = Bump(x, 600, 640) * Bump(y, 1180, 800);
    const double nap = 0.05 * (Speckle(x, y) - 0.5) + 0.022 * Clouds(x / 2.6, y / 2.2) +
                       0.008 * Clouds(x / 9.0, y / 14.0) + 0.012 * Clouds(x / 170.0, y / 210.0);
    // At the rail the light falls to 0.4; 26 pixels away it is back to about 0.78.
    const double railShadow = 1 - 0.6 * std::exp(-depth / 26);
    const double stitching = 1 + 0.2 * Bump(depth, 58, 1.6);
    return Lit(Colour(0x0A2A20).Towards(0x1F6447, pool), (1 + nap) * railShadow * stitching);
}

/// `across` runs from 0 at the rail's far side to 1 at the felt.
Colour Rail(int x, double across) {
    const double y = across * RailWidth;
    // Noise bends the height before the grain is looked up, so the streaks waver. Dividing x by
    // far more than the drift stretches them along the rail.
    const double drift = y + 9 * Clouds(x / 260.0, y / 50) + 2 * Clouds(x / 60.0, y / 20);
    const double grain = 0.5 + 0.26 * Clouds(x / 420.0, drift / 7) + 0.2 * Clouds(x / 70.0, drift / 1.7);
    const double lamp = 0.55 + 0.55 * Bump(x, 740, 520);
    // `across` runs slightly past 0 and 1 in the blended borders, where the product turns
    // negative; the max keeps the square root from giving NaN.
    const double roundness = 0.4 + 0.72 * std::sqrt(std::max(0.0, across * (1 - across)) * 4);
    const Colour walnut = Lit(Colour(0x2A170C).Towards(0x63391D, grain), lamp * roundness);
    const Colour polished = walnut.Towards(0xC79660, 0.2 * Bump(across, 0.36, 0.11) * Bump(x, 760, 340));
    const Colour brass = Lit(0xD2A958, lamp * (0.8 + 0.25 * Bump(across, 0.8, 0.012)));
    return polished.Towards(brass, Ease(0.785, 0.797, across) - Ease(0.825, 0.837, across));
}

Colour Beyond(int x, int y) {
    const double glow = Bump(x, 900, 520) * Bump(y, 20, 260);
    return Lit(Colour(0x0B0A09).Towards(0x2E2012, glow), 1 + 0.06 * (Speckle(x, y) - 0.5));
}

Colour RoomAt(int x, int y) {
    const double depth = Depth(x, y);
    if (depth > 1) return Felt(x, y, depth);
    if (depth < -RailWidth - 1) return Beyond(x, y);
    const Colour rail = Rail(x, 1 + depth / RailWidth);
    // Within a pixel of either border the two materials are mixed, which smooths the curved edges.
    return Beyond(x, y).Towards(rail, Ease(-1, 1, depth + RailWidth)).Towards(Felt(x, y, 0), Ease(-1, 1, depth));
}

int Channel(double value) {
    // Adding 0.5 rounds to the nearest step, and the clamp catches light above 1, which would
    // otherwise spill into the neighbouring channel.
    return std::clamp(static_cast<int>(value * 255 + 0.5), 0, 255);
}

} // namespace

QImage DrawRoom() {
    QImage image(Width, Height, QImage::Format_RGB32);
    for (int y = 0; y < Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            const Colour colour = RoomAt(x, y);
            row[x] = qRgb(Channel(colour.red), Channel(colour.green), Channel(colour.blue));
        }
    }
    return image;
}

} // namespace burraco::artwork
