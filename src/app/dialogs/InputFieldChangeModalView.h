#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/InputField.h"

namespace zelmora {

/// The app's one dialog for typing a number.
class InputFieldChangeModalView : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit InputFieldChangeModalView(QObject* parent);

    CONTROL(Label, modalWindowTitle)
    CONTROL(InputField, inputField)
    CONTROL(Button, okButton)
    CONTROL(Label, okButtonText)
    CONTROL(Button, cancelButton)
    CONTROL(Label, cancelButtonText)

    /// Slides in with an empty field that takes up to four digits. `onOk` gets what was typed, which may be nothing,
    /// and decides whether to close().
    void ask(const QString& title, const QString& placeholder, std::function<void(const QString&)> onOk);
    void close();

    void OnInputFieldChangeViewCancel() { close(); }

private:
    void Start() override;
};

} // namespace zelmora
