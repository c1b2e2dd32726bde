/*
 * Places a perspective camera and maps points of the world to pixels. `framing` and `project` both
 * take their scale from `focalLength`, so a framing holds only for pictures of the same
 * proportions.
 */
#include "render/Camera.h"

#include "platform/stage/model/Bounds.h"

#include <QtMath>

namespace zelmora::bake {

Camera Camera::lookingAt(const QVector3D& target, const QVector3D& from, float fieldOfView)
{
    // The camera looks along its -z, so its +z has to point from the target back to the camera.
    return {from, QQuaternion::fromDirection(from - target, {0, 1, 0}), fieldOfView};
}

Camera Camera::framing(std::span<const QVector3D> points, float yaw, float pitch, QSize size, float fill,
                       float fieldOfView)
{
    Camera camera{{}, QQuaternion::fromEulerAngles(-pitch, yaw, 0), fieldOfView};
    // The half height in view per metre of distance: 0.9 * tan(11°) = 0.175 for the default
    // arguments.
    const float slopeY = fill * size.height() / 2 / camera.focalLength(size);
    const float slopeX = slopeY * size.width() / size.height();

    // Push each of the four sides of the view up against the points; the camera stands where they meet.
    Bounds upper, lower;
    for (const QVector3D& point : points) {
        // The camera still stands at the origin here, so this only rotates.
        const QVector3D p = camera.toView(point);
        const QVector3D spread(slopeX * p.z(), slopeY * p.z(), 0);
        upper.include(p + spread);
        lower.include(p - spread);
    }
    const QVector3D middle = (upper.max + lower.min) / 2;
    const QVector3D half = (upper.max - lower.min) / 2;
    // Along each axis `half` is slope times distance; the larger distance wins, so that both
    // directions fit.
    camera.position =
        camera.rotation * QVector3D(middle.x(), middle.y(), std::max(half.x() / slopeX, half.y() / slopeY));
    return camera;
}

float Camera::focalLength(QSize size) const
{
    return size.height() / 2.0f / std::tan(qDegreesToRadians(fieldOfView) / 2);
}

QVector3D Camera::project(const QVector3D& point, QSize size) const
{
    const QVector3D p = toView(point);
    const float scale = focalLength(size) / -p.z();
    return {size.width() / 2.0f + p.x() * scale, size.height() / 2.0f - p.y() * scale, -p.z()};
}

} // namespace zelmora::bake
