#pragma once

#include "figure/Skeleton.h"
#include "geometry/Mesh.h"

#include <span>
#include <vector>

namespace zelmora::bake {

struct JointShare {
    int joint = 0;
    float weight = 0;
};

/// Adds up the shares of each joint and keeps the strongest, strongest first.
Influence influenceOf(std::vector<JointShare> shares);
std::vector<JointShare> sharesOf(const Influence& influence);
Influence mix(const Influence& from, const Influence& to, float amount);

/// The weight carried by `ancestor` and all that hangs from it.
float weightWithin(const Influence& influence, const Skeleton& skeleton, int ancestor);

/// Linear blend skinning for one pose, the same that the app's renderer does.
class Skinning {
public:
    Skinning(const Skeleton& skeleton, std::span<const JointFrame> frames);

    QVector3D position(const QVector3D& atRest, const Influence& influence) const;
    QVector3D normal(const QVector3D& atRest, const Influence& influence) const;

private:
    /// Where a joint takes the three axes and the origin of the rest pose.
    struct Motion {
        QVector3D x, y, z, origin;

        QVector3D turn(const QVector3D& vector) const { return vector.x() * x + vector.y() * y + vector.z() * z; }
    };

    std::vector<Motion> m_motions;
};

} // namespace zelmora::bake
