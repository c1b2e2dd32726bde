#include "figure/Garment.h"

#include "figure/Skinning.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zelmora::bake {
namespace {

constexpr int kStretchingPasses = 80;

/// Cloth lies in a hollow no deeper than this, in metres between neighbouring points. With no slack it would balloon.
constexpr float kSlack = 0.0003f;

/// The cloth this near its edge hugs the skin.
constexpr float kPinnedEdge = 0.008f;

/// The distance over which the skin passes from the trunk to an arm.
constexpr float kArmFade = 0.1f;

/// How far under the skin a turned-in edge ends, so that no gap shows when the body bends.
constexpr float kTuck = 0.002f;

/// Lets every covered point rise towards its neighbours but never sink, as cloth does over a hollow.
void stretch(Surface& cloth, const std::vector<float>& coverage)
{
    const std::vector<std::vector<int>> neighbours = cloth.neighbours();
    for (int pass = 0; pass < kStretchingPasses; ++pass) {
        const std::vector<QVector3D> normals = cloth.normals();
        for (size_t point = 0; point < normals.size(); ++point) {
            if (coverage[point] < kPinnedEdge)
                continue;
            const float rise = QVector3D::dotProduct(cloth.pullOn(point, neighbours[point]), normals[point]);
            cloth.points[point].position += std::max(rise - kSlack, 0.0f) / 2 * normals[point];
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

std::vector<Garment::Edge> Garment::edges(const Skeleton& skeleton) const
{
    std::vector<Edge> edges{[this](const Surface::Point& point) { return point.position.y() - bottom; },
                            [this](const Surface::Point& point) { return top - point.position.y(); }};

    // The hands hang level with the hips, so height alone does not tell arm from trunk.
    for (const char* shoulder : {"upperarm01.L", "upperarm01.R"}) {
        edges.push_back([&skeleton, arm = skeleton.indexOf(shoulder)](const Surface::Point& point) {
            return kArmFade * (0.5f - weightWithin(point.influence, skeleton, arm));
        });
    }
    for (const Opening& opening : openings) {
        edges.push_back([&opening](const Surface::Point& point) {
            return (((onLeft(point.position) - opening.centre) / opening.radii).length() - 1) * opening.radii.x();
        });
    }
    return edges;
}

std::vector<float> Garment::coverage(const Body& body) const
{
    std::vector<float> coverage(body.skin.points.size(), Bounds::kFar);
    for (const Edge& edge : edges(body.skeleton)) {
        for (size_t point = 0; point < coverage.size(); ++point)
            coverage[point] = std::min(coverage[point], edge(body.skin.points[point]));
    }
    return coverage;
}

Surface Garment::cutFor(const Body& body) const
{
    Surface cloth = body.skin;
    const std::vector<QVector3D> normals = cloth.normals();
    for (size_t point = 0; point < normals.size(); ++point)
        cloth.points[point].position += thickness * normals[point];
    stretch(cloth, coverage(body));

    // One edge at a time: a band may be narrower than the triangles that it crosses.
    for (const Edge& edge : edges(body.skeleton)) {
        std::vector<float> inset(cloth.points.size());
        std::ranges::transform(cloth.points, inset.begin(), edge);
        cloth = cloth.where(inset);
    }
    turnInEdges(cloth, thickness + kTuck);
    return cloth;
}

} // namespace zelmora::bake
