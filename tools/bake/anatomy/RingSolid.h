#pragma once

#include "geometry/Mesh.h"

#include <span>

namespace zelmora::bake {

/// One vertex of every ring. A ring runs across the outer side of a solid and back along its underside.
struct RingVertex {
    int column = 0; ///< Counted across the solid, on either side.
    bool underside = false;
    float tolerance = 0; ///< How far the surface may stray here where a ring is left out.
};

/// A closed solid, with normals, through as few of the rings as keep its shape and its colours. Each ring has positions
/// and colours only, in the order of `layout`.
Mesh joinRings(std::span<const Mesh> rings, std::span<const RingVertex> layout);

/// In cubic metres; negative if the triangles face inwards.
float volumeOf(const Mesh& solid);

} // namespace zelmora::bake
