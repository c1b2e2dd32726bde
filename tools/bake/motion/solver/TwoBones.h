#pragma once

#include <QVector3D>

namespace zelmora::bake {

/// Two-bone inverse kinematics for an arm or a leg.
struct TwoBones {
    struct Solution {
        QVector3D along;   ///< The direction of the first bone,
        QVector3D outside; ///< and, square on it, the way that the middle joint points.
        float bend = 0;
    };

    float first = 0;
    float second = 0;

    /// How far the two reach with that bend between them.
    float span(float bend) const;

    /// Reaches from the origin for `target`, or as near as the limb can, the middle joint pointing towards `pole`.
    Solution solve(const QVector3D& target, const QVector3D& pole) const;
};

} // namespace zelmora::bake
