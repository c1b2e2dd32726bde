#pragma once

#include "motion/solver/Posture.h"

namespace zelmora::bake {

/// The inside of the figure as balls that just fit under its skin. They tell how deep something is in the body.
class BodyVolume {
public:
    enum class Region { Trunk, LeftArm, RightArm, LeftLeg, RightLeg };

    struct Ball {
        QString name;
        Region region = Region::Trunk;
        bool isNearTrunk = false; ///< So near the limb's root that flesh gives way when it presses on the trunk.
        int joint = 0;
        QVector3D centre;
        float radius = 0;
    };

    explicit BodyVolume(const Rig& rig);

    /// The balls with their centres in world space.
    std::vector<Ball> posed(const Posture& posture) const;

private:
    void addTrunk(const Rig& rig);
    void addLimbs(const Rig& rig, Side side);

    /// Takes a ball whose centre is given at rest in world space, and finds its radius.
    void add(const Rig& rig, Ball ball);

    std::vector<Ball> m_balls;
};

} // namespace zelmora::bake
