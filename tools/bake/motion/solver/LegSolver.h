#pragma once

#include "motion/solver/Situation.h"
#include "motion/solver/TwoBones.h"

namespace zelmora::bake {

/// Poses one leg on the pelvis as it stands. It works in the pelvis's axes, as if the leg were the left one.
class LegSolver {
public:
    LegSolver(Situation& situation, Side side);

    void solve();

private:
    const LegKey& legOf(const Key& key) const { return key.legs[m_side]; }
    LegJoints jointsAt(const Moment& moment);
    LegJoints byAngles(const Moment& moment);
    LegJoints byPlace(const Moment& moment);

    /// The axes that a level foot's attitude is measured in.
    QQuaternion groundOf(const LegKey& leg) const;
    QQuaternion levelFoot(const Moment& moment) const;
    void setFoot(const Moment& moment, LegJoints& joints) const;
    void apply(const LegJoints& joints);

    Situation& m_situation;
    Posture& m_posture;
    Side m_side;
    const LegRig& m_rig;
    TwoBones m_bones;
    Transform m_pelvis;
};

} // namespace zelmora::bake
