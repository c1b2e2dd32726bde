#include "training/player/list/LongPressDrag.h"

namespace zelmora {
namespace {

constexpr double kLongPressSeconds = 0.4;
/// A finger that strays further than this before the time is up is scrolling.
constexpr double kSlack = 16;

} // namespace

void LongPressDrag::press(QPointF at)
{
    cancel();
    m_pressedAt = at;
    setPoint(at);
    m_wait = startTask(awaitHold());
}

Task LongPressDrag::awaitHold()
{
    co_await Seconds{kLongPressSeconds};
    setHeld(true);
    onHold.run();
}

void LongPressDrag::move(QPointF to)
{
    const QPointF delta = to - point();
    setPoint(to);
    if (held() && !delta.isNull())
        onDrag.run(delta);
    else if ((to - m_pressedAt).manhattanLength() > kSlack)
        stopTask(m_wait);
}

void LongPressDrag::end(const Action<>& action)
{
    stopTask(m_wait);
    if (held()) {
        setHeld(false);
        action.run();
    }
}

} // namespace zelmora

#include "moc_LongPressDrag.cpp"
