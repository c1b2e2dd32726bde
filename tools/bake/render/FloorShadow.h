#pragma once

#include "render/Scene.h"

namespace zelmora::bake {

/// The soft shadow on the floor (y = 0): dark and tight under what is near it, faint and wide under the rest.
class FloorShadow {
public:
    explicit FloorShadow(const Scene& scene);

    /// The shadow's opacity where a ray meets the floor from above.
    float along(const QVector3D& origin, const QVector3D& direction) const;

private:
    QVector2D cellOf(const QVector3D& point) const;
    std::vector<float> lowestHeights(const Scene& scene) const;

    QVector3D m_corner;
    float m_cellSize;
    std::vector<float> m_opacity;
};

} // namespace zelmora::bake
