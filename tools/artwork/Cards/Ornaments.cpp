/*
 * Draws small ornaments and fills patterns around the origin of the pen it is given, keeping
 * nothing between calls. Most ornaments go through Fine, which swaps the caller's outline for a
 * thinner one, while Stem and Staff share Upright so that both pass through a hand in the same
 * way. Stripes and Harlequin cover a fixed area instead of measuring the garment, so callers use
 * them where the surplus does not show.
 */
#include "Cards/Ornaments.h"

#include <cmath>
#include <numbers>

namespace burraco::artwork::ornament {
namespace {

constexpr double BelowGrip = 110;

Pen Fine(const Pen& pen) {
    return pen.Outlining(Ink, 2.4);
}

Shape Upright(double height) {
    // A unit line is stretched first and then lifted: a height of 150 gives 260 units, from -150
    // above the grip to 110 below it.
    return Shape("M0 0 V1").Scaled(1, height + BelowGrip).At(0, -height);
}

} // namespace

void Beads(const Pen& pen, const Shape& line, int count, double radius, Colour colour) {
    for (const Pen& bead : Fine(pen).Along(line, count)) bead.Draw(Circle(radius), colour);
}

void Jewel(const Pen& pen, double radius, Colour colour) {
    Fine(pen).Draw(Circle(radius), colour);
    pen.Fill(Circle(radius * 0.3, -radius * 0.3, radius * 0.26), White.Faded(0.8));
}

void Badge(const Pen& pen, Suit suit, double radius) {
    Fine(pen).Draw(Foil(14, radius), Gold);
    Fine(pen).Draw(Circle(radius * 0.72), White);
    pen.Fill(Pip(suit, radius * 0.95), IsRed(suit) ? Colour(0xB8162B) : Ink);
}

void Flower(const Pen& pen, int petals, double radius, Colour colour, Colour heart) {
    // Petals narrow as their number grows, so together they always span 4.4 radii: 12 petals at
    // radius 56 are 20.5 wide each.
    for (const Pen& petal : Fine(pen).Around(petals)) petal.Draw(Petal(radius, radius * 4.4 / petals), colour);
    Fine(pen).Draw(Circle(radius * 0.28), heart);
}

void Rose(const Pen& pen, double radius, Colour colour) {
    Fine(pen).Draw(Foil(5, radius) + Circle(radius * 0.75), colour);
    // Five lobes stand 72 degrees apart, so a turn of 36 puts the inner lobes between the outer
    // ones.
    Fine(pen).Turned(36).Draw(Foil(5, radius * 0.7) + Circle(radius * 0.5), colour.Lighter(0.2));
    Fine(pen).Line(Spiral(radius * 0.36, 1.6));
}

void VeinedLeaf(const Pen& pen, double length, double width, Colour colour) {
    Fine(pen).Draw(Leaf(length, width), colour);
    pen.Line(Shape("M0 -0.08 V-0.8").Scaled(1, length), colour.Darker(0.45), 2);
}

void Garland(const Pen& pen, const Shape& line, int pairs, double leafLength, Colour colour) {
    const auto places = pen.Along(line, pairs);
    // Runs from the line's end to its start, so that leaves nearer the start overlap those further
    // on.
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        // A leaf grows upwards, so 90 degrees would lay it along the pen's x axis. These two
        // angles open 32 degrees to either side of that.
        for (const double angle : {58.0, 122.0}) place->Turned(angle).Draw(Leaf(leafLength, leafLength * 0.4), colour);
    }
}

void Stem(const Pen& grip, double height) {
    VeinedLeaf(grip.At(0, -height * 0.3).Turned(-36), 66, 28, Foliage);
    VeinedLeaf(grip.At(0, -height * 0.48).Turned(38), 60, 26, Foliage);
    Fine(grip).Cord(Upright(height), Foliage, 8);
}

void Staff(const Pen& grip, double height, Colour colour) {
    grip.Cord(Upright(height), colour, 13);
}

void Feather(const Pen& pen, double length, double width, Colour colour, Colour eye) {
    Fine(pen).Draw(Petal(length, width), colour);
    pen.Line(Shape("M0 -0.1 V-0.62").Scaled(1, length), colour.Darker(0.35), 2);
    // The eye begins where the quill line stops, at 0.62 of the length, and ends at 0.9.
    pen.At(0, -length * 0.62).Fill(Petal(length * 0.28, width * 0.5), eye);
}

