#pragma once

#include "platform/stage/model/Mesh.h"
#include "platform/stage/model/Transform.h"
#include "platform/ui/controls/Control.h"

#include <memory>

namespace zelmora {

/// One mesh on the stage, named as its node in the model file is.
class StagePart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Parts belong to their model.")
public:
    StagePart(const QString& name, std::shared_ptr<const Mesh> mesh, QObject* parent)
        : QObject(parent), mesh(std::move(mesh))
    {
        setObjectName(name);
    }

    const std::shared_ptr<const Mesh> mesh;
    /// What kind of thing it is. Only a part with a tag can be picked.
    QString tag;

    /// An inactive part is neither drawn nor hit.
    OBSERVABLE(bool, active, setActive, true)
    OBSERVABLE(QVector3D, position, setPosition, QVector3D())
    OBSERVABLE(QQuaternion, rotation, setRotation, QQuaternion())
    OBSERVABLE(QVector3D, scale, setScale, QVector3D(1, 1, 1))

    Transform transform() const { return {position(), rotation(), scale()}; }
    void setTransform(const Transform& transform)
    {
        setPosition(transform.translation);
        setRotation(transform.rotation);
        setScale(transform.scale);
    }
};

} // namespace zelmora
