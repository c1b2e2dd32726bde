#pragma once

#include "platform/ui/controls/Button.h"

namespace zelmora {

/// One of several buttons to choose from, which shows whether it is chosen.
class ChoiceButton : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Button::Button;

    OBSERVABLE(bool, chosen, setChosen, false)
};

} // namespace zelmora
