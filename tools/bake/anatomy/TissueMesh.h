#pragma once

#include "anatomy/SkinField.h"
#include "anatomy/TissuePart.h"
#include "geometry/Mesh.h"

namespace zelmora::bake {

inline constexpr QRgb kBoneColour = 0xE4DBC8;

/// The part as a closed solid with normals and colours. Its edges run along the fibres, so stripes of vertex colour
/// show their direction.
Mesh makeTissueMesh(const TissuePart& part, const SkinField& skin);

} // namespace zelmora::bake
