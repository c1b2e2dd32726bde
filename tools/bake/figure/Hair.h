#pragma once

#include "figure/Body.h"

namespace zelmora::bake {

/// Hair drawn back into a bun. Places are in the resting figure's space.
struct Hair {
    Colour colour;
    QVector3D hairline;  ///< A point of the plane beyond which it grows,
    QVector3D direction; ///< and that plane's normal.
    QVector3D ear;       ///< The left one; both stay bare.
    float earRadius = 0;
    QVector3D bun;
    float bunRadius = 0;

    /// With every attribute of the figure's mesh.
    Mesh growOn(const Body& body) const;
};

} // namespace zelmora::bake
