/*
 * Measures, joins and places indexed meshes, and derives smooth normals from their triangles.
 */
#include "geometry/Mesh.h"

#include <map>

namespace zelmora::bake {

namespace {

template <typename T>
void extend(std::vector<T>& values, const std::vector<T>& more)
{
    values.insert(values.end(), more.begin(), more.end());
}

/// For each vertex, the first vertex at the same place.
std::vector<std::size_t> weld(const std::vector<QVector3D>& positions)
{
    std::map<std::array<float, 3>, std::size_t> firstAt;
    std::vector<std::size_t> welded;
    // A vertex at a known place gets the earlier index, any other its own. The match is exact, so
    // places a rounding error apart stay separate.
    for (const QVector3D& p : positions)
        welded.push_back(firstAt.try_emplace({p.x(), p.y(), p.z()}, welded.size()).first->second);
    return welded;
}

} // namespace

Bounds Mesh::bounds() const
{
    Bounds result;
    for (const QVector3D& position : positions)
        result.include(position);
    return result;
}

void Mesh::append(const Mesh& other)
{
    // Taken before the positions grow: with 8 vertices already here, the other mesh's index 2
    // becomes 10.
    const auto first = static_cast<std::uint32_t>(positions.size());
    extend(positions, other.positions);
    extend(normals, other.normals);
    extend(uvs, other.uvs);
    extend(colours, other.colours);
    extend(influences, other.influences);
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void Mesh::computeNormals()
{
    const std::vector<std::size_t> welded = weld(positions);
    std::vector<QVector3D> sums(positions.size());
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const QVector3D& a = positions[indices[i]];
        const QVector3D areaNormal =
            QVector3D::crossProduct(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            sums[welded[indices[corner]]] += areaNormal;
    }

    // Not QVector3D::normalized(), which takes the area of a fingertip's triangles for zero.
    normals.clear();
    for (const std::size_t vertex : welded) {
        const float length = sums[vertex].length();
        // A vertex that no triangle with an area uses gets an upward normal, not a division by
        // zero.
        normals.push_back(length > 0 ? sums[vertex] / length : QVector3D(0, 1, 0));
    }
}

Mesh Mesh::transformed(const Transform& transform) const
{
    Mesh result = *this;
    for (QVector3D& position : result.positions)
        position = transform.map(position);
    // Dividing by the scale keeps normals perpendicular to a stretched surface: scale (2, 1, 1)
    // takes (1, 1, 0) to (0.5, 1, 0) before normalising. No factor may be zero.
    for (QVector3D& normal : result.normals)
        normal = (transform.rotation * (normal / transform.scale)).normalized();
    // An odd number of negative factors mirrors the mesh and reverses its winding; two amount to a
    // half turn and need no swap.
    if (transform.scale.x() * transform.scale.y() * transform.scale.z() < 0) {
        for (std::size_t i = 0; i < indices.size(); i += 3)
            std::swap(result.indices[i + 1], result.indices[i + 2]);
    }
    return result;
}

} // namespace zelmora::bake
