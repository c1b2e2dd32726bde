#pragma once

#include "platform/ui/controls/Button.h"

namespace zelmora {

/// A check box: a button that flips its state.
class Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    explicit Toggle(QObject* parent) : Button(parent)
    {
        onClick([this] {
            setOn(!isOn());
            onToggled.run(isOn());
        });
    }

    OBSERVABLE(bool, isOn, setOn, false)

    /// The user has flipped it; setOn() alone does not run this.
    Action<bool> onToggled;
};

} // namespace zelmora
