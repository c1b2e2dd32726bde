/*
 * Counts clicks of one button and holds back the single and double click for the time limit,
 * because a further click can still turn them into the next kind.
 */
#include "platform/ui/controls/ClickController.h"

namespace zelmora {

void ClickController::onClick(Qt::MouseButton clicked)
{
    if (clicked != button)
        return;
    stopTask(delayedClick);
    switch (++clickCount) {
    case 1:
        delayedClick = startTask(DelayClick(&onSingleClick, timeLimit));
        onAtLeastOneClick.run();
        break;
    case 2:
        delayedClick = startTask(DelayClick(&onDoubleClick, timeLimit));
        break;
    default:
        clickCount = 0;
        onTripleClick.run();
    }
}

Task ClickController::DelayClick(const Action<>* event, double delay)
{
    co_await Seconds{delay};
    // Reset first, so a click made from the action starts a new series.
    clickCount = 0;
    event->run();
}

} // namespace zelmora
