/*
 * Measures a skeleton's rest pose into the bones, lengths and pivots that posing works from. Both
 * sides are read through SideOf, which mirrors the right joints in x, so one set of formulas
 * written for the left serves both. What is stored for a right limb is therefore still in
 * left-hand terms, apart from its joint indices, and must go through `sided` before it is used on
 * the real right side.
 */
#include "motion/solver/Rig.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

// From the middle finger's knuckle, in the hand's axes.
constexpr QVector3D kGripFromKnuckle{-0.03f, 0.014f, -0.006f};
constexpr QVector3D kPalmFromKnuckle{-0.023f, 0.035f, 0};
constexpr float kHeelBehindAnkle = 0.04f;

/// The joints of one side, seen as if it were the left.
class SideOf {
public:
    SideOf(const Skeleton& skeleton, Side side) : m_skeleton(skeleton), m_side(side) {}

    int joint(const QString& name) const { return m_skeleton.indexOf(name + suffixOf(m_side)); }
    QVector3D at(const QString& name) const { return sided(m_skeleton.joints()[joint(name)].position, m_side); }

    // `front` need not be square to the bone, since limbBasis keeps just the part that is. It must
    // not run along the bone, or no front is left.
    Bone bone(const QString& from, const QString& to, const QVector3D& front) const
    {
        const QVector3D along = at(to) - at(from);
        return {joint(from), limbBasis(along, front), along.length()};
    }

private:
    const Skeleton& m_skeleton;
    Side m_side;
};

/// The last bone of a finger ends in no joint, so it is taken to carry on the bend of the two before.
ArmRig::Digit measureDigit(const SideOf& side, int number, const Bone& hand)
{
    const auto name = [&](int phalanx) { return QStringLiteral("finger%1-%2").arg(number).arg(phalanx); };
    const QVector3D thumbwards = hand.rest * kAxisZ;
    const Bone first = side.bone(name(1), name(2), thumbwards), second = side.bone(name(2), name(3), thumbwards);
    // Half the turn between the two bones: if the second is bent 20 degrees from the first, the
    // third is bent 10 more.
    const QQuaternion bend = QQuaternion::nlerp({}, first.rest.conjugated() * second.rest, 0.5f);
    return {.knuckle = hand.rest.conjugated() * (side.at(name(1)) - side.at("wrist")),
            .bones = {first, second, Bone{side.joint(name(3)), second.rest * bend, 0.9f * second.length}}};
}

// The upper arm and forearm take their fronts from each other, so both face the inside of the
// elbow. This relies on an elbow that is slightly bent at rest.
ArmRig measureArm(const SideOf& side)
{
    const QVector3D upper = side.at("lowerarm01") - side.at("upperarm01");
    const QVector3D fore = side.at("wrist") - side.at("lowerarm01");
    ArmRig arm{.clavicle = side.joint("clavicle"),
               .blade = side.joint("shoulder01"),
               .upper = side.bone("upperarm01", "lowerarm01", fore),
               .upperTwist = side.joint("upperarm02"),
               .fore = side.bone("lowerarm01", "wrist", -upper),
               .foreTwist = side.joint("lowerarm02"),
               .hand = side.bone("wrist", "finger3-1", side.at("finger2-1") - side.at("finger5-1"))};
    arm.restTurn = twistAbout(arm.fore.rest.conjugated() * arm.hand.rest, kAxisY);

    arm.thumb = measureDigit(side, 1, arm.hand);
    // Digit 1 is the thumb, so `fingers` starts at number 2 and `fingers[1]` is finger 3, whose
    // knuckle both centres below start from.
    for (int finger = 0; finger < int(arm.fingers.size()); ++finger)
        arm.fingers[finger] = measureDigit(side, finger + 2, arm.hand);
    arm.gripCentre = arm.fingers[1].knuckle + kGripFromKnuckle;
    arm.palmCentre = arm.fingers[1].knuckle + kPalmFromKnuckle;
    return arm;
}

LegRig measureLeg(const SideOf& side)
{
    const QVector3D toBall = side.at("toes") - side.at("foot");
    // Only the heading is kept, so the foot's axes stay level, and the drop from ankle to ball
    // remains in `ball`. The ankle's height is its plain y, which takes the rest pose to stand on
    // y = 0.
    const QQuaternion footRest = aboutY(angleOf(toBall.x(), toBall.z()));
    const float ankleHeight = side.at("foot").y();
    return {.thigh = side.bone("upperleg01", "lowerleg01", kAxisZ),
            .thighTwist = side.joint("upperleg02"),
            .shin = side.bone("lowerleg01", "foot", kAxisZ),
            .shinTwist = side.joint("lowerleg02"),
            .foot = {side.joint("foot"), footRest, toBall.length()},
            .toes = side.joint("toes"),
            .ankleHeight = ankleHeight,
            .ball = footRest.conjugated() * toBall,
            .heel = {0, -ankleHeight, -kHeelBehindAnkle}};
}

} // namespace

Rig::Rig(const Figure& figure) : figure(figure), skeleton(figure.skeleton()), root(skeleton.indexOf("root"))
{
    // The joint names count downwards from the chest: `spine[0]` is spine05 and `spine[4]`, the
    // chest, is spine01.
    for (int vertebra = 0; vertebra < int(spine.size()); ++vertebra)
        spine[vertebra] = skeleton.indexOf(QStringLiteral("spine0%1").arg(spine.size() - vertebra));
    neck = {skeleton.indexOf("neck01"), skeleton.indexOf("neck02"), skeleton.indexOf("neck03"),
            skeleton.indexOf("head")};
    for (const Side side : kSides) {
        arms[side] = measureArm({skeleton, side});
        legs[side] = measureLeg({skeleton, side});
    }
}

} // namespace zelmora::bake
