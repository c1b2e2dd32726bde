#pragma once

#include <QString>

namespace zelmora::bake {

/// A file or folder below `assets/`.
QString sourcePath(const QString& relative);

/// A file below the build folder: fetched packages, contact sheets.
QString buildPath(const QString& relative);

/// A file below `build/assets/`, where the app looks for it.
QString assetPath(const QString& relative);

} // namespace zelmora::bake
