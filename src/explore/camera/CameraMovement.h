#pragma once

#include "platform/loop/Component.h"

namespace zelmora {

class RecyclingList;

/// The stage's camera: one finger orbits it, two zoom it, and the app moves it between its poses.
class CameraMovement : public Component {
public:
    using Component::Component;

    /// Switches orbit and zoom off.
    bool stopCameraMove = false;

    /// Keeps the camera from turning under a finger that drags this list.
    static void stopWhileDragged(RecyclingList* list);

    void resetCamera() {}
    void setCameraPosCenter() {}
    void setCameraPosLow() {}
};

} // namespace zelmora
