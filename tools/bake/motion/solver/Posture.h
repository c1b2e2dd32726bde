#pragma once

#include "motion/solver/Rig.h"

namespace zelmora::bake {

/// An arm's joints. Rotations are those of a hanging left arm against the chest.
struct ArmJoints {
    float shoulderUp = 0; ///< Beyond what the girdle does by itself as the arm moves.
    float shoulderForward = 0;
    QQuaternion upper;
    float elbow = 0;
    QVector3D wrist; ///< Turn, tilt and flex.
    float twist = 0; ///< Of the upper arm in its socket, from rest.
};

/// A leg's joints. Rotations are those of a hanging left leg against the pelvis.
struct LegJoints {
    QQuaternion thigh;
    float knee = 0;
    QQuaternion ankle; ///< Against the shin.
    float toes = 0;
};

/// How a placed limb fared.
struct Reach {
    float wanted = 0; ///< The distance from shoulder to wrist, or from hip to ankle, that the place asks for.
    float missed = 0; ///< How far short of its place the hand or foot stays.
};

/// The figure while it is being posed, in world space. Joints are set from the root outwards.
class Posture {
public:
    explicit Posture(const Rig& rig);

    const Rig& rig() const { return *m_rig; }
    const std::vector<JointFrame>& frames() const { return m_frames; }
    Transform frameOf(int joint) const { return {m_frames[joint].position, m_frames[joint].rotation}; }

    /// Turns a joint against its parent, which carries it along.
    void bend(int joint, const QQuaternion& local);

    /// Gives a joint its rotation in the world.
    void aim(int joint, const QQuaternion& world);

    /// As `aim`, and then twists the bone outwards about the line to its child, which so stays where it would be.
    void aimTwisted(int joint, int child, const QQuaternion& world, float twist, Side side);

    void shift(const QVector3D& offset);
    Pose pose() const;

    Curve spine;
    Curve neck;
    std::array<ArmJoints, 2> arms;
    std::array<LegJoints, 2> legs;
    std::array<Reach, 2> armReach;
    std::array<Reach, 2> legReach;
    std::array<QVector3D, 2> handContact; ///< Where each hand touches what it holds, in its own axes.

private:
    const Rig* m_rig;
    std::vector<JointFrame> m_frames;
};

} // namespace zelmora::bake
