#pragma once

#include "equipment/MeasureReader.h"
#include "equipment/Solid.h"
#include "geometry/Mesh.h"

namespace zelmora::bake {

/// One box, beam, tube, disc, lathe or ball of a piece, in the coordinates of the block around it.
struct Element {
    Mesh mesh;
    std::vector<Solid> solids;
};

/// The element that the line describes; fails when it describes none.
Element readElement(MeasureReader& words);

} // namespace zelmora::bake
