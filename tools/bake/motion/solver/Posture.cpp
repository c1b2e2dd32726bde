/*
 * Holds the figure's joints in world space while solvers set them, and converts them to
 * parent-relative rotations at the end. Setting a joint reads its parent's frame but does not
 * update its children, so a change near the root means that all joints beyond it must be set
 * again.
 */
#include "motion/solver/Posture.h"

namespace zelmora::bake {

Posture::Posture(const Rig& rig) : m_rig(&rig)
{
    m_frames.reserve(rig.skeleton.size());
    for (const Joint& joint : rig.skeleton.joints())
        m_frames.push_back({joint.position, {}});
}

void Posture::bend(int joint, const QQuaternion& local)
{
    const int parent = m_rig->skeleton.joints()[joint].parent;
    aim(joint, parent < 0 ? local : m_frames[parent].rotation * local);
}

void Posture::aim(int joint, const QQuaternion& world)
{
    // The root has no parent to place it; it keeps its position until shift moves the whole
    // figure.
    if (const int parent = m_rig->skeleton.joints()[joint].parent; parent >= 0)
        m_frames[joint].position = frameOf(parent).map(m_rig->skeleton.restOffset(joint));
    m_frames[joint].rotation = world.normalized();
}

void Posture::aimTwisted(int joint, int child, const QQuaternion& world, float twist, Side side)
{
    // The axis runs through the child, so the twist leaves it in place. Mirrored limbs turn the
    // opposite way, hence the sign.
    aim(joint, world * QQuaternion::fromAxisAndAngle(m_rig->skeleton.restOffset(child), side == Left ? -twist : twist));
}

void Posture::shift(const QVector3D& offset)
{
    for (JointFrame& frame : m_frames)
        frame.position += offset;
}

Pose Posture::pose() const
{
    const std::vector<Joint>& joints = m_rig->skeleton.joints();
    Pose pose{.rootOffset = m_frames[m_rig->root].position - joints[m_rig->root].position};
    for (std::size_t joint = 0; joint < joints.size(); ++joint) {
        const int parent = joints[joint].parent;
        const QQuaternion& world = m_frames[joint].rotation;
        pose.rotations.push_back(parent < 0 ? world : (m_frames[parent].rotation.conjugated() * world).normalized());
    }
    return pose;
}

} // namespace zelmora::bake
