/*
 * Joins relative paths onto the source and build roots, which the build supplies as string
 * literals.
 */
#include "Folders.h"

namespace zelmora::bake {

QString sourcePath(const QString& relative)
{
    return ZELMORA_SOURCE_DIR "/assets/" + relative;
}

QString buildPath(const QString& relative)
{
    return ZELMORA_BUILD_DIR "/" + relative;
}

QString assetPath(const QString& relative)
{
    return buildPath("assets/" + relative);
}

} // namespace zelmora::bake
