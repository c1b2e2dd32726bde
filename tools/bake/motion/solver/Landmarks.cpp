/*
 * Finds named points of the body, first on the resting figure and then on any posture. The
 * constructor measures the mesh and the rig once and stores each point as an offset from a joint;
 * find carries that offset along with the joint's current frame. Plurals and the centre of mass
 * are not stored but put together from other points on demand. A hand's point also depends on the
 * posture's handContact, which must be set before it is looked up.
 */
#include "motion/solver/Landmarks.h"

#include "motion/solver/Rotations.h"

namespace zelmora::bake {
namespace {

/// A point on the skin, in the middle plane: the furthest that way at a height above a joint.
struct SkinPoint {
    const char* name;
    const char* joint;
    float height;
    QVector3D direction;
    float halfWidth;
};

constexpr SkinPoint kBrow{"brow", "head", 0.08f, kAxisZ, 0.05f};
constexpr SkinPoint kOcciput{"occiput", "head", 0.05f, -kAxisZ, 0.05f};
constexpr SkinPoint kSkinPoints[] = {
    {"sacrum", "root", 0, -kAxisZ, 0.12f},
    {"lap", "root", 0.01f, kAxisZ, 0.12f},
    {"belly", "spine03", 0.03f, kAxisZ, 0.1f},
    {"loin", "spine03", 0, -kAxisZ, 0.1f},
    {"chest", "spine01", 0.01f, kAxisZ, 0.12f},
    {"back", "spine01", 0.03f, -kAxisZ, 0.12f},
    {"nape", "spine01", 0.14f, -kAxisZ, 0.08f},
    kBrow,
    kOcciput,
};

// A skin point is sought in a horizontal slice 0.03 m thick.
constexpr float kSliceHalfHeight = 0.015f;
constexpr QVector3D kSeatFromHips{0, -0.085f, -0.02f};

/// Each part's share of the body's mass.
constexpr std::pair<const char*, float> kMasses[] = {{"hips", 0.26f},   {"shoulders", 0.2f}, {"loin", 0.08f},
                                                     {"belly", 0.08f},  {"head", 0.08f},     {"knees", 0.17f},
                                                     {"ankles", 0.05f}, {"elbows", 0.05f},   {"hands", 0.03f}};

// The joint supplies the height; the distance along the direction comes from the mesh, measured
// from the model's origin and not from the joint.
QVector3D onSkin(const Rig& rig, const SkinPoint& point)
{
    QVector3D found = rig.skeleton.positionOf(point.joint) + point.height * kAxisY;
    // If no vertex lies in the slice, this value stands and the point lands at -1 along its
    // direction.
    float furthest = -1;
    for (const QVector3D& vertex : rig.figure.mesh().positions) {
        if (std::abs(vertex.y() - found.y()) < kSliceHalfHeight && std::abs(vertex.x()) < point.halfWidth)
            furthest = std::max(furthest, QVector3D::dotProduct(vertex, point.direction));
    }
    // The joint's own part along the direction is dropped and the skin's put in its place: facing
    // -z, a vertex at z = -0.11 gives 0.11 and so z = -0.11 again.
    return across(found, point.direction) + furthest * point.direction;
}

Transform midway(const Transform& left, const Transform& right)
{
    return {(left.translation + right.translation) / 2, QQuaternion::nlerp(left.rotation, right.rotation, 0.5f)};
}

/// The frame of a bar in both hands: x runs from the right hand to the left, and -y the way the fingers point.
Transform betweenHands(const Transform& left, const Transform& right)
{
    const QVector3D x = (left.translation - right.translation).normalized();
    // The hands' mean y is made square to the bar, so the frame follows the line between the hands
    // even if they are turned unequally.
    const QVector3D y = across(left.rotation * kAxisY + right.rotation * kAxisY, x).normalized();
    return {midway(left, right).translation, QQuaternion::fromAxes(x, y, QVector3D::crossProduct(x, y)).normalized()};
}

} // namespace

Landmarks::Landmarks(const Rig& rig)
{
    addTrunk(rig);
    for (const Side side : kSides)
        addLimbs(rig, side);
}

void Landmarks::addTrunk(const Rig& rig)
{
    // At rest a Posture has all joints unrotated, so the plain difference of two positions is
    // already in the joint's axes.
    const auto add = [&](const QString& name, int joint, const QVector3D& position) {
        m_landmarks.insert(name, {joint, {position - rig.skeleton.joints()[joint].position}});
    };
    for (const SkinPoint& point : kSkinPoints)
        add(point.name, rig.skeleton.indexOf(point.joint), onSkin(rig, point));
    for (const Side side : kSides) {
        // Hips hang from the root and shoulders from the chest, not from the limb, so they stay
        // put when a thigh or an upper arm turns.
        add("hip" + suffixOf(side), rig.root, rig.skeleton.joints()[rig.legs[side].thigh.joint].position);
        add("shoulder" + suffixOf(side), rig.chest(), rig.skeleton.joints()[rig.arms[side].upper.joint].position);
    }
    // Multiplying by (0, 1, 1) moves the left hip joint into the middle plane.
    add("seat", rig.root, rig.skeleton.positionOf("upperleg01.L") * QVector3D(0, 1, 1) + kSeatFromHips);

    const int head = rig.neck.back();
    // The brow is taken 0.08 above the head joint and the occiput 0.05, so the skull's middle lies
    // 0.065 above it.
    const QVector3D skull = (onSkin(rig, kBrow) + onSkin(rig, kOcciput)) / 2;
    add("head", head, skull);
    add("crown", head, {0, rig.figure.mesh().bounds().max.y(), skull.z()});
}

void Landmarks::addLimbs(const Rig& rig, Side side)
{
    // `offset` is in the bone's axes, and the rest rotation takes it into the model's. Both are
    // worked out for a left limb and mirrored for the right.
    const auto add = [&](const QString& name, int joint, const QQuaternion& rest, const QVector3D& offset = {}) {
        m_landmarks.insert(name + suffixOf(side), {joint, {sided(rest * offset, side), sided(rest, side)}, true});
    };
    const ArmRig& arm = rig.arms[side];
    add("elbow", arm.fore.joint, arm.fore.rest);
    add("wrist", arm.hand.joint, arm.hand.rest);
    add("hand", arm.hand.joint, arm.hand.rest);

    const LegRig& leg = rig.legs[side];
    // The frame sits at the shin joint's rest offset but turns with the thigh, unlike the knee,
    // which turns with the shin. The inverse rest cancels the one that `add` applies.
    add("thigh", leg.thighTwist, leg.thigh.rest,
        leg.thigh.rest.conjugated() * sided(rig.skeleton.restOffset(leg.shin.joint), side));
    add("knee", leg.shin.joint, leg.shin.rest);
    add("ankle", leg.foot.joint, leg.foot.rest);
    add("heel", leg.foot.joint, leg.foot.rest, leg.heel);
    // Drops the point to the level of the sole: an ankle height of 0.08 and a ball at -0.06 give
    // -0.02.
    add("ball", leg.toes, leg.foot.rest, {0, -leg.ankleHeight - leg.ball.y(), 0});
}

std::optional<Transform> Landmarks::find(const QString& name, const Posture& posture) const
{
    if (const auto landmark = m_landmarks.constFind(name); landmark != m_landmarks.cend()) {
        Transform frame = posture.frameOf(landmark->joint) * landmark->offset;
        for (const Side side : kSides) {
            // The wrist shares this joint, so the name has to tell the two apart; only the hand
            // moves out to its contact.
            if (landmark->joint == posture.rig().arms[side].hand.joint && name.startsWith(u"hand"))
                frame.translation = frame.map(sided(posture.handContact[side], side));
        }
        return frame;
    }
    if (!contains(name))
        return std::nullopt;

    // This name ends in s as well, so it must be caught before the plurals below.
    if (name == u"mass") {
        Transform centre;
        // The shares add up to 1, so the sum is not divided; it would need to be if they changed
        // to another total. The centre keeps the world's axes.
        for (const auto& [point, share] : kMasses)
            centre.translation += share * find(point, posture)->translation;
        return centre;
    }
    const Transform left = *find(name.chopped(1) + suffixOf(Left), posture);
    const Transform right = *find(name.chopped(1) + suffixOf(Right), posture);
    return name == u"hands" ? betweenHands(left, right) : midway(left, right);
}

bool Landmarks::contains(const QString& name) const
{
    // Looking for the left one is enough, as paired points are added for both sides.
    return m_landmarks.contains(name) || name == u"mass"
           || (name.endsWith('s') && m_landmarks.contains(name.chopped(1) + suffixOf(Left)));
}

bool Landmarks::isOnLimb(const QString& name) const
{
    // A plural answers for its left point. An unknown name, and the mass too, yields a default
    // Landmark and so false.
    return m_landmarks.value(m_landmarks.contains(name) ? name : name.chopped(1) + suffixOf(Left)).isOnLimb;
}

} // namespace zelmora::bake
