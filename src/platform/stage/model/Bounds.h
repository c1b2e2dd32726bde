/*
 * Grows a box point by point: include() stretches both corners on each axis, and the rest only
 * reads them.
 */
#pragma once

#include <QVector3D>

#include <algorithm>
#include <limits>

namespace zelmora {

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();

    // Inside out at first, so the first point replaces both corners: (1, 2, 3) alone makes min and
    // max (1, 2, 3).
    QVector3D min{kFar, kFar, kFar};
    QVector3D max{-kFar, -kFar, -kFar};

    void include(const QVector3D& point)
    {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = std::min(min[axis], point[axis]);
            max[axis] = std::max(max[axis], point[axis]);
        }
    }

    // One axis is enough, as include() widens all three together.
    bool isEmpty() const { return min.x() > max.x(); }
    QVector3D centre() const { return (min + max) / 2; }
    QVector3D size() const { return max - min; }
};

} // namespace zelmora
