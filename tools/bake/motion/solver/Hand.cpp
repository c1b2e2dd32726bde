/*
 * Works out how a hand sits on its forearm and poses its fingers. wristFor turns a key's
 * directions into turn, tilt and flex, and wristRotation turns those angles back into a rotation;
 * the two must agree on order and signs. shapeFingers runs once the hand itself is posed, since it
 * reads the hand's world rotation and aims the finger and thumb bones from there. Shapes come from
 * a fixed table, except that the curl of a grip is computed from the rig.
 */
#include "motion/solver/Hand.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

/// A handle's radius and half a finger's thickness.
constexpr float kWrapRadius = 0.0235f;
// In degrees. It serves a grip over or under whose thumb direction nothing else fixes, so a hand
// that is neither placed nor apart.
constexpr float kGripTurn = 78;

/// A hand follows a handle that lies askew only so far; the rest is taken up in the palm.
constexpr float kMostTilt = 38;

struct Shape {
    QVector3D curl;                 ///< Of each finger's three joints.
    float spread;                   ///< Between neighbouring fingers.
    std::array<QVector3D, 3> thumb; ///< The way its bones point, in the hand's axes.
};

// A shape without an entry makes `at` throw. The curl of Grip is left at zero because shapeFingers
// puts the result of wrap in its place.
const Shape& shapeOf(HandShape shape)
{
    static const std::map<HandShape, Shape> shapes{
        {HandShape::Relaxed,
         {{18, 28, 14}, 2, {{{-0.45f, -0.65f, 0.6f}, {-0.4f, -0.85f, 0.3f}, {-0.4f, -0.9f, 0.1f}}}}},
        {HandShape::Grip, {{}, 0, {{{-0.65f, -0.55f, 0.55f}, {-0.72f, -0.68f, 0.1f}, {-0.15f, -0.85f, -0.5f}}}}},
        {HandShape::Flat, {{8, 2, 0}, 6, {{{-0.1f, -0.65f, 0.75f}, {-0.05f, -0.7f, 0.7f}, {0.05f, -0.7f, 0.7f}}}}},
        {HandShape::Fist, {{80, 100, 55}, 0, {{{-0.6f, -0.6f, 0.5f}, {-0.6f, -0.8f, -0.05f}, {-0.1f, -0.55f, -0.8f}}}}},
        {HandShape::Cup, {{16, 20, 12}, 5, {{{-0.25f, -0.65f, 0.7f}, {-0.3f, -0.75f, 0.6f}, {-0.35f, -0.8f, 0.45f}}}}},
    };
    return shapes.at(shape);
}

/// The curl that lays a finger round a handle: each bone in turn ends on the circle about it.
QVector3D wrap(const ArmRig::Digit& finger, const QVector3D& centre)
{
    QVector3D curl, joint = finger.knuckle;
    float bearing = 0;
    for (int phalanx = 0; phalanx < 3; ++phalanx) {
        const QVector3D toCentre = across(centre - joint, kAxisZ);
        const float distance = toCentre.length();
        // A bone too short to touch the circle is aimed along the tangent instead. With the centre
        // 0.05 away the tangent is 0.0441 long, so a 0.03 bone is treated as 0.0441 and lies 28
        // degrees aside of the centre.
        const float tangent = std::sqrt(std::max(0.0f, distance * distance - kWrapRadius * kWrapRadius));
        const float length = std::max(finger.bones[phalanx].length, tangent);
        const float aside =
            arcCosine((distance * distance + length * length - kWrapRadius * kWrapRadius) / (2 * distance * length));
        // The bearing counts from straight down, -y, and grows towards -x. Taking off what earlier
        // bones have turned leaves this joint's own curl, wrapped to within 180 degrees either
        // way.
        curl[phalanx] = std::remainder(angleOf(-toCentre.x(), -toCentre.y()) - aside - bearing, 360.0f);
        bearing += curl[phalanx];
        joint -= aboutZ(-bearing) * kAxisY * finger.bones[phalanx].length;
    }
    return curl;
}

/// The way the thumb's side of the hand points, if the key fixes it.
std::optional<QVector3D> thumbOf(const ArmKey& arm)
{
    if (arm.thumb)
        return arm.thumb;
    // A palm facing -x with fingers along -y gives +z, the direction at which wristFor finds no
    // turn and no tilt.
    if (arm.palm && arm.fingers)
        return QVector3D::crossProduct(*arm.palm, *arm.fingers);
    if (!arm.palm && (arm.isPlaced || arm.apart) && (arm.grip == Grip::Over || arm.grip == Grip::Under))
        return arm.grip == Grip::Over ? -kAxisX : kAxisX;
    return std::nullopt;
}

} // namespace

