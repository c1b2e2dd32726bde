#pragma once

#include "render/Camera.h"
#include "render/Scene.h"

#include <QImage>

namespace zelmora::bake {

struct RenderOptions {
    QSize size{512, 512};
    int supersampling = 2; ///< Samples along each side of a pixel.
    bool shadows = true;   ///< Whether things shade each other.
    bool floorShadow = true;
    Colour rimColour{0.55f, 0.57f, 0.62f};
};

/// A studio picture of the scene on a transparent background. It runs on the calling thread and shares nothing, so
/// many pictures can be rendered at once.
QImage render(const Scene& scene, const Camera& camera, const RenderOptions& options = {});

} // namespace zelmora::bake
