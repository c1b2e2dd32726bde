#pragma once

#include "motion/solver/Situation.h"
#include "motion/solver/TwoBones.h"

namespace zelmora::bake {

/// Poses one arm on the trunk as it stands. It works in the chest's axes, as if the arm were the left one.
class ArmSolver {
public:
    ArmSolver(Situation& situation, Side side);

    void solve();

private:
    /// Where the hand should touch, which way the elbow should point and, if the place only gives a direction, its
    /// bend.
    struct Goal {
        QVector3D contact;
        QVector3D pole;
        std::optional<float> bend;
    };

    const ArmKey& armOf(const Key& key) const { return key.arms[m_side]; }
    ArmJoints jointsAt(const Moment& moment);
    ArmJoints byAngles(const Moment& moment);
    template <typename Function>
    ArmJoints reachFor(const Moment& moment, ArmJoints joints, Function goalOf);

    ArmJoints withGirdle(const Moment& moment) const;
    QVector3D wristAngles(const Moment& moment, const QQuaternion& forearm) const;
    QQuaternion directionAxes(const ArmKey& arm) const;

    std::array<QQuaternion, 2> girdleOf(const ArmJoints& joints) const;
    QVector3D shoulderOf(const ArmJoints& joints) const;
    QVector3D contactOf(const ArmJoints& joints) const;
    void apply(const ArmJoints& joints);

    Situation& m_situation;
    Posture& m_posture;
    Side m_side;
    const ArmRig& m_rig;
    TwoBones m_bones;
    Transform m_chest;
};

} // namespace zelmora::bake
