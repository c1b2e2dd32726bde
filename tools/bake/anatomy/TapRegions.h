#pragma once

#include "anatomy/Anatomy.h"

namespace zelmora::bake {

/// A coarse shell round the figure at rest, shared out among the body parts by the structure nearest to each place.
/// The meshes are named by body-part key, with "_L" or "_R" where the region is sided.
std::map<QString, Mesh> makeTapRegions(const Anatomy& anatomy);

} // namespace zelmora::bake
