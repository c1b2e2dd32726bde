#pragma once

#include "figure/Figure.h"
#include "gltf/GltfWriter.h"

#include <map>

namespace zelmora::bake {

/// Adds a node for each joint, at rest, and returns them in the skeleton's order.
std::vector<int> addJointNodes(GltfWriter& file, const Skeleton& skeleton);

/// Writes the skinned figure in `texture`, and its tap regions as nodes named by their keys.
void writeHumanModel(const QString& path, const Figure& figure, const QImage& texture,
                     const std::map<QString, Mesh>& tapRegions);

} // namespace zelmora::bake
