#pragma once

#include "motion/Clip.h"
#include "render/Camera.h"

#include <QRectF>

namespace zelmora::bake {

/// One of the ways the app shows an exercise, in canvas units.
struct Viewport {
    const char* name;
    CameraRig::Screen screen;
    QSize canvas;
    int panelHeight;

    /// What the header and the panel leave free.
    QRectF freeArea() const;

    /// The app's camera, in the space of the clip's frames.
    Camera cameraFor(const Clip& clip) const;
};

/// The exercise panel and the workout player, on the shortest and the tallest screen. The first is the usual one.
std::span<const Viewport> viewports();

/// The yaw from which an exercise's camera looks at the stage.
float bearingOf(const CameraRig::ExerciseCamera& camera);

/// The placement that shows the clip as large as every viewport allows.
Transform stage(const Clip& clip);

} // namespace zelmora::bake
