/*
 * Builds an arm out of round limbs in a relief. Every part is laid out once, for an upright right
 * arm in its own units, and a frame carries it to the place, size and side of the arm at hand. The
 * wrist comes first, then palm, thumb, fingers and sleeve, with the gesture bending the joints on
 * the way. Nothing is kept between calls, so several arms can be modelled into one relief.
 */
#include "Actors/Arm.h"

#include <QTransform>
#include <QVector2D>
#include <QtMath>

namespace burraco::artwork {
namespace {

/// Places balls given on a right arm whose wrist is the origin and whose fingers point up.
class Frame {
public:
    Frame(const Arm& arm, const Gesture& gesture, float turn) : scale_(arm.scale) {
        // Steps added later act on a point first: it is turned, shifted by the gesture, scaled
        // and, for a left arm, mirrored, then turned to the heading and moved to the wrist. Slide
        // and reach are thus measured in the arm's own directions and units.
        transform_.translate(arm.wrist.x(), arm.wrist.y()).rotate(arm.heading);
        transform_.scale(arm.side == Arm::Side::Right ? arm.scale : -arm.scale, arm.scale);
        transform_.translate(gesture.slide, -gesture.reach).rotate(turn);
    }

    Ball operator()(QVector3D point, float radius) const {
        // The transform is flat, so height and radius have to be scaled by hand.
        return {QVector3D(QVector2D(transform_.map(point.toPointF())), point.z() * scale_), radius * scale_};
    }

private:
    QTransform transform_;
    float scale_;
};

struct Finger {
    QVector3D knuckle;
    float splay, length, radius;
};

// Ordered from the thumb's side outwards, the same order as a gesture's curls.
constexpr std::array<Finger, 4> Fingers = {{{{-29, -90, 19}, -2, 86, 11.8f},
                                            {{-7.5f, -95, 21}, -0.5f, 95, 12},
                                            {{13, -91, 19}, 1, 88, 11.4f},
                                            {{31, -81, 14}, 5, 70, 10.2f}}};

QVector3D Direction(float splay, float dip) {
    const float sideways = qDegreesToRadians(splay), down = qDegreesToRadians(dip);
    // A vector of length 1. Without splay and dip it is (0, -1, 0), up along the hand; a positive
    // dip lowers the tip towards the table.
    return {std::sin(sideways) * std::cos(down), -std::cos(sideways) * std::cos(down), -std::sin(down)};
}

Material Skin(const Arm& arm) {
    return {arm.skin, 0.07f};
}

void ModelNail(Relief& relief, const Frame& place, const Arm& arm, QVector3D joint, QVector3D tip, float radius) {
    // The nail reaches from 72% of the last bone to 6% beyond the tip, in a lighter tone of the
    // arm's own skin.
    const Material nail{arm.skin.Towards(0xF4D2C4, 0.5), 0.16f};
    relief.Tint(place(joint + (tip - joint) * 0.72f, radius * 0.66f),
                place(tip + (tip - joint) * 0.06f, radius * 0.68f), nail);
}

void ModelFinger(Relief& relief, const Frame& place, const Arm& arm, const Finger& finger, float curl, float spread) {
    constexpr std::array Shares = {0.45f, 0.3f, 0.25f};
    constexpr std::array Dips = {6.f, 22.f, 10.f};
    QVector3D joint = finger.knuckle;
    float radius = finger.radius;
    float dip = 0;
    for (std::size_t bone = 0; bone < Shares.size(); ++bone) {
        // The dip adds up from bone to bone. Without a curl it is 6, 28 and 38 degrees; a curl of
        // 1 makes it 18, 60 and 90. The knuckle bends by only 12 degrees a unit but lifts by 20,
        // so a negative curl raises the whole finger visibly.
        dip += Dips[bone] + curl * (bone == 0 && curl > 0 ? 12 : 20);
        const QVector3D next =
            joint + Direction(finger.splay * (1 + 2.5f * spread), dip) * finger.length * Shares[bone];
        const float nextRadius = radius * (bone == 0 ? 0.95f : 0.91f);
        relief.Limb(place(joint, radius), place(next, nextRadius), Skin(arm), bone == 0 ? 3 : 0.5f);
        if (bone == 2) ModelNail(relief, place, arm, joint, next, nextRadius);
        joint = next;
        radius = nextRadius;
    }
}

void ModelThumb(Relief& relief, const Frame& place, const Arm& arm, float closing) {
    const QVector3D root(-14, -16, 6);
    // Closing swings each part further than the one before: from 0 to 1 the three directions go
    // from -40, -18 and -10 degrees to -32, -2 and 18, which curves the thumb in towards the
    // fingers.
    const QVector3D knuckle = root + Direction(-40 + 8 * closing, 0) * 46;
    const QVector3D joint = knuckle + Direction(-18 + 16 * closing, 4) * 32;
    const QVector3D tip = joint + Direction(-10 + 28 * closing, 10) * 23;
    relief.Limb(place(root, 20), place(knuckle, 14), Skin(arm), 14);
    // Fills the gap between the thumb and the first finger. Its far end is fixed to the palm while
    // the near end follows the thumb.
    relief.Limb(place((knuckle + root) / 2, 14), place({-29, -72, 6}, 12), Skin(arm), 14);
    relief.Limb(place(knuckle, 13.5f), place(joint, 11.6f), Skin(arm), 3);
    relief.Limb(place(joint, 11.6f), place(tip, 10), Skin(arm), 1.5f);
    ModelNail(relief, place, arm, joint, tip, 10);
}

void ModelSleeve(Relief& relief, const Frame& place, const Arm& arm) {
    // A row of thin limbs across the arm makes a tube with a straight hem.
    const auto tube = [&](float hem, float end, float halfWidth, float flare, const Material& material) {
        // 1/32 is exact in binary, so the sum lands on 1 and both edges of the tube get a limb, 65
        // in all.
        for (float share = -1; share <= 1; share += 1.f / 32) {
            const float bulge = std::sqrt(std::max(0.f, 1 - share * share));
            // The bulge is 1 in the middle and 0 at the edges, which rounds the tube upwards and
            // sets the middle of the hem back by 7.
            const QVector3D near(share * halfWidth, hem + 7 * bulge, 8 + halfWidth * 0.8f * bulge);
            const QVector3D far(share * halfWidth * flare, end, 8 + halfWidth * 0.8f * flare * bulge);
            relief.Limb(place(near, 3), place(far, 3), material, 0, 0.2f);
        }
    };
    tube(16, 60, 32, 1.06f, {0xC9C0AC, 0.03f});
    // Starts at 40, beyond the cuff's hem at 16, and is wider, so a strip of the cuff stays in
    // view.
    tube(40, 330, 38, 1.55f, {arm.sleeve, 0.03f});
    // Both ends are the same point, which leaves a single ball.
    relief.Limb(place({23, 31, 27}, 4.6f), place({23, 31, 27}, 4.6f), {0xD9AE58, 0.6f}, 0);
}

} // namespace

void Model(Relief& relief, const Arm& arm, const Gesture& gesture) {
    // The forearm takes a fifth of the turn: 1.2 degrees when the hand turns by 6. The first limb
    // runs from one frame to the other and so bridges the bend at the wrist.
    const Frame forearm(arm, gesture, gesture.turn * 0.2f);
    const Frame hand(arm, gesture, gesture.turn);
    relief.Limb(forearm({0, 50, 8}, 28), hand({0, 0, 8}, 26), Skin(arm), 0, 0.72f);
    relief.Limb(hand({0, -10, 9}, 26), hand({1, -66, 13}, 41), Skin(arm), 10, 0.52f);
    ModelThumb(relief, hand, arm, gesture.thumb);
    for (const Finger& finger : Fingers) {
        // The roots lie closer together than the knuckles, at 45% of their sideways distance, so
        // these limbs fan out across the back of the hand.
        const QVector3D root(finger.knuckle.x() * 0.45f, -18, 8);
        relief.Limb(hand(root, 13), hand(finger.knuckle, finger.radius * 1.04f), Skin(arm), 12);
    }
    for (std::size_t i = 0; i < Fingers.size(); ++i) {
        ModelFinger(relief, hand, arm, Fingers[i], gesture.curl[i], gesture.spread);
    }
    ModelSleeve(relief, forearm, arm);
}

} // namespace burraco::artwork
