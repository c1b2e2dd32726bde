#pragma once

#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Picture.h"

namespace zelmora {

/// The place of one result on the search page. Only an exercise has a picture.
class SearchSlot : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Button::Button;

    CONTROL(Label, TitleText)
    CONTROL(Picture, BackgroundImage)
};

} // namespace zelmora
