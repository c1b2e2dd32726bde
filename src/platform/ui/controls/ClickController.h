#pragma once

#include "platform/loop/Component.h"
#include "platform/ui/controls/Action.h"

namespace zelmora {

/// Tells single, double and triple clicks apart.
class ClickController : public Component {
public:
    using Component::Component;

    /// How many seconds to wait for a further click.
    double timeLimit = 0.25;
    Qt::MouseButton button = Qt::LeftButton;

    Action<> onAtLeastOneClick;
    Action<> onSingleClick;
    Action<> onDoubleClick;
    Action<> onTripleClick;

    void onClick(Qt::MouseButton clicked);

private:
    Task DelayClick(const Action<>* event, double delay);

    int clickCount = 0;
    TaskId delayedClick{};
};

} // namespace zelmora
