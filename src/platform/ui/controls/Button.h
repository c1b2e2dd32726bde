#pragma once

#include "platform/ui/controls/Action.h"
#include "platform/ui/controls/Label.h"

namespace zelmora {

/// Something to tap. Its own text is its caption, unless the layout pairs it with a separate label.
class Button : public Label {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Label::Label;

    OBSERVABLE(bool, interactable, setInteractable, true)

    Action<> onClick;

    Q_INVOKABLE void click() const { onClick.run(); }
};

} // namespace zelmora
