#pragma once

#include <QStringList>

namespace zelmora::bake {

/// Renders contact sheets into `sheets/` straight from the motion sources, and prints what fails its checks.
/// assets/motions/README.md describes the arguments.
void drawContactSheets(const QStringList& arguments);

} // namespace zelmora::bake
