/*
 * Copies the positions and triangles out of a surface, lets meshoptimizer thin the triangles in
 * place, then packs the points still in use and computes normals for them.
 */
#include "anatomy/Simplify.h"

#include <meshoptimizer.h>

namespace zelmora::bake {

Mesh simplified(const Surface& surface, int triangles)
{
    constexpr float kAnyError = 1;
    Mesh mesh;
    for (const Surface::Point& point : surface.points)
        mesh.positions.push_back(point.position);
    for (const auto& [a, b, c] : surface.triangles)
        mesh.addTriangle(a.point, b.point, c.point);

    std::vector<QVector3D>& positions = mesh.positions;
    std::vector<std::uint32_t>& indices = mesh.indices;
    // The target counts indices, three to a triangle, and meshoptimizer requires that it not
    // exceed the number passed in, hence the cap.
    indices.resize(meshopt_simplify(
        indices.data(), indices.data(), indices.size(), &positions.front()[0], positions.size(), sizeof(QVector3D),
        std::min<std::size_t>(3 * triangles, indices.size()), kAnyError, meshopt_SimplifyLockBorder));
    positions.resize(meshopt_optimizeVertexFetch(positions.data(), indices.data(), indices.size(), positions.data(),
                                                 positions.size(), sizeof(QVector3D)));
    mesh.computeNormals();
    return mesh;
}

} // namespace zelmora::bake
