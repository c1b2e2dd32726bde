#pragma once

#include "geometry/Material.h"
#include "geometry/Mesh.h"

namespace zelmora::bake {

/// A mesh in world space, with normals, and how it looks.
struct SceneObject {
    Mesh mesh;
    Material material;
    float opacity = 1; ///< Below 1 it is a ghost: its nearest surface veils what lies behind, and it casts no shadow.
};

using Scene = std::vector<SceneObject>;

/// Every vertex of the scene, for `Camera::framing`.
inline std::vector<QVector3D> pointsOf(const Scene& scene)
{
    std::vector<QVector3D> points;
    for (const SceneObject& object : scene)
        points.insert(points.end(), object.mesh.positions.begin(), object.mesh.positions.end());
    return points;
}

} // namespace zelmora::bake