void Plume(const Pen& pen, Colour colour) {
    const Shape vane = "M0 0 C-34 -50 -30 -128 30 -148 C72 -160 104 -126 92 -90 C84 -104 72 -108 62 -104 "
                       "C40 -92 34 -40 0 0 Z";
    const Shape quill = "M0 -4 C-4 -60 6 -116 44 -128 C62 -132 78 -122 86 -106";
    pen.Draw(vane, colour, [&](const Pen& inside) {
        for (const Pen& barb : inside.Along(quill, 11)) barb.Line("M20 -28 L0 0 20 26", colour.Darker(0.25), 2);
    });
    pen.Line(quill, Ink, 2.4);
}

void FoldingFan(const Pen& pen, double radius, Colour colour, Colour pleat) {
    const Shape blade = Mirrored("M0 0 L0.125 -0.94 Q0.08 -1 0 -1").Scaled(radius);
    for (int index = 0; const Pen& rib : Fine(pen).Fan(7, 44)) {
        rib.Draw(blade, index++ % 2 == 0 ? colour : pleat);
        rib.Fill(Circle(0, -radius * 0.84, radius * 0.045), Gold);
    }
    Fine(pen).Cord(Arc(radius * 0.42, -51, 51), Gold, 7);
}

void Ruff(const Pen& pen, Colour colour) {
    // Flattening the collar comes before the turn in the chain, so the pleats are squashed
    // vertically whatever their angle. The middle one ends at 84 + 104 * 0.56 = 142.
    const Pen collar = pen.At(0, 84).Scaled(1, 0.56);
    for (const Pen& pleat : Fine(collar).Turned(180).Fan(13, 108)) pleat.Draw(Petal(104, 32), colour);
}

void BrimmedHat(const Pen& pen, double brim, Colour colour, Colour ribbon) {
    pen.Draw(Oval(0, -62, brim, 23), colour);
    const Shape crown = Mirrored("M0 -142 Q36 -142 56 -132 L62 -70 Q36 -58 0 -58");
    pen.Draw(crown, colour.Lighter(0.08), [&](const Pen& inside) {
        inside.Cord("M-70 -86 Q0 -62 70 -86", ribbon, 24);
        inside.Line("M-56 -132 Q0 -116 56 -132", colour.Towards(ribbon, 0.4), 2.4);
    });
}

void Stripes(const Pen& pen, double width, std::initializer_list<Colour> colours) {
    constexpr double Reach = 500;
    const auto count = static_cast<std::size_t>(Reach / width);
    // Goes from the widest box to the narrowest, each covering the middle of the last and leaving
    // one band on either side. With a width of 25 the half-widths run from 487.5 down to 12.5, so
    // the central band is 25 wide too. The list needs at least one colour for the modulo.
    for (std::size_t band = count; band-- > 0;) {
        const double edge = width * (static_cast<double>(band) + 0.5);
        pen.Fill(Box(-edge, -Reach, edge, Reach), std::data(colours)[band % colours.size()]);
    }
}

void Rays(const Pen& pen, int count, double length, Colour colour) {
    // Half of a wedge is 90 / count degrees, so light and gap are equally wide: 12 rays of 15
    // degrees stand 30 degrees apart.
    const double halfWidth = std::tan(std::numbers::pi / count / 2);
    const Shape wedge = Shape("M0 0 L-1 -1 H1 Z").Scaled(length * halfWidth, length);
    for (const Pen& ray : pen.Around(count)) ray.Fill(wedge, colour);
}

void Harlequin(const Pen& pen, double width, Colour first, Colour second) {
    const double height = width * 1.5;
    const Shape lozenge = Lozenge(width / 2, height / 2);
    // The extra row and column carry the pattern past 500 and 300: a width of 52 gives 7 rows and
    // 6 columns to each side of the centre.
    const int rows = static_cast<int>(500 / height) + 1;
    const int columns = static_cast<int>(300 / width) + 1;
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            // An odd negative sum leaves -1 rather than 1, which still differs from 0, so the
            // colours alternate correctly across the origin.
            pen.At(column * width, row * height).Draw(lozenge, (row + column) % 2 == 0 ? first : second);
        }
    }
}

} // namespace burraco::artwork::ornament
