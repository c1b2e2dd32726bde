#pragma once

#include "platform/stage/model/Mesh.h"
#include "platform/ui/controls/Control.h"

#include <QQuaternion>
#include <QSizeF>
#include <QtMath>

namespace zelmora {

/// The perspective camera through which the stage is seen. It looks along its own -z.
class StageCamera : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The camera belongs to the stage.")
public:
    using QObject::QObject;

    OBSERVABLE(QVector3D, position, setPosition, QVector3D())
    OBSERVABLE(QQuaternion, rotation, setRotation, QQuaternion())
    /// Vertical, in degrees.
    OBSERVABLE(double, fieldOfView, setFieldOfView, 60)

    /// The ray through a point of the camera's picture, counted from the top left.
    Ray rayThrough(QPointF point, QSizeF picture) const
    {
        const double focalLength = picture.height() / 2 / std::tan(qDegreesToRadians(fieldOfView() / 2));
        const QVector3D ahead(point.x() - picture.width() / 2, picture.height() / 2 - point.y(), -focalLength);
        return {position(), rotation().rotatedVector(ahead.normalized())};
    }
};

} // namespace zelmora
