#pragma once

#include "platform/stage/model/ModelFile.h"

namespace zelmora {

/// Reads a binary glTF file, on any thread. Throws a Failure that says what is wrong with a missing or damaged one.
/// The primitives of a mesh are joined into one, and only the first skin and the first image count.
ModelFile readGltf(const QString& path);

} // namespace zelmora
