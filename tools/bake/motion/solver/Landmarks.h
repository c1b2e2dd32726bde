#pragma once

#include "motion/solver/Posture.h"

#include <QHash>

namespace zelmora::bake {

/// The named points of the body. Each has the room's axes when the figure stands upright with hanging arms.
class Landmarks {
public:
    explicit Landmarks(const Rig& rig);

    /// A paired point, such as "knee.L", may be named in the plural for the middle between the two.
    std::optional<Transform> find(const QString& name, const Posture& posture) const;

    bool contains(const QString& name) const;

    /// Whether the point moves with an arm or a leg.
    bool isOnLimb(const QString& name) const;

private:
    struct Landmark {
        int joint = 0;
        Transform offset;
        bool isOnLimb = false;
    };

    void addTrunk(const Rig& rig);
    void addLimbs(const Rig& rig, Side side);

    QHash<QString, Landmark> m_landmarks;
};

} // namespace zelmora::bake
