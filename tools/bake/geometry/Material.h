#pragma once

#include "geometry/Colour.h"

#include <QImage>
#include <QString>

namespace zelmora::bake {

/// How a surface looks, in a model file and in the renderer. Colour, texture and vertex colours multiply.
struct Material {
    QString name;
    Colour colour{1, 1, 1};
    QImage texture; ///< sRGB; null for a plain material.
    float roughness = 0.7f;
    float metalness = 0;
    bool doubleSided = false;
};

} // namespace zelmora::bake
