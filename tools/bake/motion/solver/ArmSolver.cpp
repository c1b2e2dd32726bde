/*
 * Poses one arm, from the collarbone to the hand, for a moment between two keys. The joints are
 * worked out in the chest's frame, with `sided` letting one set of formulas serve both arms, and
 * apply turns them back into world rotations. An arm follows its keys' angles through byAngles or
 * goes to a point through reachFor, and solve blends the two when the keys differ. The trunk has
 * to be posed first, since everything is measured from the chest.
 */
#include "motion/solver/ArmSolver.h"

#include "motion/solver/Hand.h"
#include "motion/solver/Swing.h"

namespace zelmora::bake {
namespace {

/// Girdle, arm and wrist each depend on the others, and settle within this many rounds.
constexpr int kRounds = 8;

// How the girdle follows an arm that is raised overhead, reaches forward or is drawn back.
constexpr float kGirdleStartsAt = 25;
constexpr float kClavicleLift = 26;
constexpr float kBladeLift = 36;
constexpr float kBladeTilt = 25;
constexpr float kProtraction = 9;
constexpr float kRetraction = 16;
constexpr float kBreathLift = 0.004f;

// The share of a bone's twist that its upper part takes. The skin wrings if one joint takes it all.
constexpr float kShoulderTwistShare = 0.35f;
constexpr float kElbowTwistShare = 0.15f;
constexpr float kForearmTwistShare = 0.7f;

/// An upper arm twists much further outwards than inwards, so its twist is measured from here to keep it from wrapping.
constexpr float kMiddleTwist = 35;

// Leaves out the turn of the forearm, which is part of the wrist's angles and comes in with
// handOf.
QQuaternion forearmOf(const ArmJoints& joints)
{
    return joints.upper * aboutX(-joints.elbow);
}

QQuaternion handOf(const ArmJoints& joints)
{
    return forearmOf(joints) * wristRotation(joints.wrist);
}

/// `target` at the distance `span` from the origin, its x kept where that is possible.
QVector3D withSpan(const QVector3D& target, float span)
{
    // Only the part across x is scaled. For (0.3, -0.8, 0) and a span of 0.5, x stays 0.3 and the
    // rest shrinks to 0.4, giving (0.3, -0.4, 0). An x beyond the span is cut to it.
    const float x = std::clamp(target.x(), -span, span);
    return x * kAxisX + across(target, kAxisX).normalized() * std::sqrt(span * span - x * x);
}

ArmJoints between(const ArmJoints& from, const ArmJoints& to, float share)
{
    // The twist is left out because apply works it out from the blended joints.
    return {.shoulderUp = std::lerp(from.shoulderUp, to.shoulderUp, share),
            .shoulderForward = std::lerp(from.shoulderForward, to.shoulderForward, share),
            .upper = QQuaternion::slerp(from.upper, to.upper, share),
            .elbow = std::lerp(from.elbow, to.elbow, share),
            .wrist = from.wrist + (to.wrist - from.wrist) * share};
}

} // namespace

ArmSolver::ArmSolver(Situation& situation, Side side)
    : m_situation(situation),
      m_posture(situation.posture),
      m_side(side),
      m_rig(m_posture.rig().arms[side]),
      m_bones{m_rig.upper.length, m_rig.fore.length},
      m_chest(m_posture.frameOf(m_posture.rig().chest()))
{
}

void ArmSolver::solve()
{
    const Moment& moment = m_situation.moment;
    const bool isPlaced = armOf(*moment.from).isPlaced;
    // Must be set before any joints are worked out, since reachFor and contactOf measure the hand
    // up to this point.
    m_posture.handContact[m_side] = moment.mix([&](const Key& key) { return contactPoint(m_rig, armOf(key).shape); });

    // When both keys pose the arm in the same way, their values can be mixed directly, among keys
    // of that kind only.
    if (isPlaced == armOf(*moment.to).isPlaced) {
        apply(jointsAt(moment.among([&](const Key& key) { return armOf(key).isPlaced == isPlaced; })));
    } else {
        // Angles and a point have no common value to mix, so each key is solved at rest and the
        // joints are blended.
        apply(between(jointsAt(Moment::restingAt(*moment.from)), jointsAt(Moment::restingAt(*moment.to)),
                      moment.eased()));
        // Solving the placed key has filled this in, but the blended arm has no target of its own,
        // so it is cleared afterwards.
        m_posture.armReach[m_side] = {};
    }
}

ArmJoints ArmSolver::jointsAt(const Moment& moment)
{
    if (!armOf(*moment.from).isPlaced)
        return byAngles(moment);
    return reachFor(moment, withGirdle(moment), [&](const Key& key) {
        const ArmKey& arm = armOf(key);
        return Goal{sided(m_chest.unmap(m_situation.positionOf(arm.place, m_side)), m_side),
                    arm.elbowToward.normalized(), arm.reach};
    });
}

ArmJoints ArmSolver::byAngles(const Moment& moment)
{
    ArmJoints joints = withGirdle(moment);
    // Leads from the room's heading to the chest's frame, for angles that are stated from the
    // room.
    const QQuaternion room = sided(m_chest.rotation.conjugated() * m_situation.heading(), m_side);
    joints.upper = swingOf(
        moment, [&](const Key& key) { return armOf(key).angles; }, room);
    joints.elbow = moment.mix([&](const Key& key) { return armOf(key).angles.bend; });
    // The wrist is measured from the forearm, so the upper arm and elbow have to be known by now.
    joints.wrist = wristAngles(moment, forearmOf(joints));
    m_posture.armReach[m_side] = {};
    if (!armOf(*moment.from).apart || !armOf(*moment.to).apart)
        return joints;

    // The hand is to stay where the angles put it, with the same bend at the elbow; only its
    // distance from the middle changes. With `apart 0.5` its x becomes 0.25, and withSpan makes up
    // for that in y and z.
    Goal goal{.contact = contactOf(joints), .pole = joints.upper * QVector3D(0, -1, -0.6f), .bend = joints.elbow};
    goal.contact.setX(moment.mix([&](const Key& key) { return armOf(key).apart.value_or(0) / 2; }));
    // Only what points away from the line to the hand may steer the elbow, or a wide grip would wring the arm.
    goal.pole = across(goal.pole, (contactOf(joints) - shoulderOf(joints)).normalized());
    return reachFor(moment, joints, [&](const Key&) { return goal; });
}

// Finds the joints that bring the hand's contact point to the goal. The shoulder moves with the
// arm and the hand turns with the forearm, so each round solves the two bones with the last
// estimate of both and then corrects it.
template <typename Function>
ArmJoints ArmSolver::reachFor(const Moment& moment, ArmJoints joints, Function goalOf)
{
    std::map<const Key*, Goal> goals;
    // Mixing the poles also fills `goals`, so the rounds below look each key's goal up by its
    // address instead of working it out again.
    const QVector3D pole =
        moment.mix([&](const Key& key) { return goals.emplace(&key, goalOf(key)).first->second.pole; });

    // `joints` has no upper arm yet when a placed key comes in, so the first guess is the shoulder
    // of a hanging arm. The vectors start at zero, which puts the wrist itself on the goal in the
    // first round.
    QVector3D shoulder = shoulderOf(joints), wristToContact, target;
    for (int round = 0; round < kRounds; ++round) {
        target = moment.mix([&](const Key& key) {
            const Goal& goal = goals[&key];
            const QVector3D wrist = goal.contact - wristToContact - shoulder;
            return goal.bend ? withSpan(wrist, m_bones.span(*goal.bend)) : wrist;
        });
        const TwoBones::Solution solution = m_bones.solve(target, pole);
        joints.upper = limbBasis(solution.along, -solution.outside);
        joints.elbow = solution.bend;
        joints.wrist = wristAngles(moment, forearmOf(joints));

        // Going only part of the way keeps a nearly straight arm from swinging between two answers.
        const float step = round == 0 ? 1 : 0.65f;
        // If the answer stays put, each later round leaves 0.35 of the error, so the seven of them
        // reduce it to less than a thousandth.
        shoulder += step * (shoulderOf(joints) - shoulder);
        wristToContact += step * (handOf(joints) * m_posture.handContact[m_side] - wristToContact);
    }
    // Keeps the distance asked of the two bones and how far the contact point ends up from the
    // goal, which is more than a trace when the arm is too short.
    m_posture.armReach[m_side] = {target.length(),
                                  (shoulder + target + wristToContact).distanceToPoint(contactOf(joints))};
    return joints;
}

ArmJoints ArmSolver::withGirdle(const Moment& moment) const
{
    return {.shoulderUp =
                moment.mix([&](const Key& key) { return armOf(key).shoulderUp; }) + kBreathLift * moment.breath,
            .shoulderForward = moment.mix([&](const Key& key) { return armOf(key).shoulderForward; })};
}

QVector3D ArmSolver::wristAngles(const Moment& moment, const QQuaternion& forearm) const
{
    // Each key's angles are found against the present forearm and then mixed, so the wrist follows
    // the arm between keys as well.
    return moment.mix(
        [&](const Key& key) { return wristFor(armOf(key), forearm.conjugated() * directionAxes(armOf(key))); });
}

QQuaternion ArmSolver::directionAxes(const ArmKey& arm) const
{
    // Directions then count in the chest's own frame, for which no rotation is needed.
    if (!arm.isPlaced && !arm.angles.fromRoom)
        return {};
    const QQuaternion world = arm.isPlaced ? m_situation.axesOf(arm.place, m_side) : m_situation.heading();
    return sided(m_chest.rotation.conjugated() * world, m_side);
}

std::array<QQuaternion, 2> ArmSolver::girdleOf(const ArmJoints& joints) const
{
    const Skeleton& skeleton = m_posture.rig().skeleton;
    const float width = (skeleton.restOffset(m_rig.blade) + skeleton.restOffset(m_rig.upper.joint)).length();
    // Turns a distance at the shoulder into an angle by arc length: 0.02 on a width of 0.2 is 0.1
    // radians, or about 5.7 degrees.
    const auto angleFor = [&](float distance) { return qRadiansToDegrees(distance / width); };

    // The angle is 0 for a hanging arm and 180 overhead. At 90, (90 - 25) / 155 is 0.42, and the
    // power makes that about 0.32, so the collarbone lifts by some 8 degrees. The maximum also
    // keeps a negative number out of the power, which would give NaN.
    const QVector3D arm = joints.upper * -kAxisY;
    const float raised =
        std::pow(std::max(0.0f, (arcCosine(-arm.y()) - kGirdleStartsAt) / (180 - kGirdleStartsAt)), 1.3f);
    const float forward = arm.z() * (arm.z() > 0 ? kProtraction : kRetraction) + angleFor(joints.shoulderForward);
    const QQuaternion clavicle = aboutY(-forward) * aboutZ(kClavicleLift * raised + angleFor(joints.shoulderUp));
    // The blade builds on the collarbone, so overhead it is lifted by 26 + 36 degrees. Taking half
    // the shrug off again leaves it turned by only the other half.
    return {clavicle,
            clavicle * aboutZ(kBladeLift * raised - angleFor(joints.shoulderUp) / 2) * aboutX(-kBladeTilt * raised)};
}

QVector3D ArmSolver::shoulderOf(const ArmJoints& joints) const
{
    const auto offset = [&](int joint) { return sided(m_posture.rig().skeleton.restOffset(joint), m_side); };
    const auto [clavicle, blade] = girdleOf(joints);
    // Each offset is turned by the joint above it, so the collarbone's own root stays fixed in the
    // chest.
    return offset(m_rig.clavicle) + clavicle * offset(m_rig.blade) + blade * offset(m_rig.upper.joint);
}

QVector3D ArmSolver::contactOf(const ArmJoints& joints) const
{
    return shoulderOf(joints) - joints.upper * kAxisY * m_bones.first - forearmOf(joints) * kAxisY * m_bones.second
           + handOf(joints) * m_posture.handContact[m_side];
}

void ArmSolver::apply(const ArmJoints& joints)
{
    const auto inWorld = [&](const QQuaternion& rotation) { return m_chest.rotation * sided(rotation, m_side); };
    const auto [clavicle, blade] = girdleOf(joints);
    m_posture.aim(m_rig.clavicle, inWorld(clavicle));
    m_posture.aim(m_rig.blade, inWorld(blade));

    // Measures the upper arm against its rest on the blade. A twist of 35 leaves 0 to measure, and
    // the middle is added back afterwards.
    const float twist =
        kMiddleTwist
        + twistAbout((blade * m_rig.upper.rest).conjugated() * joints.upper * aboutY(-kMiddleTwist), kAxisY);
    const QQuaternion upper = inWorld(joints.upper * m_rig.upper.rest.conjugated());
    // `upper` holds the whole twist, so the shoulder is aimed with 65 percent taken off. Of a
    // twist of 40, 26 is held back and 14 remains; the twist joint below then takes the full
    // rotation.
    m_posture.aimTwisted(m_rig.upper.joint, m_rig.upperTwist, upper, (kShoulderTwistShare - 1) * twist, m_side);
    m_posture.aim(m_rig.upperTwist, upper);

    const float turn = joints.wrist.x() - m_rig.restTurn;
    const QQuaternion forearm = inWorld(forearmOf(joints) * m_rig.fore.rest.conjugated());
    // The forearm's rotation has no turn in it, so here shares are added. A turn of 60 gives 9 at
    // the elbow and 42 at the twist joint, and the hand, aimed with its wrist angles, makes up the
    // rest.
    m_posture.aimTwisted(m_rig.fore.joint, m_rig.foreTwist, forearm, kElbowTwistShare * turn, m_side);
    m_posture.aimTwisted(m_rig.foreTwist, m_rig.hand.joint, forearm, kForearmTwistShare * turn, m_side);
    m_posture.aim(m_rig.hand.joint, inWorld(handOf(joints) * m_rig.hand.rest.conjugated()));

    // Stored in the chest's frame as solved, not as the world rotations above.
    m_posture.arms[m_side] = joints;
    m_posture.arms[m_side].twist = twist;
}

} // namespace zelmora::bake
