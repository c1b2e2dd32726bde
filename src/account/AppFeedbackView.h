/*
 * Declares a sheet with two input fields and two buttons, whose handlers are private because the
 * constructor connects them itself.
 */
#pragma once

#include "platform/ui/SheetView.h"
#include "platform/ui/controls/InputField.h"

namespace zelmora {

/// The form in which the user writes to us.
class AppFeedbackView : public SheetView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Views belong to the scene.")
public:
    explicit AppFeedbackView(QObject* parent);

    CONTROL(Label, feedBackTitleText)
    CONTROL(InputField, feedBackEmailInputField)
    CONTROL(InputField, feedBackContentInputField)
    CONTROL(Button, feedBackOKButton)
    CONTROL(Label, feedBackOKButtonText)
    CONTROL(Button, feedBackCancelButton)
    CONTROL(Label, feedBackCancelButtonText)

private:
    void Start() override;
    // Turns away an empty text; otherwise the sheet stays open until the server has accepted the
    // feedback.
    void OnFeedbackOK();
    void OnFeedbackCancel();
};

} // namespace zelmora
