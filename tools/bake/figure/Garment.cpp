#include "figure/Garment.h"

#include "figure/Skinning.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zelmora::bake {
namespace {

/// Passes of smoothing: the first few iron out small bumps, the rest only bridge hollows.
constexpr int kIroningPasses = 4;
constexpr int kStretchingPasses = 40;

/// How far under the skin a turned-in edge ends, so that no gap shows when the body bends.
constexpr float kTuck = 0.002f;

/// Eases every inner point towards its neighbours; `mayPressIn` lets it sink as well as rise.
void relax(Surface& cloth, int passes, bool mayPressIn)
{
    std::vector<std::vector<int>> neighbours = cloth.neighbours();
    for (const auto& [from, to] : cloth.border())
        neighbours[from.point].clear();

    for (int pass = 0; pass < passes; ++pass) {
        const std::vector<QVector3D> normals = cloth.normals();
        const std::vector<Surface::Point> before = cloth.points;
        for (size_t point = 0; point < before.size(); ++point) {
            QVector3D pull;
            for (const int other : neighbours[point])
                pull += (before[other].position - before[point].position) / float(2 * neighbours[point].size());
            const float rise = QVector3D::dotProduct(pull, normals[point]);
            if (mayPressIn)
                cloth.points[point].position += pull;
            else if (rise > 0)
                cloth.points[point].position += rise * normals[point];
        }
    }
}

/// Gives the cloth a visible thickness: a strip from its edge back to the skin.
void turnInEdges(Surface& cloth, const std::vector<QVector3D>& normals, float depth)
{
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
    Surface cloth = body.skin.where(coverage(body));
    const std::vector<QVector3D> normals = cloth.normals();
    for (size_t point = 0; point < normals.size(); ++point)
        cloth.points[point].position += thickness * normals[point];

    relax(cloth, kIroningPasses, true);
    relax(cloth, kStretchingPasses, false);
    turnInEdges(cloth, normals, thickness + kTuck);
    return cloth;
}

} // namespace zelmora::bake
