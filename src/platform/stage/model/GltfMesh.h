#pragma once

#include "platform/stage/model/GltfBuffers.h"
#include "platform/stage/model/Mesh.h"

namespace zelmora {

/// One mesh of a parsed glTF file with its primitives joined, so that it takes one draw. Their materials' colours go
/// into the vertices. Throws a Failure for a damaged one.
Mesh readGltfMesh(const tinygltf::Model& model, int mesh);

} // namespace zelmora
