#pragma once

#include <QQuaternion>
#include <QSize>
#include <QVector3D>

#include <span>

namespace zelmora::bake {

/// A perspective camera that looks along its own -z with +y up, as in glTF and Qt Quick 3D.
struct Camera {
    QVector3D position;
    QQuaternion rotation;
    float fieldOfView = 30; ///< Vertical, in degrees.

    static Camera lookingAt(const QVector3D& target, const QVector3D& from, float fieldOfView = 30);

    /// Looks at `points` from as near as shows them all in a picture of `size`, centred and taking the share `fill`.
    /// A `yaw` of 0 looks from the front (+z) and 90 from the figure's left (+x); a positive `pitch` looks down.
    static Camera framing(std::span<const QVector3D> points, float yaw, float pitch, QSize size, float fill = 0.9f,
                          float fieldOfView = 22);

    QVector3D toView(const QVector3D& point) const { return rotation.conjugated() * (point - position); }

    /// Pixels per metre, one metre in front of the camera.
    float focalLength(QSize size) const;

    /// The pixel (x, y from the top left) on which `point` falls, and as z its distance in front of the camera.
    QVector3D project(const QVector3D& point, QSize size) const;
};

} // namespace zelmora::bake
