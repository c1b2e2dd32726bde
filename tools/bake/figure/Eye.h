#pragma once

#include "figure/Surface.h"

namespace zelmora::bake {

inline constexpr float kEyeRadius = 0.0152f;

/// The front of an eyeball looking along +z, coloured in rings, and laid out as a disc about `uvCentre` in the texture.
Mesh makeEye(const Surface::Point& centre, const QVector2D& uvCentre, float uvRadius);

} // namespace zelmora::bake
