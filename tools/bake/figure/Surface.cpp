/*
 * Works on triangles whose corners refer to shared points but carry their own texture coordinates.
 * Which triangles touch is judged by point index alone, so a texture seam is neither a border nor
 * a crease. `where` cuts out a part as a new surface with its own point numbering, blending
 * positions, influences and texture coordinates along the cut. `toMesh` splits the points again
 * wherever their texture coordinates differ.
 */
#include "figure/Surface.h"

#include "figure/Skinning.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace zelmora::bake {

std::vector<QVector3D> Surface::normals() const
{
    // In millimetres, because QVector3D takes the area of a fingertip's triangle in square metres for zero.
    constexpr float kScale = 1000;
    std::vector<QVector3D> normals(points.size());
    for (const auto& [a, b, c] : triangles) {
        const QVector3D origin = points[a.point].position;
        // The length is proportional to the triangle's area, so larger triangles weigh more in the
        // sum.
        const QVector3D area = QVector3D::crossProduct(kScale * (points[b.point].position - origin),
                                                       kScale * (points[c.point].position - origin));
        for (const int point : {a.point, b.point, c.point})
            normals[point] += area;
    }
    for (QVector3D& normal : normals)
        normal.normalize();
    return normals;
}

std::vector<std::vector<int>> Surface::neighbours() const
{
    std::vector<std::vector<int>> neighbours(points.size());
    for (const Triangle& triangle : triangles) {
        for (const Corner& from : triangle) {
            for (const Corner& to : triangle) {
                // An edge between two triangles turns up twice, so repeats are skipped.
                if (from.point != to.point && std::ranges::count(neighbours[from.point], to.point) == 0)
                    neighbours[from.point].push_back(to.point);
            }
        }
    }
    return neighbours;
}

QVector3D Surface::pullOn(std::size_t point, std::span<const int> neighbours) const
{
    QVector3D pull;
    // A point without neighbours never enters the loop, so its pull is zero and nothing is divided
    // by zero.
    for (const int other : neighbours)
        pull += (points[other].position - points[point].position) / float(neighbours.size());
    return pull;
}

std::vector<std::array<Surface::Corner, 2>> Surface::border() const
{
    std::set<std::pair<int, int>> edges;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i)
            edges.emplace(triangle[i].point, triangle[(i + 1) % 3].point);
    }

    std::vector<std::array<Corner, 2>> border;
    for (const Triangle& triangle : triangles) {
        for (int i = 0; i < 3; ++i) {
            const Corner &from = triangle[i], &to = triangle[(i + 1) % 3];
            // Triangles wound alike pass a shared edge in opposite directions, so an edge whose
            // reverse is missing has no triangle on its other side.
            if (!edges.contains({to.point, from.point}))
                border.push_back({from, to});
        }
    }
    return border;
}

Surface Surface::where(std::span<const float> field) const
{
    Surface part;
    // Keyed by the inside and the outside point of a cut edge, so both triangles at that edge get
    // the same new point. A point that is kept has itself twice as its key.
    std::map<std::pair<int, int>, int> made;

    // The corner at which the way from `inside` to `towards` leaves the part; `inside` itself when both are the same.
    const auto corner = [&](const Corner& inside, const Corner& towards) {
        // The field is taken as linear along the edge: 3 inside and -1 outside put the cut at 3 /
        // 4 of the way. The divisor is above zero, because `inside` is positive and `towards` is
        // not.
        const float amount =
            inside.point == towards.point ? 0 : field[inside.point] / (field[inside.point] - field[towards.point]);
        const auto [entry, isNew] = made.try_emplace({inside.point, towards.point}, int(part.points.size()));
        if (isNew) {
            const Point &from = points[inside.point], &to = points[towards.point];
            part.points.push_back(
                {from.position + amount * (to.position - from.position), mix(from.influence, to.influence, amount)});
        }
        return Corner{entry->second, inside.uv + amount * (towards.uv - inside.uv)};
    };

    for (const Triangle& triangle : triangles) {
        std::vector<Corner> outline;
        for (int i = 0; i < 3; ++i) {
            const Corner &here = triangle[i], &next = triangle[(i + 1) % 3];
            const bool hereInside = field[here.point] > 0, nextInside = field[next.point] > 0;
            if (hereInside)
                outline.push_back(corner(here, here));
            if (hereInside != nextInside)
                outline.push_back(hereInside ? corner(here, next) : corner(next, here));
        }
        // One or three corners inside give an outline of three, two give four, and none gives an
        // empty one. The fan keeps the winding.
        for (size_t i = 2; i < outline.size(); ++i)
            part.triangles.push_back({outline[0], outline[i - 1], outline[i]});
    }
    return part;
}

Mesh Surface::toMesh() const
{
    Mesh mesh;
    const std::vector<QVector3D> pointNormals = normals();
    std::map<std::tuple<int, float, float>, std::uint32_t> vertices;
    for (const Triangle& triangle : triangles) {
        for (const auto& [point, uv] : triangle) {
            const auto [entry, isNew] = vertices.try_emplace({point, uv.x(), uv.y()}, mesh.positions.size());
            mesh.indices.push_back(entry->second);
            if (!isNew)
                continue;
            mesh.positions.push_back(points[point].position);
            mesh.normals.push_back(pointNormals[point]);
            mesh.uvs.push_back(uv);
            mesh.influences.push_back(points[point].influence);
        }
    }
    return mesh;
}

} // namespace zelmora::bake
