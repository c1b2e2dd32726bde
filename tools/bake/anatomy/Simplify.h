#pragma once

#include "figure/Surface.h"

namespace zelmora::bake {

/// The surface in about that many triangles, with positions and normals only. An open border is kept as it is.
Mesh simplified(const Surface& surface, int triangles);

} // namespace zelmora::bake
