/*
 * Turns a mesh package into a body with a simpler skeleton, and offers steps that reshape it.
 * Joints that are folded away hand their influence on the skin to the joint that stands for them.
 * The reshaping steps change positions or influences in place, so their order matters: each starts
 * from what the last one left. Whenever a pose is settled, skin, eyes and joints move together, so
 * that they keep matching.
 */
#include "figure/Body.h"

#include "figure/Skinning.h"

#include <algorithm>

namespace zelmora::bake {
namespace {

/// The folded skeleton, and for each joint of the whole rig the joint that stands for it.
struct Folding {
    std::vector<Joint> joints;
    // Indexed by the whole rig's joints, with indices into `joints` as values.
    std::vector<int> standIn;
};

Folding fold(const Skeleton& rig)
{
    const int head = rig.indexOf("head");
    Folding folding;
    QHash<QString, int> kept;
    for (int index = 0; index < rig.size(); ++index) {
        Joint joint = rig.joints()[index];
        joint.parent = joint.parent < 0 ? -1 : folding.standIn[joint.parent];
        // Joints inside the head and those of the breasts are dropped, and whatever stands for
        // their parent takes over. The head itself stays.
        if ((index != head && rig.isWithin(index, head)) || joint.name.startsWith("breast")) {
            folding.standIn.push_back(joint.parent);
            continue;
        }
        // All toe joints of a foot become one: "toe2-1.L" turns into "toes.L", placed at
        // "toe3-1.L". The first one met adds the joint, and the rest only point to it.
        if (joint.name.startsWith("toe")) {
            const QString side = joint.name.right(2);
            joint.name = "toes" + side;
            joint.position = rig.positionOf("toe3-1" + side);
        }
        if (!kept.contains(joint.name)) {
            kept.insert(joint.name, int(folding.joints.size()));
            folding.joints.push_back(joint);
        }
        folding.standIn.push_back(kept[joint.name]);
    }
    return folding;
}

Influence meanInfluence(std::span<const Surface::Point> points, std::span<const int> chosen)
{
    // The shares are gathered without dividing by the number of points; bringing them to scale is
    // left to influenceOf().
    std::vector<JointShare> shares;
    for (const int point : chosen)
        std::ranges::copy(sharesOf(points[point].influence), std::back_inserter(shares));
    return influenceOf(std::move(shares));
}

} // namespace

Body Body::from(const MeshPackage& package)
{
    const Skeleton rig = package.skeleton();
    const Folding folding = fold(rig);
    Body body{.skeleton = Skeleton(folding.joints), .skin = package.skin()};

    for (Surface::Point& point : body.skin.points) {
        std::vector<JointShare> shares = sharesOf(point.influence);
        // Several shares of a point may now name the same joint.
        for (JointShare& share : shares)
            share.joint = folding.standIn[share.joint];
        point.influence = influenceOf(std::move(shares));
    }

    const auto head = influenceOf({{body.skeleton.indexOf("head"), 1}});
    // The positions come from the whole rig, and each eye follows the head alone.
    body.eyes = {{{rig.positionOf("eye.L"), head}, {rig.positionOf("eye.R"), head}}};
    return body;
}

void Body::smoothAround(const QVector3D& place, float radius, float height)
{
    constexpr int kPasses = 200;
    const auto shareOfRadius = [&](size_t point) {
        return onLeft(skin.points[point].position).distanceToPoint(place) / radius;
    };
    // The points are chosen once, before any moves, so those outside stay put and hold the border
    // of the smoothed patch.
    std::vector<size_t> within;
    for (size_t point = 0; point < skin.points.size(); ++point) {
        if (shareOfRadius(point) < 1)
            within.push_back(point);
    }

    const std::vector<std::vector<int>> neighbours = skin.neighbours();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const size_t point : within)
            skin.points[point].position += skin.pullOn(point, neighbours[point]);
    }

    // Taken after the smoothing and before the bulge, so that raising one point does not tilt the
    // direction of the next.
    const std::vector<QVector3D> normals = skin.normals();
    for (const size_t point : within)
        skin.points[point].position +=
            height * std::max(1 - std::pow(shareOfRadius(point), 2.0f), 0.0f) * normals[point];
}

void Body::softenAround(const QVector3D& place, float radius, int passes)
{
    const std::vector<std::vector<int>> neighbours = skin.neighbours();
    for (int pass = 0; pass < passes; ++pass) {
        // Each pass reads from a copy, so the result does not depend on the order of the points.
        const std::vector<Surface::Point> before = skin.points;
        for (size_t point = 0; point < before.size(); ++point) {
            // At the centre a point takes on its neighbours' mean entirely, at half the radius by
            // 0.75, and from the radius outwards not at all.
            const float nearness = 1 - (onLeft(before[point].position) - place).lengthSquared() / (radius * radius);
            if (nearness > 0)
                skin.points[point].influence =
                    mix(before[point].influence, meanInfluence(before, neighbours[point]), nearness);
        }
    }
}

void Body::settleInto(const Pose& pose)
{
    const std::vector<JointFrame> frames = skeleton.frames(pose);
    const Skinning skinning(skeleton, frames);
    for (Surface::Point& point : skin.points)
        point.position = skinning.position(point.position, point.influence);
    for (Surface::Point& eye : eyes)
        eye.position = skinning.position(eye.position, eye.influence);

    // The joints move last, since the skinning above needs the skeleton as it was. From here on
    // the pose is the new rest position.
    std::vector<Joint> joints = skeleton.joints();
    for (size_t joint = 0; joint < joints.size(); ++joint)
        joints[joint].position = frames[joint].position;
    skeleton = Skeleton(std::move(joints));
}

void Body::standOnFloor()
{
    const auto height = [](const Surface::Point& point) { return point.position.y(); };
    Pose lifted = skeleton.restPose();
    // A lowest point at -0.03 lifts the root by 0.03. The skin must have at least one point.
    lifted.rootOffset.setY(-height(std::ranges::min(skin.points, {}, height)));
    settleInto(lifted);
}

} // namespace zelmora::bake