// Flex acts first, then tilt, then turn. Flex is about z, the thumb's own axis, so the thumb's
// direction depends on turn and tilt alone.
QQuaternion wristRotation(const QVector3D& wrist)
{
    return aboutY(wrist.x()) * aboutX(-wrist.y()) * aboutZ(-wrist.z());
}

QVector3D wristFor(const ArmKey& arm, const QQuaternion& axes)
{
    // The key's own angles stand wherever no direction overrides them: a palm by itself, for
    // instance, replaces the turn and leaves tilt and flex as written.
    QVector3D wrist(arm.turn, arm.tilt, arm.flex);
    if (const std::optional<QVector3D> wanted = thumbOf(arm)) {
        const QVector3D thumb = (axes * *wanted).normalized();
        wrist.setX(angleOf(thumb.x(), thumb.z()));
        wrist.setY(90 - arcCosine(thumb.y()));
        // A thumb direction with y = 0.8 asks for a tilt of 53 degrees and gets 38. Given fingers
        // lift the limit, as the whole hand is then prescribed.
        if (!arm.fingers)
            wrist.setY(std::clamp(wrist.y(), -kMostTilt, kMostTilt));
    } else if (arm.palm) {
        const QVector3D palm = axes * *arm.palm;
        wrist.setX(angleOf(palm.z(), -palm.x()));
    } else if (arm.grip == Grip::Over || arm.grip == Grip::Under) {
        wrist.setX(arm.grip == Grip::Over ? -kGripTurn : kGripTurn);
    }

    if (arm.fingers) {
        // Undoing turn and tilt first leaves the fingers' direction as flex alone sees it, so this
        // must follow the branches above.
        const QVector3D fingers = wristRotation({wrist.x(), wrist.y(), 0}).conjugated() * (axes * *arm.fingers);
        wrist.setZ(angleOf(-fingers.x(), -fingers.y()));
    }
    return wrist;
}

QVector3D contactPoint(const ArmRig& rig, HandShape shape)
{
    return shape == HandShape::Grip || shape == HandShape::Fist ? rig.gripCentre : rig.palmCentre;
}

void shapeFingers(Posture& posture, const Moment& moment, Side side)
{
    const ArmRig& rig = posture.rig().arms[side];
    const QQuaternion hand = posture.frames()[rig.hand.joint].rotation * sided(rig.hand.rest, side);
    const auto shapeAt = [&](const Key& key) -> const Shape& { return shapeOf(key.arms[side].shape); };

    const float spread = moment.mix([&](const Key& key) { return shapeAt(key).spread; });
    for (int index = 0; index < int(rig.fingers.size()); ++index) {
        const ArmRig::Digit& finger = rig.fingers[index];
        const QVector3D curl = moment.mix([&](const Key& key) {
            return key.arms[side].shape == HandShape::Grip ? wrap(finger, rig.gripCentre) : shapeAt(key).curl;
        });
        // The joint that carries the finger goes back to rest against its own parent. This comes
        // before the finger is aimed, because aim places a joint from its parent's frame.
        posture.bend(posture.rig().skeleton.joints()[finger.bones[0].joint].parent, {});
        // The second finger is the middle of the fan: with a spread of 2 the first three lean by
        // -2, 0 and 2 degrees.
        QQuaternion rotation = aboutX(spread * float(index - 1));
        for (int phalanx = 0; phalanx < 3; ++phalanx) {
            rotation *= aboutZ(-curl[phalanx]);
            posture.aim(finger.bones[phalanx].joint,
                        hand * sided(rotation * finger.bones[phalanx].rest.conjugated(), side));
        }
    }

    QQuaternion turned = rig.hand.rest.conjugated();
    for (int phalanx = 0; phalanx < 3; ++phalanx) {
        const Bone& bone = rig.thumb.bones[phalanx];
        const QVector3D wanted = moment.mix([&](const Key& key) { return shapeAt(key).thumb[phalanx]; });
        // Each bone takes the shortest turn from where the previous one left it, so no needless
        // twist creeps in along the thumb. Only directions count, so the table's vectors need not
        // have unit length.
        turned = QQuaternion::rotationTo(turned * (bone.rest * -kAxisY), wanted) * turned;
        posture.aim(bone.joint, hand * sided(turned, side));
    }
}

} // namespace zelmora::bake
