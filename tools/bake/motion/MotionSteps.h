#pragma once

#include <QStringList>

namespace zelmora::bake {

/// Checks every clip and writes `controllers/<body-part key>.glb`. Fails with all the faults that it found.
void bakeControllers(const QStringList& arguments);

} // namespace zelmora::bake
