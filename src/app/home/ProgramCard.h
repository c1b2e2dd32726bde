#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// A picture of a routine or a program, with its name and one line of detail.
class ProgramCard : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Button::Button;

    CONTROL(Label, ProgramTitle)
    CONTROL(Label, ProgramMoreDataText)
    CONTROL(Picture, ProgramImage)
};

} // namespace zelmora
