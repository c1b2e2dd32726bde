#pragma once

#include "platform/ui/controls/Control.h"

namespace zelmora {

/// A part of a layout that is shown, hidden or coloured as a whole.
class Group : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Control::Control;
};

} // namespace zelmora
