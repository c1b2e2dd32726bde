#pragma once

#include "platform/ui/controls/Action.h"
#include "platform/ui/controls/Control.h"

namespace zelmora {

/// A text that the user types.
class InputField : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controls belong to their screen.")
public:
    using Control::Control;

    static constexpr int kLongestText = 2000;

    OBSERVABLE(QString, text, setText, QString())
    OBSERVABLE(QString, placeholder, setPlaceholder, QString())
    OBSERVABLE(int, characterLimit, setCharacterLimit, kLongestText)
    OBSERVABLE(bool, digitsOnly, setDigitsOnly, false)
    /// Whether it has the keyboard; setting it takes the keyboard as soon as the field is in sight.
    OBSERVABLE(bool, focused, setFocused, false)

    Action<> onSubmit;
    Action<> onSelect;

    /// Makes the field start empty whenever it is selected.
    void ClearInputFieldTextOnFocus()
    {
        onSelect([this] { setText({}); });
    }

    Q_INVOKABLE void submit() const { onSubmit.run(); }
    Q_INVOKABLE void select() const { onSelect.run(); }
};

} // namespace zelmora
