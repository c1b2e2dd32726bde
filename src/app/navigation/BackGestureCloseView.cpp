#include "app/navigation/BackGestureCloseView.h"

#include "app/FitnessApplication.h"
#include "platform/loop/FrameLoop.h"
#include "platform/process/Services.h"

#include <utility>

namespace zelmora {

void BackGestureCloseView::Update()
{
    const bool listens = App::platform == Platform::Android && canBackGestureCloseView
                         && frameLoop().isEveryNthFrame(App::UpdateInterval);
    if (listens && currentOpenedView && services().keyboard.wentUp(Qt::Key_Escape))
        App::hideViewToRight(std::exchange(currentOpenedView, nullptr));
}

} // namespace zelmora
