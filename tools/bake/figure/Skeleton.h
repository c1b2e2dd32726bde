#pragma once

#include <QHash>
#include <QQuaternion>
#include <QString>
#include <QVector3D>

#include <vector>

namespace zelmora::bake {

/// One joint of the figure. At rest no joint is rotated, so every joint's axes are the world's.
struct Joint {
    QString name;
    int parent = -1;    ///< Comes before its children; -1 for the root.
    QVector3D position; ///< At rest, in world space.
};

/// How the figure stands: each joint's rotation against its parent, and how far the root has left its resting place.
struct Pose {
    std::vector<QQuaternion> rotations;
    QVector3D rootOffset;
};

/// Where a joint is, and how it is turned, in world space.
struct JointFrame {
    QVector3D position;
    QQuaternion rotation;
};

/// The figure's joints, parents first.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::vector<Joint> joints);

    const std::vector<Joint>& joints() const { return m_joints; }
    int size() const { return int(m_joints.size()); }
    bool contains(const QString& name) const { return m_indices.contains(name); }

    /// Throws when there is no such joint.
    int indexOf(const QString& name) const;
    QVector3D positionOf(const QString& name) const { return m_joints[indexOf(name)].position; }

    /// The joint's resting place relative to its parent's.
    QVector3D restOffset(int joint) const;

    /// Whether `joint` is `ancestor` or hangs from it.
    bool isWithin(int joint, int ancestor) const;

    Pose restPose() const { return {.rotations = std::vector<QQuaternion>(m_joints.size())}; }

    /// Forward kinematics: every joint's frame in the given pose.
    std::vector<JointFrame> frames(const Pose& pose) const;

private:
    std::vector<Joint> m_joints;
    QHash<QString, int> m_indices;
};

} // namespace zelmora::bake
