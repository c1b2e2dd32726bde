#pragma once

#include <QStringList>

namespace zelmora::bake {

/// Renders the exercises' icons, the body parts' tiles, the programs' cards and the logo, on all cores. A picture
/// whose subject has not changed is left as it is.
void bakeImages(const QStringList& arguments);

} // namespace zelmora::bake
