/*
 * Looks joints up by name, climbs the tree and poses it, relying on each parent having a lower
 * index than its children.
 */
#include "figure/Skeleton.h"

#include "BakeError.h"

namespace zelmora::bake {

Skeleton::Skeleton(std::vector<Joint> joints) : m_joints(std::move(joints))
{
    for (int joint = 0; joint < size(); ++joint)
        m_indices.insert(m_joints[joint].name, joint);
}

int Skeleton::indexOf(const QString& name) const
{
    const auto found = m_indices.constFind(name);
    if (found == m_indices.cend())
        throw BakeError("the figure has no joint named " + name);
    return *found;
}

QVector3D Skeleton::restOffset(int joint) const
{
    const Joint& own = m_joints[joint];
    return own.parent < 0 ? own.position : own.position - m_joints[own.parent].position;
}

bool Skeleton::isWithin(int joint, int ancestor) const
{
    // Parents have lower indices, so the climb can stop once it reaches or passes `ancestor`. The
    // root's parent, -1, ends it too.
    while (joint > ancestor)
        joint = m_joints[joint].parent;
    return joint == ancestor;
}

std::vector<JointFrame> Skeleton::frames(const Pose& pose) const
{
    std::vector<JointFrame> frames;
    frames.reserve(m_joints.size());
    for (int joint = 0; joint < size(); ++joint) {
        const int parent = m_joints[joint].parent;
        // The root hangs from an unrotated frame at `rootOffset`, so without an offset or
        // rotations each joint lands on its rest position.
        const JointFrame base = parent < 0 ? JointFrame{.position = pose.rootOffset} : frames[parent];
        frames.push_back({.position = base.position + base.rotation.rotatedVector(restOffset(joint)),
                          .rotation = base.rotation * pose.rotations[joint]});
    }
    return frames;
}

} // namespace zelmora::bake
