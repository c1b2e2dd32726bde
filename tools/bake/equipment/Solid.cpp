#include "equipment/Solid.h"

#include <algorithm>
#include <cmath>

namespace zelmora::bake {

namespace {

/// The signed distance of a point that lies so far beyond each of three pairs of faces.
float distanceFromExcess(float a, float b, float c)
{
    return std::hypot(std::max(a, 0.0f), std::max(b, 0.0f), std::max(c, 0.0f)) + std::min(std::max({a, b, c}), 0.0f);
}

} // namespace

float Solid::distanceTo(const QVector3D& point) const
{
    const QVector3D p = transform.unmap(point);
    if (shape == Shape::Sphere)
        return p.length() - halfSize.x();

    const float beyondEnds = std::abs(p.y()) - halfSize.y();
    if (shape == Shape::Cylinder)
        return distanceFromExcess(std::hypot(p.x(), p.z()) - halfSize.x(), beyondEnds, -halfSize.y());
    return distanceFromExcess(std::abs(p.x()) - halfSize.x(), beyondEnds, std::abs(p.z()) - halfSize.z());
}

} // namespace zelmora::bake
