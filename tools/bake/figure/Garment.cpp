#include "figure/Garment.h"

#include "figure/Skinning.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zelmora::bake {
namespace {

constexpr int kStretchingPasses = 10;

/// How far under the skin a turned-in edge ends, so that no gap shows when the body bends.
constexpr float kTuck = 0.002f;

/// Lets every inner point rise towards its neighbours but never sink, as cloth does over a hollow.
void stretch(Surface& cloth)
{
    std::vector<std::vector<int>> neighbours = cloth.neighbours();
    for (const auto& [from, to] : cloth.border())
        neighbours[from.point].clear();

    for (int pass = 0; pass < kStretchingPasses; ++pass) {
        const std::vector<QVector3D> normals = cloth.normals();
        for (size_t point = 0; point < normals.size(); ++point) {
            const float rise = QVector3D::dotProduct(cloth.pullOn(point, neighbours[point]), normals[point]);
            cloth.points[point].position += std::max(rise, 0.0f) / 2 * normals[point];
        }
    }
}

/// Gives the cloth a visible thickness: a strip from its edge back to the skin.
void turnInEdges(Surface& cloth, float depth)
{
    const std::vector<QVector3D> normals = cloth.normals();

    // The strip has points of its own, so that the edge shades as a crisp corner.
    std::map<int, int> outerOf;
    const auto pair = [&](const Surface::Corner& corner) {
        const auto [entry, isNew] = outerOf.try_emplace(corner.point, int(cloth.points.size()));
        if (isNew) {
            const Surface::Point edge = cloth.points[corner.point];
            cloth.points.push_back(edge);
            cloth.points.push_back({edge.position - depth * normals[corner.point], edge.influence});
        }
        return std::pair{Surface::Corner{entry->second, corner.uv}, Surface::Corner{entry->second + 1, corner.uv}};
    };
    for (const auto& [from, to] : cloth.border()) {
        const auto [fromOuter, fromInner] = pair(from);
        const auto [toOuter, toInner] = pair(to);
        cloth.triangles.push_back({toOuter, fromOuter, fromInner});
        cloth.triangles.push_back({toOuter, fromInner, toInner});
    }
}

} // namespace

std::vector<float> Garment::coverage(const Body& body) const
{
    // The hands hang level with the hips, so height alone does not tell arm from trunk.
    constexpr float kArmFade = 0.1f;
    const int leftArm = body.skeleton.indexOf("upperarm01.L"), rightArm = body.skeleton.indexOf("upperarm01.R");

    std::vector<float> coverage;
    for (const auto& [position, influence] : body.skin.points) {
        const float arm =
            weightWithin(influence, body.skeleton, leftArm) + weightWithin(influence, body.skeleton, rightArm);
        float inside = std::min({position.y() - bottom, top - position.y(), kArmFade * (0.5f - arm)});
        const QVector3D onLeft(std::abs(position.x()), position.y(), position.z());
        for (const auto& [centre, radii] : openings)
            inside = std::min(inside, (((onLeft - centre) / radii).length() - 1) * radii.x());
        coverage.push_back(inside);
    }
    return coverage;
}

Surface Garment::cutFor(const Body& body) const
{
    Surface lifted = body.skin;
    const std::vector<QVector3D> normals = lifted.normals();
    for (size_t point = 0; point < normals.size(); ++point)
        lifted.points[point].position += thickness * normals[point];

    Surface cloth = lifted.where(coverage(body));
    stretch(cloth);
    turnInEdges(cloth, thickness + kTuck);
    return cloth;
}

} // namespace zelmora::bake
