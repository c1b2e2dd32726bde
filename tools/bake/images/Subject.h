#pragma once

#include "images/Shot.h"
#include "motion/format/MotionBook.h"
#include "render/Renderer.h"

namespace zelmora::bake {

/// A shot set up for the camera: the figure posed and lit among his props.
struct Subject {
    Scene scene;
    std::vector<QVector3D> focus; ///< What has to be in the picture.
    std::vector<float> yaws;      ///< The sides it may be seen from, the preferred one first.
    float pitch = 0;

    /// Throws `BakeError` when the shot names something that is not there.
    static Subject of(const Shot& shot, const MotionBook& book);

    /// Fits the focus into the share `fill` of a picture, from the side that shows the lit muscles best.
    Camera cameraFor(QSize size, float fill) const;

    /// Differs whenever a picture of the subject could.
    QByteArray fingerprint() const;
};

} // namespace zelmora::bake
