#pragma once

#include <QStringList>

namespace zelmora::bake {

/// Writes models/human.glb and the body textures.
void bakeFigure(const QStringList& arguments);

} // namespace zelmora::bake
