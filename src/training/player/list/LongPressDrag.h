#pragma once

#include "platform/loop/Component.h"
#include "platform/ui/controls/Action.h"
#include "platform/ui/controls/Control.h"

#include <QPointF>

namespace zelmora {

/// Tells a finger that rests and then drags from one that taps or scrolls. The press is timed on the app's clock.
class LongPressDrag : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Component::Component;

    /// From the end of the long press until the finger lifts.
    OBSERVABLE(bool, held, setHeld, false)
    /// Where the finger is, or last was, in the coordinates of the area that it pressed.
    OBSERVABLE(QPointF, point, setPoint, QPointF())

    Action<> onHold;
    /// Gets how far the finger has moved since the last drag or the end of the long press.
    Action<QPointF> onDrag;
    Action<> onDrop;
    Action<> onCancel;

    // For the layout.
    Q_INVOKABLE void press(QPointF at);
    Q_INVOKABLE void move(QPointF to);
    Q_INVOKABLE void release() { end(onDrop); }
    Q_INVOKABLE void cancel() { end(onCancel); }

private:
    Task awaitHold();
    void end(const Action<>& action);

    QPointF m_pressedAt;
    TaskId m_wait{};
};

} // namespace zelmora
