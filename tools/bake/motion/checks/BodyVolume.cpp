/*
 * Fills the resting figure with balls and later moves them with a posture. The constructor places
 * balls up the trunk, then along the limbs, and each goes through add(), which sizes it against
 * the skin and ties it to one joint. After that the stored balls stay fixed, and posed() carries
 * copies of their centres along with their joints.
 */
#include "motion/checks/BodyVolume.h"

namespace zelmora::bake {
namespace {

constexpr float kSpacing = 0.05f;
constexpr float kFlankOffset = 0.06f;
constexpr QVector3D kSkullFromHead{0, 0.075f, 0.025f};

/// The middle between the front and the back of the trunk at a height.
QVector3D middleAt(const Rig& rig, float height)
{
    // Points 6 cm or more from the midline are left out. The centre of the box is used instead of
    // a mean, so closely packed vertices on one side do not pull the middle towards them.
    Bounds slice;
    for (const Surface::Point& point : rig.figure.body().skin.points) {
        if (std::abs(point.position.y() - height) < kSpacing / 2 && std::abs(point.position.x()) < kFlankOffset)
            slice.include(point.position);
    }
    return {0, height, slice.centre().z()};
}

} // namespace

BodyVolume::BodyVolume(const Rig& rig)
{
    addTrunk(rig);
    for (const Side side : kSides)
        addLimbs(rig, side);
}

void BodyVolume::addTrunk(const Rig& rig)
{
    const auto placeOf = [&](int joint) { return rig.skeleton.joints()[joint].position; };
    for (float height = placeOf(rig.root).y(); height < placeOf(rig.neck.front()).y() - kSpacing; height += kSpacing) {
        // The ball follows the last vertebra in the list that lies below it, or the root when none
        // does.
        int joint = rig.root;
        for (const int vertebra : rig.spine)
            joint = placeOf(vertebra).y() < height ? vertebra : joint;
        const QVector3D middle = middleAt(rig, height);
        for (const float x : {-kFlankOffset, 0.0f, kFlankOffset})
            add(rig, {.name = "the trunk", .joint = joint, .centre = middle + QVector3D(x, 0, 0)});
    }
    add(rig, {.name = "the neck", .joint = rig.neck[1], .centre = placeOf(rig.neck[1])});
    add(rig, {.name = "the head", .joint = rig.neck.back(), .centre = placeOf(rig.neck.back()) + kSkullFromHead});
}

void BodyVolume::addLimbs(const Rig& rig, Side side)
{
    const auto addBone = [&](const char* name, Region region, int from, int to, float nearTrunk) {
        const QVector3D start = rig.skeleton.joints()[from].position,
                        along = rig.skeleton.joints()[to].position - start;
        // The end joint gets no ball from this bone, since share stays below 1. A bone of 0.28 m
        // steps by about 0.18 and gets 6 balls; with nearTrunk at 0.8 the first 5 are marked.
        for (float share = 0; share < 1; share += kSpacing / along.length())
            add(rig, {name + suffixOf(side), region, share < nearTrunk, from, start + along * share});
    };
    const ArmRig& arm = rig.arms[side];
    const Region armRegion = side == Left ? Region::LeftArm : Region::RightArm;
    addBone("upper arm", armRegion, arm.upper.joint, arm.fore.joint, 0.8f);
    addBone("forearm", armRegion, arm.fore.joint, arm.hand.joint, 0);
    addBone("hand", armRegion, arm.hand.joint, arm.fingers[1].bones[0].joint, 0);

    const LegRig& leg = rig.legs[side];
    const Region legRegion = side == Left ? Region::LeftLeg : Region::RightLeg;
    addBone("thigh", legRegion, leg.thigh.joint, leg.shin.joint, 0.7f);
    addBone("shin", legRegion, leg.shin.joint, leg.foot.joint, 0);
    addBone("foot", legRegion, leg.foot.joint, leg.toes, 0);
}

void BodyVolume::add(const Rig& rig, Ball ball)
{
    // The nearest skin vertex sets the radius. This has to come before the centre is made relative
    // to its joint, as the skin points are in world space at rest.
    ball.radius = Bounds::kFar;
    for (const Surface::Point& point : rig.figure.body().skin.points)
        ball.radius = std::min(ball.radius, point.position.distanceToPoint(ball.centre));
    ball.centre -= rig.skeleton.joints()[ball.joint].position;
    m_balls.push_back(ball);
}

std::vector<BodyVolume::Ball> BodyVolume::posed(const Posture& posture) const
{
    std::vector<Ball> balls = m_balls;
    for (Ball& ball : balls)
        ball.centre = posture.frameOf(ball.joint).map(ball.centre);
    return balls;
}

} // namespace zelmora::bake
