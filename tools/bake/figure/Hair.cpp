/*
 * Grows hair as two parts in one colour: a cap, which is a copy of the body's skin pushed outwards
 * and cut to the hair's area, and a sphere for the bun.
 */
#include "figure/Hair.h"

#include "geometry/Primitives.h"

#include <cmath>

namespace zelmora::bake {
namespace {

/// It lies close at the hairline, and has its full body this far in.
constexpr float kRise = 0.025f;
constexpr float kEdgeThickness = 0.0015f;
constexpr float kFullThickness = 0.012f;

Mesh capOf(const Hair& hair, const Body& body)
{
    Surface scalp = body.skin;
    const std::vector<QVector3D> normals = scalp.normals();
    std::vector<float> coverage;
    for (std::size_t point = 0; point < normals.size(); ++point) {
        QVector3D& position = scalp.points[point].position;
        const QVector3D onLeft(std::abs(position.x()), position.y(), position.z());
        // Positive only where the point is beyond the hairline and outside the ear's radius;
        // measured before the point is moved.
        const float inside = std::min(position.distanceToPlane(hair.hairline, hair.direction.normalized()),
                                      onLeft.distanceToPoint(hair.ear) - hair.earRadius);
        // Halfway through the rise, 0.0125 in, the lift is 0.00675.
        position += normals[point] * std::lerp(kEdgeThickness, kFullThickness, std::clamp(inside / kRise, 0.0f, 1.0f));
        coverage.push_back(inside);
    }
    return scalp.where(coverage).toMesh();
}

Mesh bunOf(const Hair& hair, const Body& body)
{
    Mesh bun = makeSphere(hair.bunRadius).transformed({hair.bun});
    bun.uvs.resize(bun.positions.size());
    // Full weight on one joint keeps the bun rigid as the head turns.
    bun.influences.assign(bun.positions.size(), {.joints{std::uint16_t(body.skeleton.indexOf("head"))}, .weights{1}});
    return bun;
}

} // namespace

Mesh Hair::growOn(const Body& body) const
{
    Mesh mesh = capOf(*this, body);
    mesh.append(bunOf(*this, body));
    mesh.paint(colour);
    return mesh;
}

} // namespace zelmora::bake
