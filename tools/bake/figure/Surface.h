#pragma once

#include "geometry/Mesh.h"

#include <QVector2D>
#include <QVector3D>

#include <array>
#include <span>
#include <vector>

namespace zelmora::bake {

/// Skin or cloth while the figure is being made. Triangles share their points across the texture's seams, so it can be
/// cut and smoothed without tearing.
struct Surface {
    struct Point {
        QVector3D position;
        Influence influence;
    };
    struct Corner {
        int point = 0;
        QVector2D uv; ///< From the texture's top left.
    };
    using Triangle = std::array<Corner, 3>;

    std::vector<Point> points;
    std::vector<Triangle> triangles;

    std::vector<QVector3D> normals() const;

    /// For each point, the points that an edge joins it to.
    std::vector<std::vector<int>> neighbours() const;

    /// The way from a point to the middle of its neighbours.
    QVector3D pullOn(std::size_t point, std::span<const int> neighbours) const;

    /// The edges that only one triangle has, in that triangle's winding.
    std::vector<std::array<Corner, 2>> border() const;

    /// The part where `field` (a value a point) is positive, cut cleanly through the triangles where it crosses zero.
    Surface where(std::span<const float> field) const;

    /// With smooth normals, and a vertex for each pair of point and texture coordinate.
    Mesh toMesh() const;
};

} // namespace zelmora::bake
