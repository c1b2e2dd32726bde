#include "explore/camera/CameraMovement.h"

#include "app/FitnessApplication.h"
#include "platform/ui/controls/RecyclingList.h"

namespace zelmora {

void CameraMovement::stopWhileDragged(RecyclingList* list)
{
    connect(list, &RecyclingList::draggingChanged, list,
            [list] { App::cameraMovement->stopCameraMove = list->dragging(); });
}

} // namespace zelmora
