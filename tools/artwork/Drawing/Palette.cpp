/*
 * Reduces a picture to an indexed one in three steps: it counts the pixels of each distinct
 * colour, picks palette entries from those colours, then writes each pixel's entry through its
 * tally. The tallies carry the result of the choice back to the pixels.
 */
#include "Drawing/Palette.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace burraco::artwork {
namespace {

constexpr int PaletteSize = 256;

struct Tally {
    QRgb colour;
    std::int64_t pixels = 0;
    /// The nearest entry of the palette so far, and the squared distance to it.
    int entry = 0;
    // Larger than any real squared distance, which is at most 4 * 255 * 255 = 260100. The first
    // pick is therefore the colour with the most pixels, and it becomes every tally's first entry.
    int error = 1 << 20;
};

int SquaredDistance(QRgb a, QRgb b) {
    const int red = qRed(a) - qRed(b), green = qGreen(a) - qGreen(b);
    const int blue = qBlue(a) - qBlue(b), alpha = qAlpha(a) - qAlpha(b);
    return red * red + green * green + blue * blue + alpha * alpha;
}

/// Takes, again and again, the colour whose pixels are worst served by those already taken.
QList<QRgb> ChoosePalette(std::vector<Tally>& tallies) {
    QList<QRgb> palette;
    while (palette.size() < PaletteSize) {
        // A copy, because the loop below overwrites the tallies, including this one.
        const Tally worst = std::ranges::max(tallies, {}, [](const Tally& t) { return t.pixels * t.error; });
        // A worst error of 0 means that every colour already has an exact entry.
        if (worst.error == 0) break;
        for (Tally& tally : tallies) {
            const int error = SquaredDistance(tally.colour, worst.colour);
            if (error < tally.error) tally = {tally.colour, tally.pixels, static_cast<int>(palette.size()), error};
        }
        // Distances are measured on premultiplied values, but a Qt colour table holds plain ones.
        palette.push_back(qUnpremultiply(worst.colour));
    }
    return palette;
}

} // namespace

QImage ReduceToPalette(const QImage& picture) {
    const QImage source = picture.convertedTo(QImage::Format_ARGB32_Premultiplied);
    // Rows of 32-bit pixels have no padding, so one span covers the whole picture.
    const std::span pixels(reinterpret_cast<const QRgb*>(source.constBits()), source.sizeInBytes() / sizeof(QRgb));

    std::vector<Tally> tallies;
    std::vector<std::uint32_t> tallyOfPixel(pixels.size());
    std::unordered_map<QRgb, std::uint32_t> tallyOfColour;
    std::uint32_t current = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // A run of equal pixels needs only one lookup in the map.
        if (i == 0 || pixels[i] != pixels[i - 1]) {
            const auto [found, added] = tallyOfColour.try_emplace(pixels[i], tallies.size());
            if (added) tallies.push_back({pixels[i]});
            current = found->second;
        }
        ++tallies[current].pixels;
        tallyOfPixel[i] = current;
    }

    QImage reduced(source.size(), QImage::Format_Indexed8);
    reduced.setColorTable(ChoosePalette(tallies));
    auto next = tallyOfPixel.begin();
    for (int y = 0; y < reduced.height(); ++y) {
        // Rows of one-byte pixels may be padded, so each is fetched by itself and only its width
        // is written.
        for (uchar& index : std::span(reduced.scanLine(y), reduced.width())) index = tallies[*next++].entry;
    }
    return reduced;
}

} // namespace burraco::artwork
