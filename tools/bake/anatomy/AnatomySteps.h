#pragma once

#include <QStringList>

namespace zelmora::bake {

/// Writes models/human.glb and the body textures.
void bakeFigure(const QStringList& arguments);

/// Writes models/muscles.glb.
void bakeMuscles(const QStringList& arguments);

/// Draws the named sheets of the figure, its textures and the muscle model, or all of them.
void drawAnatomySheets(const QStringList& names);

} // namespace zelmora::bake
