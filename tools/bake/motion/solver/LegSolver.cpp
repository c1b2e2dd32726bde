/*
 * Turns a leg's keys into joint angles and aims its bones from hip to toes. A leg is solved either
 * from written angles or from a place for the sole; setFoot then adds the ankle and toes, and
 * apply mirrors the result to its side and writes it to the posture. The pelvis frame is copied on
 * construction, so a solver must be made after the pelvis has its final pose and not be kept past
 * a change to it.
 */
#include "motion/solver/LegSolver.h"

#include "motion/solver/Swing.h"

namespace zelmora::bake {
namespace {

constexpr float kHipTwistShare = 0.5f;
constexpr float kShinTwistShare = 0.6f;

QQuaternion shinOf(const LegJoints& joints)
{
    return joints.thigh * aboutX(joints.knee);
}

LegJoints between(const LegJoints& from, const LegJoints& to, float share)
{
    return {.thigh = QQuaternion::slerp(from.thigh, to.thigh, share),
            .knee = std::lerp(from.knee, to.knee, share),
            .ankle = QQuaternion::slerp(from.ankle, to.ankle, share),
            .toes = std::lerp(from.toes, to.toes, share)};
}

} // namespace

LegSolver::LegSolver(Situation& situation, Side side)
    : m_situation(situation),
      m_posture(situation.posture),
      m_side(side),
      m_rig(m_posture.rig().legs[side]),
      m_bones{m_rig.thigh.length, m_rig.shin.length},
      m_pelvis(m_posture.frameOf(m_posture.rig().root))
{
}

void LegSolver::solve()
{
    const Moment& moment = m_situation.moment;
    const bool isPlaced = legOf(*moment.from).isPlaced;
    if (isPlaced == legOf(*moment.to).isPlaced) {
        // Both keys pose the leg in the same way, so their targets are blended before solving, and
        // a placed foot travels between places rather than between joint angles.
        apply(jointsAt(moment.among([&](const Key& key) { return legOf(key).isPlaced == isPlaced; })));
    } else {
        // An angle and a place cannot be mixed, so each key is solved at rest and the finished
        // joints are blended.
        apply(between(jointsAt(Moment::restingAt(*moment.from)), jointsAt(Moment::restingAt(*moment.to)),
                      moment.eased()));
        // The solves above may have recorded a reach for one key alone, which does not describe
        // the blended leg.
        m_posture.legReach[m_side] = {};
    }
}

LegJoints LegSolver::jointsAt(const Moment& moment)
{
    LegJoints joints = legOf(*moment.from).isPlaced ? byPlace(moment) : byAngles(moment);
    setFoot(moment, joints);
    return joints;
}

LegJoints LegSolver::byAngles(const Moment& moment)
{
    // The room's heading as the left-hand pelvis sees it, so that written angles do not tilt along
    // with the pelvis.
    const QQuaternion room = sided(m_pelvis.rotation.conjugated() * m_situation.heading(), m_side);
    m_posture.legReach[m_side] = {};
    return {.thigh = swingOf(
                moment, [&](const Key& key) { return legOf(key).angles; }, room),
            .knee = moment.mix([&](const Key& key) { return legOf(key).angles.bend; })};
}

LegJoints LegSolver::byPlace(const Moment& moment)
{
    const QVector3D sole = moment.mix([&](const Key& key) {
        return sided(m_pelvis.unmap(m_situation.positionOf(legOf(key).place, m_side)), m_side);
    });
    const float heel = moment.mix([&](const Key& key) { return legOf(key).heel; });
    const QQuaternion foot = levelFoot(moment);
    // A lifted heel rolls the foot over its ball, and a negative angle rolls it over the heel. At
    // zero both pivots cancel out, so the change between them makes no jump.
    const QVector3D pivot = heel > 0 ? m_rig.ball : m_rig.heel;
    // Ankle plus turned pivot is the same point for any heel angle, which keeps the pivot planted
    // while the ankle moves round it.
    const QVector3D ankle = sole + foot * (m_rig.ankleHeight * kAxisY + pivot - aboutX(heel) * pivot);

    const QVector3D hip = sided(m_pelvis.unmap(m_posture.frames()[m_rig.thigh.joint].position), m_side);
    const QVector3D target = ankle - hip, axis = target.normalized();

    // The knee hinges about the foot's own cross axis, so it tracks the toes however the leg lies.
    const float swivel = moment.mix([&](const Key& key) { return legOf(key).kneeOut; });
    // For a leg straight down, -y crossed with x gives +z, so the knee points forwards. A positive
    // kneeOut then turns it towards +x, the outer side of a left leg.
    const QVector3D pole = QQuaternion::fromAxisAndAngle(-axis, swivel) * QVector3D::crossProduct(axis, foot * kAxisX);
    const TwoBones::Solution solution = m_bones.solve(target, pole);
    // The wanted length is kept even if the leg cannot span it, so that a fit on the knee's bend
    // can see how far off the place is.
    m_posture.legReach[m_side] = {target.length(), std::abs(target.length() - m_bones.span(solution.bend))};
    return {.thigh = limbBasis(solution.along, solution.outside), .knee = solution.bend};
}

QQuaternion LegSolver::groundOf(const LegKey& leg) const
{
    const QQuaternion world = leg.isPlaced ? m_situation.axesOf(leg.place, m_side) : m_situation.heading();
    return sided(m_pelvis.rotation.conjugated() * world, m_side);
}

QQuaternion LegSolver::levelFoot(const Moment& moment) const
{
    return QQuaternion::slerp(groundOf(legOf(*moment.from)), groundOf(legOf(*moment.to)), moment.eased())
           * rotationOf(mixAttitude(moment, [&](const Key& key) { return legOf(key).attitude; }));
}

void LegSolver::setFoot(const Moment& moment, LegJoints& joints) const
{
    // The cast lets a flag be mixed like a number: halfway from level to not level, isLevel counts
    // as 0.5 and the ankle lies between its two solutions.
    const auto mix = [&](auto member) { return moment.mix([&](const Key& key) { return float(legOf(key).*member); }); };
    const float heel = mix(&LegKey::heel), levelness = mix(&LegKey::isLevel);
    // Undoing the shin leaves the ankle turn that holds the foot to its ground however the leg
    // lies. The thigh and knee must therefore be solved already.
    const QQuaternion level = shinOf(joints).conjugated() * levelFoot(moment) * aboutX(heel);
    joints.ankle = QQuaternion::slerp(aboutX(mix(&LegKey::point)), level, levelness);
    // With the heel up by 30 degrees the toes bend back by 30, so they stay flat on the ground.
    joints.toes = mix(&LegKey::toes) + levelness * std::max(0.0f, heel);
}

void LegSolver::apply(const LegJoints& joints)
{
    const auto inWorld = [&](const QQuaternion& rotation, const Bone& bone) {
        // Removing the bone's rest rotation means that a limb in its rest pose aims its joint at
        // no rotation at all.
        return m_pelvis.rotation * sided(rotation * bone.rest.conjugated(), m_side);
    };
    const float twist = twistAbout(m_rig.thigh.rest.conjugated() * joints.thigh, kAxisY);
    const QQuaternion thigh = inWorld(joints.thigh, m_rig.thigh);
    // The upper thigh bone gives back half of the twist: of 40 degrees it shows 20 and the lower
    // bone all 40, which spreads the twist along the skin. Bones are aimed from the hip outwards
    // because each takes its position from its parent.
    m_posture.aimTwisted(m_rig.thigh.joint, m_rig.thighTwist, thigh, (kHipTwistShare - 1) * twist, m_side);
    m_posture.aim(m_rig.thighTwist, thigh);

    const float turn = twistAbout(joints.ankle * m_rig.foot.rest.conjugated(), kAxisY);
    const QQuaternion shin = inWorld(shinOf(joints), m_rig.shin);
    m_posture.aim(m_rig.shin.joint, shin);
    // The lower shin takes up 0.6 of the foot's turn about its length, so 12 degrees of 20.
    m_posture.aimTwisted(m_rig.shinTwist, m_rig.foot.joint, shin, kShinTwistShare * turn, m_side);

    const QQuaternion foot = shinOf(joints) * joints.ankle;
    m_posture.aim(m_rig.foot.joint, inWorld(foot, m_rig.foot));
    m_posture.aim(m_rig.toes, inWorld(foot * aboutX(-joints.toes), m_rig.foot));
    m_posture.legs[m_side] = joints;
}

} // namespace zelmora::bake
