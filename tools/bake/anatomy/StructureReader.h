#pragma once

#include "anatomy/Anatomy.h"
#include "anatomy/PlaceReader.h"

namespace zelmora::bake {

/// Reads a `muscle` or `body` block, as `assets/anatomy/README.md` describes them.
Structure readStructure(const SourceLine& block, PlaceReader& places, const Skeleton& skeleton);

} // namespace zelmora::bake
