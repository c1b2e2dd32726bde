#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

// JOIN(stage): a seed holding only what the shell uses.
class CameraMovement : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    using Component::Component;

    bool stopCameraMove = false;

    void resetCamera() {}
    void setCameraPosCenter() {}
    void setCameraPosLow() {}
};

} // namespace zelmora
