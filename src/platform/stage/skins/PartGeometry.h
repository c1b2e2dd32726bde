#pragma once

#include "platform/stage/StagePart.h"

#include <QQuick3DGeometry>

namespace zelmora {

/// Hands a part's mesh to Qt Quick 3D.
class PartGeometry : public QQuick3DGeometry {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PartGeometry(QQuick3DObject* parent = nullptr);

    OBSERVABLE(zelmora::StagePart*, part, setPart, nullptr)

private:
    void takeMesh();
};

} // namespace zelmora
